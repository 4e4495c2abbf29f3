// SPDX-License-Identifier: MIT
// The worksheet window's printing and saving, and how it says that one failed.
#include "sheetwindow/WorksheetWindow.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "worksheets/qt/PrintService.h"
#include "worksheets/qt/SheetPdfs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>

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
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), what, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("Failure"));
    box->setInformativeText(qText(translatedMessage(why)));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void WorksheetWindow::saveWithDialog()
{
    QFileDialog dialog(this, tr("PDFに保存"), saveFolder_, QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The question before replacing comes once, for both files of the pair, after the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Named after the sheet, "100マス計算 6・7の段.pdf".
    dialog.selectFile(qText(sheetTitle(choice(), translatedWord)) + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveFolder_ = dialog.directory().absolutePath();
    saveAfterAsking(dialog.selectedFiles().constFirst());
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

bool WorksheetWindow::savePdf(const QString& path)
{
    std::string error;
    if (!writeSheetPdfs(choice(), QFile::encodeName(path).toStdString(), error)) {
        fail(tr("PDFを保存できませんでした。"), error);
        return false;
    }
    announce(tr("保存しました：") + fileNames(pairOf(path, choice().answers)));
    return true;
}

void WorksheetWindow::runPrinterSetup()
{
    std::string error;
    if (!printServiceAnswers(error)) {
        fail(tr("印刷できませんでした。"), error);
        return;
    }
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        fail(tr("印刷できませんでした。"),
             QT_TRANSLATE_NOOP("velmora", "no printer is installed; save a PDF instead"));
        return;
    }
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
    const SheetChoice chosen = choice();
    const QString title = qText(sheetTitle(chosen, translatedWord));
    canvas.nameJobs({title, title + tr(" こたえ")});
    // The copies asked for are the sheet's; the answer sheet prints once.
    std::string error;
    canvas.forgetPrintJobs();
    if (!makeSheets(chosen, canvas, error)) {
        fail(tr("印刷できませんでした。"), error);
        return false;
    }
    // Sent is not printed: the queue, the job and whether it waits.
    QStringList jobs;
    for (const std::string& line : describeJobs(canvas.printJobs()))
        jobs << qText(line);
    announce(jobs.join(QStringLiteral("\n")));
    return true;
}
