// SPDX-License-Identifier: MIT
// The worksheet window's printing and saving, and how it says that one failed.
#include "sheetwindow/WorksheetWindow.h"
#include "classwindow/ClassWindow.h"
#include "records/store/ServerSetting.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "output/PdfOutput.h"
#include "output/PrintService.h"
#include "worksheets/qt/SheetPdfs.h"
#include "output/WaitCancel.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStandardPaths>

namespace {

// The files a save to path writes: the sheet, and its answer sheet when asked.
QStringList pairOf(const QString& path, bool answers)
{
    QStringList files{path};
    if (answers)
        files << QFile::decodeName(QByteArray::fromStdString(answerSheetPath(QFile::encodeName(path).toStdString())));
    return files;
}

QString fileNames(const QStringList& files)
{
    QStringList names;
    for (const QString& file : files)
        names << QFileInfo(file).fileName();
    return names.join(QCoreApplication::translate("WorksheetWindow", " と "));
}

} // namespace

void WorksheetWindow::fail(const QString& what, const std::string& why)
{
    const QString reason = qText(translatedMessage(why));
    // The status line says it too, and goes on saying it once the box is closed.
    announce(what + QLatin1Char('\n') + reason);
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), what, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("Failure"));
    box->setInformativeText(reason);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QString WorksheetWindow::dialogFolder() const
{
    // A folder that is not there would start the dialog in the one above, its name typed in.
    if (!saveFolder_.isEmpty() && QFileInfo(saveFolder_).isDir())
        return saveFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QPushButton* WorksheetWindow::makeClassButton(QWidget* parent)
{
    auto* classButton = new QPushButton(tr("クラス…"), parent);
    classButton->setObjectName(QStringLiteral("ClassWindowButton"));
    connect(classButton, &QPushButton::clicked, this, [this, classButton] {
        if (!classButton->menu())
            openClassWindow();
    });
    // Where the administrator names a school's server for this computer, the button offers its
    // class beside a folder; elsewhere it opens the folder's dialog as it always did. The
    // system's settings are read beside the window.
    QPointer<QPushButton> button(classButton);
    QThreadPool::globalInstance()->start([this, button] {
        QString refusal;
        const bool named = serverSetting(refusal).has_value();
        QMetaObject::invokeMethod(
            qApp,
            [this, button, named] {
                if (!named || !button)
                    return;
                auto* classMenu = new QMenu(button);
                classMenu->setObjectName(QStringLiteral("ClassMenu"));
                classMenu->addAction(tr("フォルダーから…"), this, &WorksheetWindow::openClassWindow)
                    ->setObjectName(QStringLiteral("ClassFromFolder"));
                classMenu->addAction(tr("がっこうの サーバーから"), this, &WorksheetWindow::openServerClassWindow)
                    ->setObjectName(QStringLiteral("ClassFromServer"));
                button->setMenu(classMenu);
            },
            Qt::QueuedConnection);
    });
    return classButton;
}

void WorksheetWindow::openClassWindow()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("クラスの フォルダーを えらぶ"), dialogFolder());
    if (folder.isEmpty())
        return;
    auto* window = new ClassWindow(folder, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void WorksheetWindow::openServerClassWindow()
{
    auto* window = new ClassWindow(ClassWindow::FromServer{}, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void WorksheetWindow::saveWithDialog()
{
    QFileDialog dialog(this, tr("PDFに保存"), dialogFolder(), QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The question before replacing comes once, for both files of the pair, after the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Named after the sheet, "100マス計算 6・7の段.pdf".
    dialog.selectFile(qText(sheetTitle(choice(), translatedWord)) + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The file's own folder: a whole path typed in the name field leaves the dialog where it was.
    const QString path = dialog.selectedFiles().constFirst();
    saveFolder_ = QFileInfo(path).absolutePath();
    saveAfterAsking(path);
}

bool WorksheetWindow::saveAfterAsking(const QString& path)
{
    QStringList existing;
    for (const QString& file : pairOf(path, choice().answers))
        if (QFileInfo::exists(file))
            existing << QFileInfo(file).fileName();
    if (!existing.isEmpty()) {
        QMessageBox question(QMessageBox::Question, windowTitle(),
                             tr("つぎのファイルはもうあります。置きかえますか？"),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setObjectName(QStringLiteral("ReplaceQuestion"));
        question.setInformativeText(existing.join(QLatin1Char('\n')));
        question.setDefaultButton(QMessageBox::No);
        question.button(QMessageBox::Yes)->setText(tr("置きかえる"));
        question.button(QMessageBox::No)->setText(tr("やめる"));
        if (question.exec() != QMessageBox::Yes)
            return false;
    }
    return savePdf(path);
}

bool WorksheetWindow::waitFor(const QString& what, const std::function<void()>& work)
{
    waitsCancelled = false;
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create(work));
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    bool cancelled = false;
    const auto cancel = connect(cancelButton_, &QPushButton::clicked, &loop, [this, &cancelled] {
        cancelled = true;
        waitsCancelled = true;
        cancelButton_->setEnabled(false);
    });
    announce(what);
    printButton_->setEnabled(false);
    saveButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    cancelButton_->show();
    thread->start();
    loop.exec();
    thread->wait();
    disconnect(cancel);
    cancelButton_->hide();
    printButton_->setEnabled(canMakeSheet());
    saveButton_->setEnabled(canMakeSheet());
    waitsCancelled = false;
    // What the window waited for is over: the line no longer says that it waits.
    announce(cancelled ? tr("やめました") : QString());
    return !cancelled;
}

bool WorksheetWindow::savePdf(const QString& path)
{
    // The PDFs are made here; writing them, which may wait for another program's lock on the
    // folder, goes on beside the window.
    std::string error;
    const std::unique_ptr<PdfOutput> pdfs = makeSheetPdfs(choice(), QFile::encodeName(path).toStdString(), error);
    bool written = false;
    if (pdfs && !waitFor(tr("保存しています…"), [&] { written = pdfs->commit(error); }))
        return false;
    if (!written) {
        fail(tr("PDFを保存できませんでした。"), error);
        return false;
    }
    announce(tr("保存しました：") + fileNames(pairOf(path, choice().answers)));
    return true;
}

void WorksheetWindow::runPrinterSetup()
{
    // The status line speaks of this print from now on, not of the jobs of an earlier one.
    jobs_.follow({});
    // The print service is asked beside the window, each question bounded in time.
    std::string error;
    PrintQueues queues;
    bool answers = false;
    if (!waitFor(tr("プリンターをしらべています…"), [&] { answers = askPrintQueues(queues, error); }))
        return;
    if (!answers) {
        fail(tr("印刷できませんでした。"), error);
        return;
    }
    if (queues.names.isEmpty()) {
        fail(tr("印刷できませんでした。"),
             QT_TRANSLATE_NOOP("velmora", "no printer is installed; save a PDF instead"));
        return;
    }
    // The sheet's paper, and both sides for the cards, are what the dialog offers first.
    const SheetChoice chosen = choice();
    printCanvas_.printer().setPageSize(QtPrintCanvas::pageOf(chosen.paper).pageSize());
    printCanvas_.printer().setDuplex(printsTwoSided(chosen) ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
    printCanvas_.printTwoSided(printsTwoSided(chosen));
    QPrintDialog dialog(&printCanvas_.printer(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printing to a file from the dialog writes the PDFs as saving does.
    if (printCanvas_.printer().outputFormat() == QPrinter::PdfFormat) {
        saveAfterAsking(printCanvas_.printer().outputFileName());
        return;
    }
    printCanvas_.keepMinimumMargins();
    printOn(printCanvas_);
}

bool WorksheetWindow::printOn(QtPrintCanvas& canvas)
{
    // The status line speaks of this print from now on, not of the jobs of an earlier one.
    jobs_.follow({});
    const SheetChoice chosen = choice();
    const QString title = qText(sheetTitle(chosen, translatedWord));
    canvas.nameJobs({title, title + tr(" こたえ")});
    // The copies asked for are the sheet's; the answer sheet prints once.
    std::string error;
    canvas.forgetPrintJobs();
    // The sheets are laid out here; sending them and watching the jobs goes on beside the window.
    canvas.holdJobs(true);
    const bool made = makeSheets(chosen, canvas, error);
    canvas.holdJobs(false);
    if (!made) {
        fail(tr("印刷できませんでした。"), error);
        return false;
    }
    bool sent = false;
    const bool waited = waitFor(tr("プリンターに送っています…"), [&] { sent = canvas.sendHeldJobs(); });
    if (!sent && waited) {
        fail(tr("印刷できませんでした。"), canvas.errorMessage());
        return false;
    }
    // Sent is not printed: the queue, the job and whether it waits.
    QStringList jobs;
    for (const std::string& line : describeJobs(canvas.printJobs()))
        jobs << qText(line);
    if (!canvas.oneSidedNote().empty())
        jobs << qText(canvas.oneSidedNote());
    // Given up half-way: what was sent, and that the rest was not.
    if (!waited)
        jobs << tr("やめました");
    announce(jobs.join(QStringLiteral("\n")));
    jobs_.follow(canvas.printJobs());
    return sent;
}
