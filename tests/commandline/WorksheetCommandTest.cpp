// SPDX-License-Identifier: MIT
#include "CommandFixture.h"
#include "qtsupport/FontSubstitutions.h"
#include "worksheets/qt/SheetPdfs.h"
#include "../support/Prerequisites.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

#include <set>
#include <sys/stat.h>

// Each mistake gets one line that names it, the right exit code, and leaves no file behind.
TEST_F(CommandTest, BadInputIsNamedAndLeavesNothingBehind)
{
    // One mistaken command line and what it must produce. The message is only a part of the error
    // text, so a row quotes just the words that matter, such as "none: " for a class folder that
    // does not exist.
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message;
    };
    // Shared by most rows and never created: a row that got as far as writing it would show up in
    // files().
    const QString out = path("sheet.pdf");
    // Class lists beside the folder that must stay empty: names, a binary file and an over-long one.
    QTemporaryDir lists;
    // Writes one class list and gives back its full path. The QFile closes when the lambda
    // returns, so the bytes are on disk before a command reads them. EXPECT rather than ASSERT,
    // because ASSERT can only be used in a function that returns nothing.
    const auto list = [&lists](const char* name, const QByteArray& bytes) {
        QFile file(lists.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // A well-formed list, so the rows that pass it fail for the options beside it and not for the
    // file.
    const QString names = list("names.txt", "Ann\nBob\n");
    // The length is given because the bytes hold zeros, where a plain C string would end. The
    // literal is split after \x7f since the E that follows is itself a hexadecimal digit and would
    // be read as part of the escape.
    const QString binary = list("binary.txt", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10));
    // 16 × 1024 + 1 = 16385 bytes, one more than the 16 KiB the message names.
    const QString overLong = list("long.txt", QByteArray(16 * 1024 + 1, 'a'));
    // The usage rows are wrong in the arguments themselves; the failed rows are well formed but
    // meet a file, folder or printer that will not do. Limits are tried just outside: 0 and 51 for
    // 1 to 50 sheets, and 4294967296, which is one more than 32 bits hold, for the seed. " 12" and
    // "+12" are there because a lenient number parser takes them. The last two rows need the
    // CUPS_SERVER that main sets, or a real printer could answer.
    const Case cases[]{
        {{"--worksheet", "nope", "--output", out}, ExitUsage, "unknown worksheet \"nope\""},
        {{"--worksheet"}, ExitUsage, "--worksheet needs a value"},
        {{"--answers", "--output", out}, ExitUsage, "--worksheet PRESET"},
        {{"--worksheet", "hard-division", "--colour"}, ExitUsage, "unknown option --colour"},
        {{"--worksheet", "hard-division", "--output", out, "extra"}, ExitUsage, "unexpected argument extra"},
        {{"--worksheet", "hard-division", "--output", out, "--seed", "-1"}, ExitUsage, "--seed"},
        {{"--worksheet", "hard-division", "--output", out, "--seed", " 12"}, ExitUsage, "--seed"},
        {{"--worksheet", "hard-division", "--output", out, "--seed", "+12"}, ExitUsage, "--seed"},
        {{"--worksheet", "hard-division", "--output", out, "--seed", "4294967296"}, ExitUsage, "--seed"},
        {{"--worksheet", "hard-division", "--output", out, "--printer", "x"}, ExitUsage, "cannot be used together"},
        {{"--worksheet", "hard-division", "--printer", ""}, ExitUsage, "--printer needs a printer's name"},
        {{"--worksheet", "hard-division", "--answers", "--answers", "--output", out}, ExitUsage, "--answers is given twice"},
        {{"--worksheet=hard-division", "--output", out, "--worksheet", "times-tables"}, ExitUsage, "--worksheet is given twice"},
        {{"-worksheet", "hard-division", "--output", out}, ExitUsage, "unknown option -worksheet"},
        {{"sheet.pdf"}, ExitUsage, "unexpected argument sheet.pdf"},
        {{"--worksheet", "times-tables", "--tables", "", "--output", out}, ExitUsage, "--tables takes tables from 1 to 9"},
        {{"--worksheet", "times-tables", "--tables", "0", "--output", out}, ExitUsage, "--tables takes tables from 1 to 9"},
        {{"--worksheet", "exact-division", "--tables", "10", "--output", out}, ExitUsage, "--tables takes tables from 1 to 9"},
        {{"--worksheet", "times-tables", "--tables", "2,a", "--output", out}, ExitUsage, "--tables takes tables from 1 to 9"},
        {{"--worksheet", "times-tables", "--tables", "2,5,2", "--output", out}, ExitUsage, "--tables takes tables from 1 to 9"},
        {{"--worksheet", "hard-division", "--tables", "2,5", "--output", out}, ExitUsage, "--tables goes with times-tables, exact-division, hundred-grid, kuku, kuku-cards only"},
        {{"--worksheet", "kuku-chart", "--tables", "2,5", "--output", out}, ExitUsage, "--tables goes with"},
        {{"--worksheet", "kuku", "--tables", "", "--output", out}, ExitUsage, "--tables takes tables from 1 to 9"},
        {{"--worksheet", "kuku-cards", "--tables", "", "--output", out}, ExitUsage, "--tables takes tables from 1 to 9"},
        {{"--worksheet", "kuku", "--order", "sideways", "--output", out}, ExitUsage, "--order takes shuffled, rising, falling"},
        {{"--worksheet", "kuku", "--order", "", "--output", out}, ExitUsage, "--order takes shuffled, rising, falling"},
        {{"--worksheet", "kuku", "--order", "Rising", "--output", out}, ExitUsage, "--order takes shuffled, rising, falling"},
        {{"--worksheet", "times-tables", "--order", "rising", "--output", out}, ExitUsage, "--order goes with kuku only"},
        {{"--worksheet", "kuku", "--paper", "A5", "--output", out}, ExitUsage, "--paper takes A4, B4, A3"},
        {{"--worksheet", "hard-division", "--paper", "letter", "--output", out}, ExitUsage, "--paper takes A4, B4, A3"},
        {{"--worksheet", "kuku-chart", "--paper", "", "--output", out}, ExitUsage, "--paper takes A4, B4, A3"},
        {{"--worksheet", "kuku", "--blank", "--output", out}, ExitUsage, "--blank goes with kuku-chart only"},
        {{"--worksheet", "kuku-chart", "--blank=yes", "--output", out}, ExitUsage, "--blank takes no value"},
        {{"--worksheet", "kuku-cards", "--answers", "--output", out}, ExitUsage, "kuku-cards has no answer sheet"},
        {{"--worksheet", "hard-division", "--output", out, "--sheets", "0"}, ExitUsage, "--sheets takes a number of sheets from 1 to 50"},
        {{"--worksheet", "hard-division", "--output", out, "--sheets", "51"}, ExitUsage, "--sheets takes a number of sheets from 1 to 50"},
        {{"--worksheet", "hard-division", "--output", out, "--sheets", "-1"}, ExitUsage, "--sheets takes a number of sheets from 1 to 50"},
        {{"--worksheet", "hard-division", "--output", out, "--sheets", "x"}, ExitUsage, "--sheets takes a number of sheets from 1 to 50"},
        {{"--worksheet", "hard-division", "--output", out, "--sheets", ""}, ExitUsage, "--sheets takes a number of sheets from 1 to 50"},
        {{"--worksheet", "hard-division", "--output", out, "--sheets", "2", "--names", names}, ExitUsage, "--sheets and --names cannot be used together"},
        {{"--worksheet", "hard-division", "--output", out, "--names", ""}, ExitUsage, "--names needs a file name"},
        {{"--worksheet", "weak", "--output", out}, ExitUsage, "weak is one child's sheet: name the child with --child NAME"},
        {{"--worksheet", "weak", "--child", "", "--output", out}, ExitUsage, "--child needs a child's name"},
        {{"--worksheet", "times-tables", "--child", "たろう", "--output", out}, ExitUsage, "--child goes with weak only"},
        {{"--worksheet", "weak", "--child", "たろう", "--names", names, "--output", out}, ExitUsage, "--names does not go with weak"},
        {{"--worksheet", "weak", "--child", "たろう", "--tables", "2", "--output", out}, ExitUsage, "--tables goes with"},
        {{"--worksheet", "times-tables", "--class", lists.path(), "--output", out}, ExitUsage, "--class goes with --worksheet weak only"},
        {{"--worksheet", "weak", "--child", "たろう", "--class", lists.path(), "--output", out}, ExitUsage, "--child and --class cannot be used together"},
        {{"--worksheet", "weak", "--class", "", "--output", out}, ExitUsage, "--class needs a folder"},
        {{"--worksheet", "weak", "--class", lists.path(), "--sheets", "2", "--output", out}, ExitUsage, "--sheets does not go with --class"},
        {{"--export-record", "たろう"}, ExitUsage, "--export-record needs the file to write with --output FILE"},
        {{"--export-record", "たろう", "--output", ""}, ExitUsage, "--export-record needs the file to write with --output FILE"},
        {{"--export-record", "", "--output", out}, ExitUsage, "--export-record needs a child's name"},
        {{"--export-record", "たろう", "--output", out, "--answers"}, ExitUsage, "--export-record goes with --output only"},
        {{"--worksheet", "weak", "--export-record", "たろう", "--output", out}, ExitUsage, "--export-record goes with --output only"},
        {{"--export-record", "たろう", "--printer", "Office"}, ExitUsage, "--export-record goes with --output only"},
        {{"--worksheet", "weak", "--class", path("none"), "--output", out}, ExitFailed, "none: "},
        {{"--worksheet", "hard-division", "--output", out, "--names", path("none.txt")}, ExitFailed, "none.txt: the class list cannot be read"},
        {{"--worksheet", "hard-division", "--output", out, "--names", binary}, ExitFailed, "binary.txt: this is not a class list"},
        {{"--worksheet", "hard-division", "--output", out, "--names", overLong}, ExitFailed, "long.txt: the class list is longer than 16 KiB"},
        {{"--worksheet", "hard-division", "--output", path("missing/sheet.pdf")}, ExitFailed, "does not exist"},
        {{"--worksheet", "hard-division", "--output", "/proc/sheet.pdf"}, ExitFailed, "cannot write to the folder /proc"},
        {{"--worksheet", "hard-division", "--output", dir.path()}, ExitFailed, "is a folder"},
        {{"--worksheet", "hard-division"}, ExitFailed, "the print service (CUPS) is not running"},
        {{"--worksheet", "hard-division", "--printer", "Office"}, ExitFailed, "the print service (CUPS) is not running"},
    };
    // All rows share one folder that is not emptied between them, so a file left by one row makes
    // the rows after it fail too; the first failure is the one to read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome o = run(c.arguments);
        EXPECT_EQ(o.exitCode, c.exitCode);
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // rfind with position 0 can match only at the very start, so this asks whether the text
        // begins with the program's name.
        EXPECT_EQ(o.err.rfind("velmora: ", 0), 0u) << o.err;
        // Compares two truths, so it works both ways: a usage error must show the usage, and a
        // failure of any other kind must not.
        EXPECT_EQ(o.err.find("usage:") != std::string::npos, c.exitCode == ExitUsage) << o.err;
        EXPECT_TRUE(o.out.empty());
        // The class lists lie in a temporary folder of their own and do not count here.
        EXPECT_TRUE(files().isEmpty()) << files().join(' ').toStdString();
    }
}

