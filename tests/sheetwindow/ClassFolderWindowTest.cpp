// SPDX-License-Identifier: MIT
// にがてプリント for a class in the worksheet window: 「クラスのフォルダー…」, its folder dialog, and a
// sheet for each pupil of the folder, as the command line makes them.
#include "SheetWindowUseFixture.h"
#include "records/PupilFile.h"
#include "worksheets/SheetKind.h"

namespace {

// A pupil's file in the folder: her answers to the facts, each fact's marks oldest first ("+"
// right at once, "-" wrong at first), a second apart.
void writePupil(const QString& folder, const char* name, const std::vector<std::tuple<int, int, const char*>>& facts)
{
    std::vector<RecordedAnswer> answers;
    std::int64_t when = 1700000000000;
    for (const auto& [factor, multiplier, marks] : facts)
        for (const char* mark = marks; *mark; ++mark, when += 1000)
            answers.push_back({when, factor, multiplier, "factor", "shuffled", *mark != '-', *mark == '-' ? "3" : "", 1500, 0, "", false});
    QFile file(QDir(folder).filePath(QString::fromUtf8(name) + QStringLiteral(".csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(pupilRecordFile(name, answers, {})));
}

}  // namespace

// The folder chosen in the dialog stands among the names with how many get a sheet; the preview,
// the PDF saved and the sheet count are the class's, the same as the command line's; a folder of no
// pupil with a sheet says so and makes nothing.
TEST_F(SheetWindowUseTest, ClassFolderMakesASheetForEachPupilAsTheCommandLineDoes)
{
    QTemporaryDir folder, empty;
    writePupil(folder.path(), "たろう", {{7, 8, "+-"}, {2, 2, "+++"}, {7, 7, "+++"}, {2, 3, "++"}});
    writePupil(folder.path(), "はなこ", {{4, 6, "---"}, {5, 5, "+++"}, {4, 4, "+++"}, {5, 2, "+"}});
    writePupil(folder.path(), "じろう", {{3, 3, "++"}});
    withText<QRadioButton>(caption(WeakFactsSheet))->click();
    setSeed("77");
    auto* children = window.findChild<QComboBox*>(QStringLiteral("ChildChoice"));
    auto* button = window.findChild<QPushButton*>(QStringLiteral("ClassFolderButton"));
    ASSERT_TRUE(button && button->isVisible());
    // Beside the names, in reach on a 1024 × 600 screen.
    window.resize(1024 - 16, 600 - 48 - 32);
    QApplication::processEvents();
    auto* scroll = window.findChild<QScrollArea*>();
    scroll->ensureWidgetVisible(button);
    EXPECT_TRUE(scroll->viewport()->rect().contains(QRect(button->mapTo(scroll->viewport(), QPoint()), button->size())));
    answerModal([button] { button->click(); }, [&folder](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(files, nullptr);
        files->setDirectory(folder.path());
        files->selectFile(folder.path());
        QMetaObject::invokeMethod(files, &QDialog::accept); });
    const QString name = QFileInfo(folder.path()).fileName();
    ASSERT_TRUE(QTest::qWaitFor([&] { return children->currentText() == QStringLiteral("クラス：%1（2人、ほか1人はプリントなし）").arg(name); }))
        << children->currentText().toStdString();
    EXPECT_EQ(children->itemData(children->currentIndex(), Qt::ToolTipRole).toString(),
              QStringLiteral("じろう：きろくがまだ少ないので、にがてがわかりません（こたえが10こより少ない）"))
        << "who has no sheet, and why";
    EXPECT_TRUE(window.canMakeSheet());
    EXPECT_EQ(sheetCount(window.choice()), 2);
    EXPECT_FALSE(window.findChild<QSpinBox*>(QStringLiteral("SheetCount"))->isEnabled()) << "the class says how many";
    // The preview shows the first pupil's sheet; the line above it says one more follows.
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Followers"))->text(), QStringLiteral("1まいめ（番号 77）。このあと 1まい、番号 78 まで"));
    ASSERT_TRUE(window.savePdf(path("window.pdf")));
    std::ostringstream out, err;
    ASSERT_EQ(runWorksheetCommand({"velmora", "--worksheet", "weak", "--class", folder.path().toStdString(), "--seed", "77",
                                   "--output", path("command.pdf").toStdString()},
                                  out, err),
              ExitOk)
        << err.str();
    EXPECT_EQ(pdfText(path("window.pdf"), QStringLiteral("-bbox")), pdfText(path("command.pdf"), QStringLiteral("-bbox")));

    window.readClassFolder(empty.path());
    auto* line = window.findChild<QLabel*>(QStringLiteral("NoChildSheet"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->text() == QStringLiteral("このフォルダーには、にがてプリントをつくれる子のファイルがありません"); }))
        << line->text().toStdString();
    EXPECT_FALSE(window.canMakeSheet());
    EXPECT_FALSE(withText<QPushButton>(QStringLiteral("PDFに保存…"))->isEnabled());
}
