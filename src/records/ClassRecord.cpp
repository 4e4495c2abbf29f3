// SPDX-License-Identifier: MIT
#include "records/ClassRecord.h"

#include "names/NameRule.h"
#include "records/CsvReading.h"
#include "records/PupilFile.h"
#include "records/RecordCsv.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// Turns the texts of pupils' files into one record for each name, and counts the class map from
// the summaries. `add` reads a file into pupils of its own and joins them to the gathered ones
// only after the last line has been read, so a refused file leaves nothing but its skip. Latest
// answers go through the same duplicate check within a file and between files, while the number of
// answers is worked out from each day's stretches of time. `pupils` copies the gathered state into
// summaries, which `classMapOf` takes.
constexpr std::size_t StepsOnACard = 9 * KenteiSteps;
// The columns every CSV of the record has had, from the first version on (name to seconds).
constexpr std::size_t FewestCsvColumns = static_cast<std::size_t>(CsvColumn::Seconds) + 1;

// Two answers are the same answer when all that a file says of them is the same.
auto identity(const RecordedAnswer& a)
{
    // The moment comes first, so ordering by this tuple is ordering by time, with the other fields
    // deciding between answers of the same moment. The tuple holds references into `a` and must
    // not outlive it.
    return std::tie(a.when, a.factor, a.multiplier, a.form, a.order, a.firstTry, a.wrongEntries, a.milliseconds);
}

bool earlier(const RecordedAnswer& a, const RecordedAnswer& b) { return identity(a) < identity(b); }

// A fact's latest answers, oldest first, at most LatestAnswers, each once.
void keepLatest(std::vector<RecordedAnswer>& latest, const RecordedAnswer& answer)
{
    // A full list has no room for an answer that is older than its oldest or the same as it. As
    // the oldest is also the one dropped below, the list ends up the same in whatever order the
    // files are read.
    if (latest.size() == LatestAnswers && !earlier(latest.front(), answer))
        return;
    // `earlier` compares the same fields as the test for sameness, so if the answer is already
    // held, this lands exactly on it.
    const auto at = std::lower_bound(latest.begin(), latest.end(), answer, earlier);
    if (at != latest.end() && identity(*at) == identity(answer))
        return;
    latest.insert(at, answer);
    // If the limit were 3 and the list held moments 10, 20 and 30, then 25 would make it 10, 20,
    // 25, 30, and dropping the front leaves 20, 25, 30.
    if (latest.size() > LatestAnswers)
        latest.erase(latest.begin());
}

// Steps lie table by table: table 3 begins at 2 * KenteiSteps. The table must be 1 to 9, which
// `add` checks before it makes a stamp.
std::size_t stepIndex(const KenteiStamp& stamp) { return static_cast<std::size_t>((stamp.table - 1) * KenteiSteps) + static_cast<std::size_t>(stamp.step); }

}  // namespace

// What is kept of a pupil: of one file while it is read, and of all her files.
struct ClassGathering::Pupil {
    // A day's answers in one file: from the first to the last, and how many. Two files' stretches of
    // a day that overlap in time hold the same answers (two exports of one record, or an export and
    // the CSV): they count once, as the larger. Stretches apart in time (the morning at one machine,
    // the afternoon at another) add up.
    struct Stretch {
        // Both ends belong to the stretch, in milliseconds since 1970 UTC like the answers'
        // moments.
        std::int64_t first = 0, last = 0, answers = 0;
    };

    // Keeps the stretches of a day apart from one another by melting the new one with those it
    // overlaps. Say the day holds 9:00–9:20 with 30 answers and 9:40–10:00 with 20, and 9:10–9:50
    // with 45 comes in: both are taken out, the stretch grows to 9:00–10:00, and the larger of 45
    // and 30 + 20 is kept, 50. One pass is enough: a stretch left standing touches neither the new
    // one nor those melted into it.
    static void addStretch(std::vector<Stretch>& day, Stretch stretch)
    {
        std::int64_t overlapped = 0;
        for (auto s = day.begin(); s != day.end();) {
            if (s->first <= stretch.last && stretch.first <= s->last) {
                stretch.first = std::min(stretch.first, s->first);
                stretch.last = std::max(stretch.last, s->last);
                overlapped += s->answers;
                s = day.erase(s);
            } else {
                ++s;
            }
        }
        stretch.answers = std::max(stretch.answers, overlapped);
        // Added at the end, so a day's stretches are not in order of time.
        day.push_back(stretch);
    }

