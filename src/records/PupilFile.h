// SPDX-License-Identifier: MIT
#pragma once

#include "common/Translatable.h"
#include "records/Answers.h"
#include "records/Kentei.h"

#include <string>
#include <vector>

// A pupil's record as a file for the teacher (「せんせいに わたす」): everything the class window
// needs of one child, readable by this and every later version of the program.
//
// The format (version 1) is the record's CSV (see RecordCsv.h) with one more column in front:
// UTF-8 with a byte-order mark, CRLF line ends, RFC 4180 quoting, a field that a spreadsheet would
// take for a formula written with a leading apostrophe. The header line is
//   velmora-pupil-record/1,なまえ,日時,段,かける数,九九,もとめるもの,ならべかた,1回で正解,
//   まちがえた答え,秒,れんしゅう,しゅるい,さいごまで
// always in these Japanese words, whatever the language of the window that wrote it, so that any
// teacher's machine reads it. Each line after it is one of:
//   answer   one answer, its fields as the record's CSV writes them
//   kentei   one passed step of the けんてい: なまえ, 日時 (the day it was passed, local time),
//            段 (1 to 9), ならべかた (じゅんばん for 上がり, ぎゃく for 下がり, ばらばら), and 秒 (the
//            seconds per problem it was passed with, a whole number); the other fields empty
// A later version may add columns at the end and lines of other kinds; a reader of version N
// passes over both, and refuses a file whose version is higher than the one it knows when its
// first header field says so.
inline constexpr const char* PupilFileMark = "velmora-pupil-record";
inline constexpr int PupilFileVersion = 1;

// The file's text for the child, her answers (any order; written oldest first) and her stamps.
std::string pupilRecordFile(const std::string& childName, const std::vector<RecordedAnswer>& answers,
                            const std::vector<KenteiStamp>& stamps);

// The proposed file name: 「せんせいへ-<name>.csv」 (its first word in the language of `words`), the
// name made safe as recordCsvFileName does (RecordCsv.h), 「せんせいへ.csv」 for a name with nothing left.
std::string pupilRecordFileName(const std::string& childName, const TranslatedWords& words = asWritten);