// A file already at the output path is replaced, and the two PDFs hold the same 81 facts, one
// without results and name field removed from the other.
TEST_F(CommandTest, WritesTheSheetAndItsAnswersAndReplacesAnOldFile)
{
    // Closed before the command runs, so its text is really in the file that has to give way.
    QFile old(path("times.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older sheet");
    old.close();

    const Outcome o = run({"--worksheet", "times-tables", "--answers", "--output", path("times.pdf"), "--seed", "3"});
    ASSERT_EQ(o.exitCode, ExitOk) << o.err;
    // The whole folder is compared, order included, so a leftover temporary file would fail here.
    // "times-answers.pdf" comes first because '-' sorts before '.'.
    EXPECT_EQ(files(), (QStringList{"times-answers.pdf", "times.pdf"}));
    // The mask can be read only by setting it, so it is set to 0 for a moment and put back at
    // once. Files made in between would get wider permissions than usual.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat written {};
    ASSERT_EQ(::stat(QFile::encodeName(path("times.pdf")).constData(), &written), 0);
    // The lower nine bits are the permissions; the rest of st_mode tells the file's type. With a
    // mask of 022 the expected value is 0666 & ~022 = 0644.
    EXPECT_EQ(written.st_mode & 0777, 0666 & ~mask) << "an ordinary file, not a private temporary one";

    const QString sheet = textOf(path("times.pdf"));
    const QString answers = textOf(path("times-answers.pdf"));
    EXPECT_TRUE(sheet.contains(QStringLiteral("名前")));
    // 9 × 9 = 81: one sign for each problem, so neither the title nor the heading may contain a ×
    // of its own.
    EXPECT_EQ(sheet.count(QStringLiteral("×")), 81);
    EXPECT_EQ(answers.count(QStringLiteral("×")), 81);
    EXPECT_FALSE(answers.contains(QStringLiteral("名前")));
    // Text taken out of a PDF can have spaces between the parts of a problem, so they are removed
    // before looking. The equals sign is the full-width one.
    EXPECT_TRUE(answers.simplified().remove(' ').contains(QStringLiteral("9×9＝81")));
}

// The seed alone fixes the problems: two runs with 11 agree, a run with 12 does not.
TEST_F(CommandTest, SameSeedSameSheetAndNoNameLeavesOutTheNameField)
{
    for (const char* name : {"a.pdf", "b.pdf"})
        ASSERT_EQ(run({"--worksheet", "remainder-division", "--output", path(name), "--seed", "11"}).exitCode, ExitOk);
    ASSERT_EQ(run({"--worksheet", "remainder-division", "--output", path("c.pdf"), "--seed", "12", "--no-name"}).exitCode, ExitOk);

    // Text is compared and not bytes, since a PDF can carry the time it was made.
    EXPECT_EQ(textOf(path("a.pdf")), textOf(path("b.pdf")));
    EXPECT_NE(textOf(path("a.pdf")), textOf(path("c.pdf")));
    EXPECT_FALSE(textOf(path("c.pdf")).contains(QStringLiteral("名前")));
    // One ÷ for each of the hundred problems; leaving out the name field must not cost any of
    // them.
    EXPECT_EQ(textOf(path("c.pdf")).count(QStringLiteral("÷")), 100);
    EXPECT_EQ(files(), (QStringList{"a.pdf", "b.pdf", "c.pdf"})) << "no answer sheet unless asked";
}

// Reads each problem back from the answer sheet, so the divisor, the arithmetic and the number of
// problems are all checked on what is printed.
TEST_F(CommandTest, SheetOfChosenTablesHoldsOnlyThoseTables)
{
    const Outcome o = run({"--worksheet", "exact-division", "--tables", "2,5", "--answers", "--output", path("d.pdf"), "--seed", "4"});
    ASSERT_EQ(o.exitCode, ExitOk) << o.err;
    const QString answers = textOf(path("d-answers.pdf")).simplified().remove(' ');
    // With the spaces gone one problem can run into the next, as in "45÷5＝910÷2＝5". The quotient
    // is a single digit, so the first match takes 45÷5＝9 and leaves 10÷2＝5 whole for the second.
    static const QRegularExpression division(QStringLiteral("(\\d+)÷(\\d)＝(\\d)"));
    int count = 0;
    // The step of the loop counts the matches; m.next() in the body moves on to the following one.
    for (auto m = division.globalMatch(answers); m.hasNext(); ++count) {
        const auto match = m.next();
        EXPECT_TRUE(match.captured(2) == "2" || match.captured(2) == "5") << match.captured(0).toStdString();
        EXPECT_EQ(match.captured(1).toInt(), match.captured(2).toInt() * match.captured(3).toInt());
    }
    // Also keeps the loop honest: if the pattern matched nothing, the checks inside would never
    // run and this one would fail.
    EXPECT_EQ(count, 90);
}

// Under a Japanese locale the messages and the help are in Japanese.
TEST(CommandLine, JapaneseLocaleSpeaksJapanese)
{
    // The translations belong to the one application object that all tests share. Both outcomes
    // are collected while Japanese is installed, and English is put back before anything is
    // checked.
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::Japanese, QLocale::Japan));
    const Outcome bad = run({"--worksheet", "nope"});
    const Outcome help = run({"--help"});
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(bad.exitCode, ExitUsage);
    EXPECT_EQ(bad.err.rfind("velmora: 「nope」というプリントはありません。", 0), 0u) << bad.err;
    EXPECT_NE(help.out.find("難しいわり算100題"), std::string::npos) << help.out;
    // Option names are typed by the user and stay the same in every language.
    EXPECT_NE(help.out.find("--child"), std::string::npos) << help.out;
    EXPECT_EQ(run({"--worksheet", "nope"}).err.rfind("velmora: unknown worksheet", 0), 0u) << "English again";
}

