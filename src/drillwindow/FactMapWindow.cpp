// SPDX-License-Identifier: MIT
#include "drillwindow/FactMapWindow.h"

#include "qtsupport/BesideTheWindow.h"
#include "drillwindow/ChildRecord.h"
#include "drillwindow/DaysWindow.h"
#include "drillwindow/ReadingAloud.h"
#include "mapgrid/MapGrid.h"
#include "records/PupilFile.h"
#include "records/RecordCsv.h"
#include "output/SafeBytes.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

// Shows one child's map of facts in a dialog and runs the actions on that child's record: opening
// the days, writing it out, renaming and removing. The window keeps no child of its own; each
// action asks record_ for the current one, so record_ must outlive the window. The save dialogs
// only choose a path, and writeRecord and writePupilFile differ just in the text function they
// hand to writeOut. Refused changes and the outcome of writing appear on the status line, while a
// successful rename or removal is announced through namesChanged.
FactMapWindow::FactMapWindow(ChildRecord& record, QWidget* parent) : QDialog(parent), record_(record)
{
    setObjectName(QStringLiteral("FactMapWindow"));
    resize(640, 560);
    auto* column = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("FactMapTitle"));
    column->addWidget(title_);

    grid_ = new MapGrid(this);
    grid_->setObjectName(QStringLiteral("FactMap"));
    // The stretch of 1 gives the grid the height that is left over; the labels and buttons keep
    // their own.
    column->addWidget(grid_, 1);

    auto* legend = new QHBoxLayout;
    addFactStateLegend(*legend, this);
    column->addLayout(legend);
    // The limit is shown in whole seconds by integer division, so 2500 ms would read as 2. One arg
    // fills both places of %1.
    auto* rule = new QLabel(tr("できた：さいごの３回、どれも１回で %1びょう いないに せいかい。にがて：さいごの３回に まちがいか %1びょう より おそい こたえ。")
                                .arg(SureWithinMilliseconds / 1000),
                            this);
    rule->setWordWrap(true);
    column->addWidget(rule);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("FactMapStatus"));
    status_->setWordWrap(true);
    column->addWidget(status_);

    auto* buttons = new QHBoxLayout;
    auto* days = new QPushButton(tr("がんばったひ"), this);
    days->setObjectName(QStringLiteral("DaysButton"));
    csv_ = new QPushButton(tr("きろくを書き出す…"), this);
    csv_->setObjectName(QStringLiteral("WriteRecordButton"));
    forTeacher_ = new QPushButton(tr("せんせいに わたす…"), this);
    forTeacher_->setObjectName(QStringLiteral("PupilFileButton"));
    auto* rename = new QPushButton(tr("なまえをかえる…"), this);
    rename->setObjectName(QStringLiteral("RenameChildButton"));
    auto* remove = new QPushButton(tr("なまえをけす…"), this);
    remove->setObjectName(QStringLiteral("RemoveChildButton"));
    auto* close = new QPushButton(tr("とじる"), this);
    close->setObjectName(QStringLiteral("CloseMapButton"));
    // Enter closes the window unless another button has the focus.
    close->setDefault(true);
    for (QPushButton* button : {days, csv_, forTeacher_, rename, remove, close})
        buttons->addWidget(button);
    column->addLayout(buttons);
    connect(days, &QPushButton::clicked, this, &FactMapWindow::showDays);
    connect(csv_, &QPushButton::clicked, this, &FactMapWindow::writeCsv);
    connect(forTeacher_, &QPushButton::clicked, this, &FactMapWindow::writeForTeacher);
    connect(rename, &QPushButton::clicked, this, &FactMapWindow::renameChild);
    connect(remove, &QPushButton::clicked, this, &FactMapWindow::removeChild);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The map is read on the record's thread: it shows what was read last, then what comes.
    connect(&record_, &ChildRecord::childRecordRead, this, &FactMapWindow::showRecord);
    showRecord();
}

// Runs at construction, after each childRecordRead and after a rename, so it only refills existing
// widgets and makes none. readingOf is passed as a function, which lets the grid ask for the
// reading of a fact.
void FactMapWindow::showRecord()
{
    const QString& child = record_.child();
    setWindowTitle(tr("%1 の 九九マップ").arg(child));
    title_->setText(tr("%1 の 九九マップ").arg(child));
    showFactStates(*grid_, record_.map(), &ReadingAloud::readingOf);
}

DaysWindow* FactMapWindow::showDays()
{
    // Made only when asked for: the days are read then, never at the program's start.
    if (!days_) {
        days_ = new DaysWindow(record_, this);
        // Closing deletes the days window, and the QPointer then turns null by itself, so the next
        // call makes a new one instead of touching a dead pointer.
        days_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        days_->readDays();
    }
    days_->show();
    days_->raise();
    days_->activateWindow();
    return days_;
}

