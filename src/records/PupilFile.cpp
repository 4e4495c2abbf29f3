// SPDX-License-Identifier: MIT
#include "records/PupilFile.h"

#include "records/LocalTime.h"
#include "records/RecordCsv.h"


namespace {

// The line kinds of the file's first column.
constexpr const char* AnswerLine = "answer";
constexpr const char* KenteiLine = "kentei";

// A step's line: the step is written as the order of its drill, in the words the CSV uses.
std::vector<std::string> stampFields(const std::string& childName, const KenteiStamp& stamp)
{
    // One slot more than there are columns: slot 0 is for the line's kind. The slots start as
    // empty strings, so a column that is not set below is still written, and a stamp's line has as
    // many fields as an answer's.
    std::vector<std::string> fields(static_cast<std::size_t>(CsvColumn::Count) + 1);
    // The extra 1 steps over the kind: the column with value 0 lands in slot 1.
    const auto at = [&fields](CsvColumn column) -> std::string& { return fields[static_cast<std::size_t>(column) + 1]; };
    fields[0] = KenteiLine;
    at(CsvColumn::Name) = childName;
    at(CsvColumn::When) = localDateTime(stamp.passedOn);
    at(CsvColumn::Table) = std::to_string(stamp.table);
    // The word is taken as the table writes it, without a TranslatedWords, so it stays Japanese
    // whatever the window's language.
    at(CsvColumn::Order) = shownRecordWord(kenteiStepKey(stamp.step));
    at(CsvColumn::Seconds) = std::to_string(stamp.seconds);
    return fields;
}

}  // namespace

std::string pupilRecordFile(const std::string& childName, const std::vector<RecordedAnswer>& answers,
                            const std::vector<KenteiStamp>& stamps)
{
    std::vector<std::string> header = recordCsvHeader();
    // The mark takes the place above the kinds, so the header words stay above their own fields.
    header.insert(header.begin(), std::string(PupilFileMark) + "/" + std::to_string(PupilFileVersion));
    std::string text = "\xEF\xBB\xBF" + csvLine(header);
    for (std::vector<std::string>& fields : recordCsvFields(childName, answers)) {
        fields.insert(fields.begin(), AnswerLine);
        text += csvLine(fields);
    }
    for (const KenteiStamp& stamp : stamps)
        text += csvLine(stampFields(childName, stamp));
    return text;
}

std::string pupilRecordFileName(const std::string& childName, const TranslatedWords& words)
{
    return safeChildFileName(words(QT_TRANSLATE_NOOP("velmora", "せんせいへ")), childName, ".csv");
}
