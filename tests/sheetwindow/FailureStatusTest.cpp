// SPDX-License-Identifier: MIT
// What the worksheet window's status line says after printing, saving or reading a class list
// failed: the failure, as its message box says it, never the wait that came before it. Each
// failure is a real one: these tests' print service does not exist (see main), the file to save
// over is a folder (from the start, or made while the save waits for the folder), the class list
// is not there.
#include "SheetWindowFixture.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

enum class Attempt { PrintWithoutPrintService, SaveOverAFolder, SaveWhileAFolderTakesTheName, ReadAMissingClassList };

struct FailureRow {
    const char* what;
    Attempt attempt;
    const char* failure;  // the message box's first line
};

void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.what; }

const FailureRow FailureRows[]{
    {"印刷… with no print service", Attempt::PrintWithoutPrintService, "印刷できませんでした。"},
    {"PDFに保存 over a folder", Attempt::SaveOverAFolder, "PDFを保存できませんでした。"},
    {"PDFに保存 while a folder takes the name", Attempt::SaveWhileAFolderTakesTheName, "PDFを保存できませんでした。"},
    {"名簿 that is not there", Attempt::ReadAMissingClassList, "名簿を読めませんでした。"},
};

class FailureStatusTest : public SheetWindowTest, public ::testing::WithParamInterface<FailureRow> {
protected:
    // Saves to the scratch folder's sheet.pdf while another program keeps writing in the folder
    // (holds its lock); once the window says it waits, the program leaves a folder of that name.
    void saveWhileAFolderTakesTheName()
    {
        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        ASSERT_EQ(::flock(folder, LOCK_EX), 0);
        bool saved = true, done = false, madeFolder = false;
        auto* status = window.findChild<QLabel*>(QStringLiteral("Status"));
        // The save waits in a loop of its own: the folder is made from there.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &window, [&] {
            if (madeFolder || status->text() != QStringLiteral("保存しています…"))
                return;
            madeFolder = QDir().mkdir(path("sheet.pdf"));
            ::flock(folder, LOCK_UN);
        });
        watch.start(10);
        QTimer::singleShot(0, &window, [&] {
            saved = window.savePdf(path("sheet.pdf"));
            done = true;
        });
        ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 15000));
        ::close(folder);
        EXPECT_TRUE(madeFolder);
        EXPECT_FALSE(saved);
    }
};

} // namespace

TEST_P(FailureStatusTest, StatusSaysTheFailureNotTheWait)
{
    const FailureRow& row = GetParam();
    switch (row.attempt) {
    case Attempt::PrintWithoutPrintService:
        withText<QPushButton>(QStringLiteral("印刷…"))->click();
        break;
    case Attempt::SaveOverAFolder:
        ASSERT_TRUE(QDir().mkdir(path("sheet.pdf")));
        EXPECT_FALSE(window.savePdf(path("sheet.pdf")));
        break;
    case Attempt::SaveWhileAFolderTakesTheName:
        saveWhileAFolderTakesTheName();
        break;
    case Attempt::ReadAMissingClassList:
        EXPECT_FALSE(window.readClassListFile(path("names.txt")));
        break;
    }
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("Failure"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), row.failure);
    ASSERT_FALSE(box->informativeText().isEmpty());
    const QString failure = box->text() + QLatin1Char('\n') + box->informativeText();
    // The line stays when the box is closed: what failed, and why.
    box->close();
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Status"))->text().toStdString(), failure.toStdString());
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("CancelWait"))->isVisible());
    EXPECT_TRUE(withText<QPushButton>(QStringLiteral("印刷…"))->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Failures, FailureStatusTest, ::testing::ValuesIn(FailureRows));