// The dialog starts with the present name. Cancelling changes nothing, while an accepted text goes
// to the record as typed: the record decides whether the name will do and supplies the message if
// not.
void FactMapWindow::renameChild()
{
    bool ok = false;
    const QString to = QInputDialog::getText(this, tr("なまえをかえる"), tr("あたらしい なまえ（20もじまで）"), QLineEdit::Normal,
                                             record_.child(), &ok);
    if (!ok)
        return;
    QString error;
    if (!record_.renameChild(to, error)) {
        status_->setText(error);
        return;
    }
    showRecord();
    emit namesChanged();
}

void FactMapWindow::removeChild()
{
    // Name and count are taken before the question, so that it says exactly whose record goes and
    // how much is in it.
    const QString child = record_.child();
    const qint64 answers = record_.answerCount();
    const auto asked = QMessageBox::question(
        this, tr("なまえをけす"),
        tr("「%1」と その きろく（こたえ %2こ、九九マップ、けんていの はなまる）を ぜんぶ けします。もとには もどせません。けしますか？")
            .arg(child)
            .arg(answers),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // No is the default button, and whatever is not an explicit Yes keeps the record.
    if (asked != QMessageBox::Yes)
        return;
    QString error;
    if (!record_.removeChild(error)) {
        status_->setText(error);
        return;
    }
    // Announced only once the record has removed the child; a refusal returns above and leaves the
    // window open with the reason.
    emit namesChanged();
    close();
}

void FactMapWindow::writeCsv()
{
    const QString proposed = QDir::home().filePath(QString::fromStdString(recordCsvFileName(record_.child().toStdString(), translatedWord)));
    const QString path = QFileDialog::getSaveFileName(this, tr("きろくを書き出す"), proposed, tr("CSV (*.csv)"));
    // A cancelled dialog returns an empty path, and then nothing is written.
    if (!path.isEmpty())
        writeRecord(path);
}

void FactMapWindow::writeForTeacher()
{
    // The location can be empty when the system names none; isDir is false for that too, so the
    // home folder is proposed.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents folder that is not there would start the dialog somewhere else.
    const QString proposed = QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath())
                                 .filePath(QString::fromStdString(pupilRecordFileName(record_.child().toStdString(), translatedWord)));
    const QString path = QFileDialog::getSaveFileName(this, tr("せんせいに わたす"), proposed, tr("CSV (*.csv)"));
    if (!path.isEmpty())
        writePupilFile(path);
}

// The stamps are left unused: this CSV carries the answers only, with its words passed through
// translatedWord.
bool FactMapWindow::writeRecord(const QString& path)
{
    return writeOut(path, [](const std::string& child, const std::vector<RecordedAnswer>& answers, const std::vector<KenteiStamp>&) {
        return recordCsv(child, answers, translatedWord);
    });
}

// Unlike writeRecord, this hands on the stamps as well and takes no translated words.
bool FactMapWindow::writePupilFile(const QString& path)
{
    return writeOut(path, [](const std::string& child, const std::vector<RecordedAnswer>& answers, const std::vector<KenteiStamp>& stamps) {
        return pupilRecordFile(child, answers, stamps);
    });
}

bool FactMapWindow::writeOut(const QString& path,
                             const std::function<std::string(const std::string& child, const std::vector<RecordedAnswer>& answers,
                                                             const std::vector<KenteiStamp>& stamps)>& text)
{
    const QString child = record_.child();
    // The path is turned into the bytes the file system uses for names, as the writer takes a
    // std::string.
    const std::string target = QFile::encodeName(path).toStdString();
    std::string error;
    bool written = false;
    status_->setText(tr("書き出しています…"));
    // Two years of answers take a while: the record is read on its own thread and written out
    // beside the window, and a bar shows once it takes more than a moment.
    QProgressDialog progress(tr("きろくを書き出しています…"), QString(), 0, 0, this);
    // A range of 0 to 0 makes the bar a busy sign without a percentage, and the null label leaves
    // out the cancel button.
    progress.setObjectName(QStringLiteral("WriteRecordProgress"));
    // While the bar is up, the window takes no clicks, so no second write or removal can be
    // started from it.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    // Both lists are copied here first, so the work below reads these copies and never record_.
    const std::vector<RecordedAnswer> answers = record_.answers();
    const std::vector<KenteiStamp> stamps = record_.stamps();
    // The lambda holds locals by reference and sets written and error, which are read right after.
    // The call must therefore not return before the work is done.
    runBesideTheWindow([&] {
        const std::string bytes = text(child.toStdString(), answers, stamps);
        written = writeBytesSafely(target, QByteArray::fromStdString(bytes), error);
    });
    // Ends the bar also when the write was quicker than the 400 ms, so that it does not turn up
    // afterwards.
    progress.reset();
    status_->setText(written ? tr("書き出しました：%1").arg(QFileInfo(path).fileName())
                             : tr("書き出せませんでした：%1").arg(qText(error)));
    return written;
}