// Besides the help and version texts, this settles which arguments go to the command line and
// which open a window. The wants functions read only their arguments, so they can be asked here
// without starting a program.
TEST(CommandLine, HelpVersionAndWhenToUseIt)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.exitCode, ExitOk);
    for (const char* preset : {"times-tables", "exact-division", "remainder-division", "hard-division", "hundred-grid", "kuku", "kuku-chart",
                               "kuku-cards", "--order rising|falling|shuffled", "--blank", "--paper A4|B4|A3", "--answers", "--output -"})
        EXPECT_NE(help.out.find(preset), std::string::npos) << preset;
    EXPECT_EQ(run({"--version"}).out, "velmora 1.0.1\n");

    // Arrays and not string literals, because argv is an array of pointers to writable characters
    // and a literal does not convert to that.
    char program[] = "velmora", platform[] = "-platform", offscreen[] = "offscreen", worksheet[] = "--worksheet";
    char* windowOnly[] = {program, platform, offscreen};
    char* command[] = {program, worksheet};
    // The count decides what is read: with 1 only the program's name is seen, though the array
    // holds more.
    EXPECT_FALSE(wantsCommandLine(1, windowOnly));
    EXPECT_FALSE(wantsCommandLine(3, windowOnly));
    EXPECT_TRUE(wantsCommandLine(2, command));
    // Anything but the toolkit's own window options is for the command line, which refuses it.
    char file[] = "file.pdf", oneDash[] = "-worksheet";
    char* notOptions[] = {program, file};
    char* oneDashOption[] = {program, oneDash};
    EXPECT_TRUE(wantsCommandLine(2, notOptions));
    EXPECT_TRUE(wantsCommandLine(2, oneDashOption));
    // --fullscreen alone opens the drill window full screen; beside anything else it is refused.
    char fullscreen[] = "--fullscreen";
    // The toolkit's -platform option and its value do not count as something beside --fullscreen,
    // so this still opens the window.
    char* fullScreenWindow[] = {program, fullscreen, platform, offscreen};
    char* fullScreenAndMore[] = {program, fullscreen, file};
    EXPECT_FALSE(wantsCommandLine(4, fullScreenWindow));
    // The two questions have to agree: arguments that open a window must be refused by
    // wantsCommandLine and accepted by the window's own function.
    EXPECT_TRUE(wantsFullScreen(4, fullScreenWindow));
    EXPECT_FALSE(wantsFullScreen(2, command));
    EXPECT_TRUE(wantsCommandLine(3, fullScreenAndMore));
    EXPECT_FALSE(wantsFullScreen(3, fullScreenAndMore));
    EXPECT_NE(help.out.find("--fullscreen"), std::string::npos);
    // --class FOLDER alone opens the class window on that folder; without its folder, or beside
    // anything else, it is the command line's to refuse.
    char classOption[] = "--class", folder[] = "/school/3-2";
    char* classWindow[] = {program, platform, offscreen, classOption, folder};
    char* classWithoutFolder[] = {program, classOption};
    char* classAndMore[] = {program, classOption, folder, file};
    std::string opened;
    EXPECT_FALSE(wantsCommandLine(5, classWindow));
    // The folder comes back through the last argument, here from behind the toolkit's options.
    EXPECT_TRUE(wantsClassWindow(5, classWindow, opened));
    EXPECT_EQ(opened, "/school/3-2");
    // Neither list may open the class window. The arrays differ in length, but std::pair turns
    // each into a char**, so both pairs have the same type.
    for (auto [argc, argv] : {std::pair{2, classWithoutFolder}, {4, classAndMore}}) {
        EXPECT_TRUE(wantsCommandLine(argc, argv));
        EXPECT_FALSE(wantsClassWindow(argc, argv, opened));
    }
    // "-answers" goes before the extension, and the folder and the space in the name are kept.
    EXPECT_EQ(answerSheetPath("/t/week 3.pdf"), "/t/week 3-answers.pdf");
    // The extension is recognised in capitals and keeps them; a name without one, as in the next
    // line, gets ".pdf".
    EXPECT_EQ(answerSheetPath("Week.PDF"), "Week-answers.PDF");
    EXPECT_EQ(answerSheetPath("sheet"), "sheet-answers.pdf");
}