    std::vector<std::string> files;
    std::array<std::vector<RecordedAnswer>, FactCount> latest;
    std::map<std::int32_t, std::vector<Stretch>> stretchesOfDay;  // YYYYMMDD → that day's stretches
    std::int64_t lastAnswer = 0;
    // One place for each table and step, found by stepIndex; an empty one is a step not passed.
    std::array<std::optional<KenteiStamp>, StepsOnACard> stamps;

    void addStamp(const KenteiStamp& stamp)
    {
        std::optional<KenteiStamp>& kept = stamps[stepIndex(stamp)];
        // The earliest pass stays whichever file is read first; of two at the same moment, the one
        // already kept stays.
        if (!kept || stamp.passedOn < kept->passedOn)
            kept = stamp;
    }

    // Another file's pupil of the same name joins this one.
    void take(const Pupil& other)
    {
        // Each part is joined by the rule it was gathered by, so joining a file to an empty pupil
        // and to one with files already follow the same path.
        files.insert(files.end(), other.files.begin(), other.files.end());
        for (std::size_t fact = 0; fact < FactCount; ++fact)
            for (const RecordedAnswer& answer : other.latest[fact])
                keepLatest(latest[fact], answer);
        for (const auto& [day, stretches] : other.stretchesOfDay)
            for (const Stretch& stretch : stretches)
                addStretch(stretchesOfDay[day], stretch);
        lastAnswer = std::max(lastAnswer, other.lastAnswer);
        for (const std::optional<KenteiStamp>& stamp : other.stamps)
            if (stamp)
                addStamp(*stamp);
    }
};

namespace {

enum class FileKind { PupilFile,
                      RecordCsv };

// What a file's first line says it is: the kind, and for a record's CSV the words it was written in.
struct FileHeader {
    FileKind kind = FileKind::RecordCsv;
    // A pupil file has one column in front, with the mark in the header and the kind of line below
    // it, so its record columns start at 1; in a plain CSV they start at 0.
    std::size_t first = 0;  // the column of なまえ
    const char* fault = nullptr;
};

// Compares just the columns that every record has had; columns after them may be missing, added or
// named otherwise. The size is checked first so that the loop stays within `fields`.
bool headerMatches(const std::vector<std::string>& fields, std::size_t first, const std::vector<std::string>& header)
{
    if (fields.size() < first + FewestCsvColumns)
        return false;
    for (std::size_t i = 0; i < FewestCsvColumns; ++i)
        if (fields[first + i] != header[i])
            return false;
    return true;
}

// A first field that begins with the mark and a slash settles that this is a pupil file: what
// follows must be a version from 1 to PupilFileVersion, and a failure there is not tried again as
// a plain CSV. A pupil file's header is compared in the record's own words alone, a plain CSV's
// also in those of `words`.
FileHeader headerOf(const std::vector<std::string>& fields, const TranslatedWords& words)
{
    const std::string mark = std::string(PupilFileMark) + "/";
    if (!fields.empty() && fields[0].compare(0, mark.size(), mark) == 0) {
        const std::optional<std::int32_t> version = wholeNumberOf(std::string_view(fields[0]).substr(mark.size()));
        if (!version || *version < 1)
            return {FileKind::PupilFile, 1, QT_TRANSLATE_NOOP("velmora", "this is not a pupil's record")};
        if (*version > PupilFileVersion)
            return {FileKind::PupilFile, 1,
                    QT_TRANSLATE_NOOP("velmora", "a pupil's record of a later version of Velmora; update Velmora to read it")};
        if (!headerMatches(fields, 1, recordCsvHeader()))
            return {FileKind::PupilFile, 1, QT_TRANSLATE_NOOP("velmora", "this is not a pupil's record")};
        return {FileKind::PupilFile, 1, nullptr};
    }
    if (headerMatches(fields, 0, recordCsvHeader()) || headerMatches(fields, 0, recordCsvHeader(words)))
        return {FileKind::RecordCsv, 0, nullptr};
    return {FileKind::RecordCsv, 0, QT_TRANSLATE_NOOP("velmora", "this is not a pupil's record")};
}

}  // namespace

// The way back from the CSV's words to the record's is made once here, as `add` looks words up in
// it for each answer and stamp.
ClassGathering::ClassGathering(const TranslatedWords& words) : words_(words), keptWords_(keptRecordWords(words)) {}

