// SPDX-License-Identifier: MIT
// Writes src/names/GraphemeData.inc: what the program needs to know of each code point to count a
// name's characters as a person does (the grapheme cluster break classes of Unicode's text
// segmentation, the pictographs of emoji sequences), which code points are invisible outside a
// cluster, and which are white space. The data is ICU's (Debian: libicu-dev); the program itself
// does not need ICU. Run from the top of the sources when ICU moves to a new Unicode version:
//
//   g++ -std=c++20 tools/make-grapheme-table.cpp $(pkg-config --cflags --libs icu-uc) -o /tmp/make-grapheme-table
//   /tmp/make-grapheme-table > src/names/GraphemeData.inc
#include <unicode/uchar.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UChar32 CodePoints = 0x110000;

// The class names of src/names/Graphemes.h; Hangul syllables (LV, LVT) are worked out there.
const char* className(UChar32 c)
{
    if (u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC))
        return "Pictographic";
    switch (u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
    case U_GCB_CR: return "CR";
    case U_GCB_LF: return "LF";
    case U_GCB_CONTROL: return "Control";
    case U_GCB_EXTEND: return "Extend";
    case U_GCB_ZWJ: return "ZeroWidthJoiner";
    case U_GCB_REGIONAL_INDICATOR: return "RegionalIndicator";
    case U_GCB_PREPEND: return "Prepend";
    case U_GCB_SPACING_MARK: return "SpacingMark";
    case U_GCB_L: return "HangulL";
    case U_GCB_V: return "HangulV";
    case U_GCB_T: return "HangulT";
    default: return nullptr;
    }
}

// Invisible where it stands first in a cluster: the default-ignorable code points that do not
// already stand alone as controls (variation selectors, joiners, tags, fillers).
bool invisible(UChar32 c)
{
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
           u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK) != U_GCB_CONTROL;
}

bool space(UChar32 c) { return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE); }

// The runs of code points with the same value, those with none left out, each run as a text.
std::vector<std::string> runs(const std::function<std::string(UChar32)>& valueOf)
{
    std::vector<std::string> entries;
    UChar32 first = 0;
    std::string value = valueOf(0);
    for (UChar32 c = 1; c <= CodePoints; ++c) {
        const std::string next = c < CodePoints ? valueOf(c) : std::string();
        if (next == value)
            continue;
        if (!value.empty()) {
            char entry[64];
            std::snprintf(entry, sizeof entry, "{0x%04X, 0x%04X%s%s}", static_cast<unsigned>(first), static_cast<unsigned>(c - 1),
                          value == "-" ? "" : ", ", value == "-" ? "" : value.c_str());
            entries.push_back(entry);
        }
        first = c;
        value = next;
    }
    return entries;
}

void print(const char* type, const char* name, const std::vector<std::string>& entries, std::size_t perLine)
{
    std::printf("\nconstexpr %s %s[]{\n", type, name);
    for (std::size_t i = 0; i < entries.size(); ++i)
        std::printf("%s%s,%s", i % perLine ? " " : "    ", entries[i].c_str(), i % perLine == perLine - 1 || i + 1 == entries.size() ? "\n" : "");
    std::printf("};\n");
}

} // namespace

int main()
{
    std::printf("// SPDX-License-Identifier: MIT\n"
                "// Made by tools/make-grapheme-table.cpp from ICU %s (Unicode %s); not edited by hand.\n"
                "// Included by src/names/Graphemes.cpp, which defines the types. Code points not listed\n"
                "// are of the class Other, visible and no white space.\n",
                U_ICU_VERSION, U_UNICODE_VERSION);
    print("ClassRange", "Classes", runs([](UChar32 c) {
              const char* name = className(c);
              return std::string(name ? name : "");
          }), 4);
    print("CodeRange", "Invisible", runs([](UChar32 c) { return std::string(invisible(c) ? "-" : ""); }), 6);
    print("CodeRange", "WhiteSpace", runs([](UChar32 c) { return std::string(space(c) ? "-" : ""); }), 6);
}