// Sets up the one application all tests share. The tests written below main are run as well, since
// each registers itself before main starts.
int main(int argc, char* argv[])
{
    // Must come before the QGuiApplication, which picks its platform plugin while it is
    // constructed; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No spooler: the tests see a machine without printers, whatever this one has.
    qputenv("CUPS_SERVER", "/nonexistent/velmora-test/cups.sock");
    ::testing::InitGoogleTest(&argc, argv);
    // Made after InitGoogleTest, which takes its own flags out of argv, and alive until the tests
    // are over: they reach it through QCoreApplication::instance().
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    ::testing::AddGlobalTestEnvironment(new Prerequisites({FaceUse::Sheets}, true));
    // Sets up the environment registered above before the first test. Googletest owns that object
    // and deletes it, so it must not be deleted here.
    return RUN_ALL_TESTS();
}

// The locale's language decides the windows' language (English or Japanese) and the command
// line's (Japanese, English, or its own English messages beside Japanese sheets); LANGUAGE comes
// first, then LC_ALL, LC_MESSAGES and LANG, as gettext reads them.
TEST(CommandLine, LocaleNamesTheLanguageOfWindowsAndCommandLine)
{
    // The four variables stand in the order they are consulted, followed by the language expected
    // of the windows and of the command line.
    struct Row {
        const char *language, *all, *messages, *lang;
        const char *windows, *commandLine;  // the locale's language: "en", "ja", "C"
    };
    // The two columns part where the locale is neither English nor Japanese: de_DE gives Japanese
    // windows but "C" for the command line. Other rows set variables against each other: LC_ALL=C
    // beats an English LANG, and LANGUAGE "en:ja" is a list whose first entry beats a Japanese
    // LANG.
    const Row rows[]{
        {"", "", "", "en_US.UTF-8", "en", "en"},    {"", "", "", "ja_JP.UTF-8", "ja", "ja"},
        {"", "", "", "C.UTF-8", "ja", "C"},         {"", "", "", "de_DE.UTF-8", "ja", "C"},
        {"", "", "", "", "ja", "C"},                {"", "C", "", "en_US.UTF-8", "ja", "C"},
        {"en:ja", "", "", "ja_JP.UTF-8", "en", "en"}, {"", "", "en_GB.UTF-8", "ja_JP.UTF-8", "en", "en"},
        {"", "POSIX", "", "ja_JP.UTF-8", "ja", "C"},
    };
    // Cuts a name such as "en_US" down to "en"; the C locale has no such code and is told by its
    // language.
    const auto languageOf = [](const QLocale& locale) {
        return locale.language() == QLocale::C ? std::string("C") : locale.name().left(2).toStdString();
    };
    for (const Row& row : rows) {
        // All four are set for every row, the empty ones too, so nothing is left over from the row
        // before or from the shell that started the tests. The locale functions therefore have to
        // read the environment at each call.
        qputenv("LANGUAGE", row.language);
        qputenv("LC_ALL", row.all);
        qputenv("LC_MESSAGES", row.messages);
        qputenv("LANG", row.lang);
        SCOPED_TRACE(std::string(row.language) + " | " + row.all + " | " + row.messages + " | " + row.lang);
        EXPECT_EQ(languageOf(windowLocale()), row.windows);
        EXPECT_EQ(languageOf(commandLineLocale()), row.commandLine);
    }
    // Removes the variables; it does not bring back the values they had before the test.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        qunsetenv(variable);
}

// Under an English locale the sheets' printed words are English too: the name field, the
// number, the answer sheet's heading and the title of a sheet of chosen tables.
TEST_F(CommandTest, EnglishLocalePrintsEnglishSheets)
{
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English, QLocale::UnitedStates));
    const Outcome made = run({"--worksheet", "times-tables", "--tables", "2,5", "--answers", "--seed", "7", "--output", path("en.pdf")});
    // Put back before the ASSERT, which leaves the test at once when it fails and would otherwise
    // hand English sheets to the tests that follow. The C locale is the one that prints Japanese
    // sheets.
    installTranslations(*QCoreApplication::instance(), QLocale::c());
    ASSERT_EQ(made.exitCode, ExitOk) << made.err;
    const QString sheet = textOf(path("en.pdf")), answers = textOf(path("en-answers.pdf"));
    // "No. 7" is the seed given above, and "2, 5" the chosen tables, so both values must reach the
    // translated text.
    for (const char* word : {"Name (", "No. 7", "Multiplication tables 2, 5"})
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(word))) << word << "\n" << sheet.toStdString();
    EXPECT_TRUE(answers.contains(QStringLiteral("Answers"))) << answers.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("名前"))) << sheet.toStdString();
}