// Defined here because destroying the map's unique_ptrs needs the whole of Pupil, which the header
// only declares.
ClassGathering::~ClassGathering() = default;

void ClassGathering::skip(const std::string& file, const char* reason) { skipped_.push_back({file, reason, 0}); }

bool ClassGathering::add(const std::string& file, std::string_view text)
{
    CsvLines lines(text);
    std::vector<std::string> fields;
    // Gives false so that a caller can refuse and return in one statement; what was read so far is
    // local to `add` and goes with it.
    const auto refuse = [&](const char* reason, std::int64_t line) {
        skipped_.push_back({file, reason, line});
        return false;
    };
    if (!lines.next(fields))
        return refuse(QT_TRANSLATE_NOOP("velmora", "this is not a pupil's record"), 0);
    const FileHeader header = headerOf(fields, words_);
    if (header.fault)
        return refuse(header.fault, 1);
    // Counts columns from where the record starts in this kind of file. The references point into
    // `fields` and hold until the next line is read, and the line's length must have been checked
    // before.
    const auto at = [&](CsvColumn column) -> const std::string& { return fields[header.first + static_cast<std::size_t>(column)]; };

    // A std::map does not move its elements when others are added, so `pupil` and `dayStretches`
    // below stay valid while new names and days come in.
    std::map<std::string, Pupil> read;
    LocalDateTimes times;
    std::string lastName;
    Pupil* pupil = nullptr;
    std::string lastDay;
    const Pupil* dayOf = nullptr;
    std::vector<Pupil::Stretch>* dayStretches = nullptr;
    const char* cutShort = QT_TRANSLATE_NOOP("velmora", "a line of the file is cut short or does not read");
    while (lines.next(fields)) {
        if (fields.size() == 1 && fields[0].empty())
            continue;  // a blank line
        if (fields.size() < header.first + FewestCsvColumns)
            return refuse(cutShort, lines.line());
        const bool stamp = header.kind == FileKind::PupilFile && fields[0] == "kentei";
        if (header.kind == FileKind::PupilFile && !stamp && fields[0] != "answer")
            continue;  // a later version's kind of line
        // The name is checked when it changes, not on each line. `!pupil` matters on the first
        // line: an empty name equals the empty lastName, and without it the check would be passed
        // by with `pupil` still null.
        if (at(CsvColumn::Name) != lastName || !pupil) {
            const NameCheck check = checkName(at(CsvColumn::Name));
            // A name that checkName would write differently is refused, not put right, so that
            // names are compared as they stand in the file.
            if (check.fault != NameFault::None || check.name != at(CsvColumn::Name))
                return refuse(QT_TRANSLATE_NOOP("velmora", "a name in the file is no name (empty, too long, or with a control or invisible character)"),
                              lines.line());
            lastName = at(CsvColumn::Name);
            pupil = &read[lastName];
        }
        const std::optional<std::int64_t> when = times.millisecondsOf(at(CsvColumn::When));
        const std::optional<std::int32_t> table = wholeNumberOf(at(CsvColumn::Table));
        if (!when || !table || *table < 1 || *table > 9)
            return refuse(cutShort, lines.line());
        if (stamp) {
            // A stamp's line uses the answers' columns in its own way: the step's key stands under
            // Order, and Seconds must be a whole number, so "12.5" is refused here though an
            // answer may have it. Such a line adds nothing to the answers or to lastAnswer.
            const auto order = keptWords_.find(at(CsvColumn::Order));
            const std::optional<KenteiStep> step = order != keptWords_.end() ? kenteiStepOfKey(order->second) : std::nullopt;
            const std::optional<std::int32_t> seconds = wholeNumberOf(at(CsvColumn::Seconds));
            if (!step || !seconds || *seconds < KenteiSecondsLeast || *seconds > KenteiSecondsMost)
                return refuse(cutShort, lines.line());
            pupil->addStamp({*table, *step, *when, *seconds});
            continue;
        }
        RecordedAnswer answer;
        answer.when = *when;
        answer.factor = *table;
        const std::optional<std::int32_t> multiplier = wholeNumberOf(at(CsvColumn::Multiplier));
        const std::optional<std::int32_t> milliseconds = tenthsAsMilliseconds(at(CsvColumn::Seconds));
        const std::string& firstTry = at(CsvColumn::FirstTry);
        // isFact must come before factIndex is used below, as its result is an index into
        // `latest`.
        if (!multiplier || !isFact(*table, *multiplier) || !milliseconds || (firstTry != "0" && firstTry != "1"))
            return refuse(cutShort, lines.line());
        answer.multiplier = *multiplier;
        answer.milliseconds = *milliseconds;
        answer.firstTry = firstTry == "1";
        const auto form = keptWords_.find(at(CsvColumn::Form)), order = keptWords_.find(at(CsvColumn::Order));
        // A word not found is kept as written; an unknown form or order does not refuse the file.
        answer.form = form != keptWords_.end() ? form->second : at(CsvColumn::Form);
        answer.order = order != keptWords_.end() ? order->second : at(CsvColumn::Order);
        answer.wrongEntries = at(CsvColumn::Wrong);
        keepLatest(pupil->latest[static_cast<std::size_t>(factIndex(answer.factor, answer.multiplier))], answer);
        // A file's lines come a day at a time: the day's stretch is looked up when the day or the
        // pupil changes.
        const std::string_view day = std::string_view(at(CsvColumn::When)).substr(0, 10);
        if (day != lastDay || pupil != dayOf) {
            // The day as one number: "2026-12-15" gives 2026 * 10000 + 12 * 100 + 15 = 20261215.
            // The numbers cannot be missing, as millisecondsOf has already asked for digits in
            // these places.
            std::vector<Pupil::Stretch>& stretches = pupil->stretchesOfDay[*wholeNumberOf(day.substr(0, 4)) * 10000 +
                                                                           *wholeNumberOf(day.substr(5, 2)) * 100 + *wholeNumberOf(day.substr(8, 2))];
            // A new day starts with no length at this answer and a count of 0; the lines below
            // count the answer itself.
            if (stretches.empty())
                stretches.push_back({answer.when, answer.when, 0});
            dayStretches = &stretches;
            lastDay.assign(day);
            dayOf = pupil;
        }
        // Lines need not be in order of time, as both ends are widened. A morning and an afternoon
        // in one file make one stretch.
        Pupil::Stretch& stretch = dayStretches->front();  // one a day while a file is read
        stretch.first = std::min(stretch.first, answer.when);
        stretch.last = std::max(stretch.last, answer.when);
        ++stretch.answers;
        pupil->lastAnswer = std::max(pupil->lastAnswer, answer.when);
    }
    // next() gives false both at the end and at broken quoting; a file that breaks off must not
    // pass for one read to its end.
    if (lines.broken())
        return refuse(cutShort, lines.line());
    for (auto& [name, pupilRead] : read) {
        pupilRead.files.push_back(file);
        std::unique_ptr<Pupil>& kept = byName_[name];
        // A new name starts as an empty pupil, and take() fills it.
        if (!kept)
            kept = std::make_unique<Pupil>();
        kept->take(pupilRead);
    }
    return true;
}

