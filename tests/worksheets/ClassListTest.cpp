// SPDX-License-Identifier: MIT
#include "worksheets/ClassList.h"
#include "../support/NameCases.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Feeds class lists to the parser and to the file reader, and checks both the outcome and what is
// left in the caller's variables. The tests on text pass it straight to classListOf, while the
// file test writes to the temporary folder and goes through readClassList. In the table an empty
// error marks an accepted list, and a filled one is a fragment the message must contain. An
// accepted row without names is checked by its count alone.
struct ListCase {
    const char* what;
    std::string text;
    std::vector<std::string> names;  // empty: refused
    const char* error = "";
};

// Numbers the names from 0, so lines(50, "n") runs from n0 to n49 and no name comes twice.
std::string lines(std::size_t count, const std::string& name)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += name + std::to_string(i) + "\n";
    return text;
}

// The limits come in pairs, the last size taken and the first refused. The twenty kana take 60
// bytes in UTF-8, so the limit has to count characters, not bytes. The text with a NUL is given
// its length of 8, since a plain literal would end at the NUL.
const ListCase ListCases[]{
    {"a name a line", "山田 花子\nJohn\n", {"山田 花子", "John"}},
    {"blank lines and spaces around a name are skipped, inner spaces kept",
     "\n  佐藤　太郎 \t\n\n\u3000\nアリス", {"佐藤　太郎", "アリス"}},
    {"a byte order mark and Windows line ends", "\xEF\xBB\xBF" "一郎\r\n二郎\r\n", {"一郎", "二郎"}},
    {"twenty characters are a name", "あいうえおかきくけこさしすせそたちつてと", {"あいうえおかきくけこさしすせそたちつてと"}},
    {"fifty names", lines(50, "n"), {}, ""},
    {"twenty-one characters are too many", "あいうえおかきくけこさしすせそたちつてとな", {}, "longer than 20 characters"},
    {"fifty-one names are too many", lines(51, "n"), {}, "more than 50 names"},
    {"no names", "\n \r\n\u3000\n", {}, "no names"},
    {"a NUL byte: a binary file", std::string("Ann\0Bob\n", 8), {}, "not a class list"},
    {"a control character", "Ann\x1b[2J\n", {}, "not a class list"},
    {"Latin-1, not UTF-8", "Jos\xe9\n", {}, "not a class list"},
    {"an overlong UTF-8 form", "\xC0\xAF\n", {}, "not a class list"},
    {"a cut UTF-8 sequence at the end", "山田\xE5\xB1", {}, "not a class list"},
    {"a C1 control character", "Ann\xC2\x85\n", {}, "not a class list"},
};

} // namespace

TEST(ClassList, NamesAreReadAsATeacherWritesThem)
{
    for (const ListCase& c : ListCases) {
        SCOPED_TRACE(c.what);
        // A name already there shows whether a refusal leaves the vector alone and whether a
        // success replaces it instead of adding to it.
        std::vector<std::string> names{"before"};
        std::string error;
        const bool read = classListOf(c.text, names, error);
        EXPECT_EQ(read, std::string(c.error).empty()) << error;
        if (!read) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(names, std::vector<std::string>{"before"}) << "a refused list changes nothing";
        } else if (!c.names.empty()) {
            EXPECT_EQ(names, c.names);
        } else {
            EXPECT_EQ(names.size(), 50u);
        }
    }
}

// The names of the table the window's rule is held to too: the class list takes the same and
// refuses the same, each refused one with a line that says a name is at fault.
TEST(ClassList, TakesTheNamesTheWindowTakes)
{
    for (const NameCase& c : NameCases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> names;
        std::string error;
        EXPECT_EQ(classListOf("Ann\n" + c.typed + "\nBob\n", names, error), c.name) << error;
        if (c.name) {
            // An empty kept means the name is expected back exactly as typed.
            EXPECT_EQ(names, (std::vector<std::string>{"Ann", c.kept.empty() ? c.typed : c.kept, "Bob"}));
        } else {
            EXPECT_NE(error.find("a name in the class list"), std::string::npos) << error;
        }
    }
}

TEST(ClassList, AFileIsReadUpToItsLimit)
{
    const std::string path = ::testing::TempDir() + "velmora-class-list.txt";
    struct FileCase {
        std::size_t bytes;
        const char* error;
    };
    // The output stream is a temporary, closed at the end of its statement, so the bytes are on
    // disk before the file is read back.
    for (const FileCase& c : {FileCase{MaxClassListBytes, ""}, FileCase{MaxClassListBytes + 1, "longer than 16 KiB"}}) {
        SCOPED_TRACE(c.bytes);
        // One name, then spaces up to the size.
        std::ofstream(path, std::ios::binary) << "Ann" << std::string(c.bytes - 3, ' ');
        std::vector<std::string> names;
        std::string error;
        EXPECT_EQ(readClassList(path, names, error), std::string(c.error).empty()) << error;
        // An empty string is found at 0, so the accepted size passes here too.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::remove(path.c_str());
    std::vector<std::string> names;
    std::string error;
    EXPECT_FALSE(readClassList(path, names, error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    EXPECT_FALSE(readClassList(::testing::TempDir(), names, error)) << "a folder";
}
