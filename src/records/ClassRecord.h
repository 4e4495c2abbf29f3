// SPDX-License-Identifier: MIT
#pragma once

#include "records/Answers.h"
#include "records/FactMap.h"
#include "records/Kentei.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A class's record, gathered from its pupils' files: the files the class window opens, written by
// 「せんせいに わたす」 (PupilFile.h) or plain CSVs of the record (RecordCsv.h, in Japanese or in the
// words of `words`).
//
// It is aggregated as the files are read: what is kept of a pupil grows with the facts (81) and
// the days she practised, never with her answers, so a school's folder of a thousand pupils fits.
// A pupil is one name (the names compared as written); a name met in several files is one pupil.
// The same answer in two files (two exports of one record, an export and the CSV of the same
// child) counts once: for the map, each fact's latest answers are kept without duplicates (the
// same moment to the second, fact, form, order, first try, wrong entries and seconds); a day's
// answers in several files count once where the files' stretches of that day overlap in time
// (two exports of one record, an export and the CSV), and add up where they lie apart (the
// morning at one machine, the afternoon at another).

// What the class window shows of one pupil.
struct PupilSummary {
    std::string name;
    std::vector<std::string> files;      // the files she was read from, in the order read
    std::int64_t answers = 0;            // her answers, each counted once (see above)
    std::int64_t lastAnswer = 0;         // ms since 1970 UTC of her latest answer; 0 for none
    std::vector<RecordedAnswer> latest;  // each fact's latest answers (at most LatestAnswers), oldest first
    std::vector<KenteiStamp> stamps;     // each passed step once, its earliest day; by table, then step
};

// How many pupils have each fact in each state, fact by fact (factIndex), state by state (FactState).
using ClassMap = std::array<std::array<std::int32_t, FactStateCount>, FactCount>;

// The class map of the pupils: each pupil's map from her latest answers (factMap), counted.
ClassMap classMapOf(const std::vector<PupilSummary>& pupils);

// A file that was not read, and why: a fixed line (English, marked for translation, to be said in
// the reader's language), and the line of the file where it went wrong (0 when it is not about one).
struct SkippedFile {
    std::string file;
    std::string reason;
    std::int64_t line = 0;
};

// Gathers pupils' files one by one.
class ClassGathering {
public:
    explicit ClassGathering(const TranslatedWords& words = asWritten);
    ~ClassGathering();
    ClassGathering(const ClassGathering&) = delete;
    ClassGathering& operator=(const ClassGathering&) = delete;

    // Reads one file's text (`file` names it in the pupils' summaries and in a skip's line).
    // False, with the file skipped (see skipped()) and nothing of it kept, for text that is no
    // record: not UTF-8, no header of a record's CSV or pupil file, a pupil file of a later
    // version, a line cut short or with a field that does not read (a fact outside 1 × 1 to 9 × 9,
    // a date that is no date), a name that is no name by the rule of every name (NameRule.h).
    bool add(const std::string& file, std::string_view text);

    // A file passed over before its text was read (too large, not a regular file, unreadable).
    void skip(const std::string& file, const char* reason);

    // The pupils so far, by name (in the order of std::string).
    std::vector<PupilSummary> pupils() const;
    const std::vector<SkippedFile>& skipped() const { return skipped_; }

private:
    struct Pupil;
    TranslatedWords words_;
    std::map<std::string, std::string> keptWords_;  // the CSV's words for how and in which order, back to the record's
    std::map<std::string, std::unique_ptr<Pupil>> byName_;
    std::vector<SkippedFile> skipped_;
};