std::vector<PupilSummary> ClassGathering::pupils() const
{
    std::vector<PupilSummary> pupils;
    pupils.reserve(byName_.size());
    for (const auto& [name, pupil] : byName_) {
        PupilSummary summary;
        summary.name = name;
        summary.files = pupil->files;
        for (const auto& [day, stretches] : pupil->stretchesOfDay)
            for (const Pupil::Stretch& stretch : stretches)
                summary.answers += stretch.answers;
        summary.lastAnswer = pupil->lastAnswer;
        // Goes fact by fact in the order of factIndex, so `latest` is oldest first within a fact
        // but not as a whole.
        for (const std::vector<RecordedAnswer>& fact : pupil->latest)
            summary.latest.insert(summary.latest.end(), fact.begin(), fact.end());
        for (const std::optional<KenteiStamp>& stamp : pupil->stamps)
            if (stamp)
                summary.stamps.push_back(*stamp);
        pupils.push_back(std::move(summary));
    }
    return pupils;
}

ClassMap classMapOf(const std::vector<PupilSummary>& pupils)
{
    // The braces set the counts to 0. Each pupil then adds one to a single state of each fact, so
    // with 25 pupils the states of any fact add up to 25.
    ClassMap map{};
    for (const PupilSummary& pupil : pupils) {
        const std::array<FactState, FactCount> states = factMap(pupil.latest);
        for (std::size_t fact = 0; fact < FactCount; ++fact)
            ++map[fact][static_cast<std::size_t>(states[fact])];
    }
    return map;
}
