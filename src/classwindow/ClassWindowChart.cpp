// SPDX-License-Identifier: MIT
// The 九九検定表 of the class window on paper: a PDF file, or a job for a printer.
#include "classwindow/ClassWindow.h"

#include "classwindow/ClassReading.h"
#include "output/PrintService.h"
#include "qtsupport/BesideTheWindow.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QStandardPaths>

// Puts the class last read on paper as the 九九検定表, by two routes that share kenteiChartOf and
// chosenPaper: saving asks for a path and writes a file, printing makes the PDF in memory, picks a
// queue and sends it. Slow steps go through runBesideTheWindow. Their work fills local variables
// by reference, which are read straight afterwards, so that call has to last until the work is
// done. How it went is told on status_.
void ClassWindow::askWhereToSave()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A class name can hold a slash, as when the root folder was read; in a file name it would
    // point into another folder. "/" gives "九九検定表-_.pdf".
    const QString name = tr("九九検定表-%1.pdf").arg(className_).replace(QLatin1Char('/'), QLatin1Char('_'));
    // A documents folder that is not there would start the dialog somewhere else.
    const QString proposed = QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath()).filePath(name);
    const QString path = QFileDialog::getSaveFileName(this, tr("九九検定表を PDFに保存"), proposed, tr("PDF (*.pdf)"));
    if (!path.isEmpty())
        saveChart(path);
}

bool ClassWindow::saveChart(const QString& path)
{
    // Chart, paper and target are taken before the work starts, so the work itself touches no
    // widget.
    const KenteiChartData chart = kenteiChartOf(className_.toStdString(), classFolder().pupils);
    const ChartPaper paper = chosenPaper();
    const std::string target = QFile::encodeName(path).toStdString();
    std::string error;
    bool written = false;
    status_->setText(tr("ほぞんしています…"));
    runBesideTheWindow([&] { written = writeKenteiChartPdf(chart, paper, target, error); });
    status_->setText(written ? tr("ほぞんしました：%1").arg(QFileInfo(path).fileName())
                             : tr("ほぞんできませんでした：%1").arg(qText(translatedMessage(error))));
    return written;
}

void ClassWindow::printChart()
{
    std::string error;
    const QByteArray pdf = kenteiChartPdf(kenteiChartOf(className_.toStdString(), classFolder().pupils), chosenPaper(), error);
    // An empty array is how a failed PDF shows; the reason is then in error.
    if (pdf.isEmpty()) {
        status_->setText(tr("印刷できませんでした：%1").arg(qText(translatedMessage(error))));
        return;
    }
    status_->setText(tr("プリンターを さがしています…"));
    PrintQueues queues;
    bool asked = false;
    runBesideTheWindow([&] { asked = askPrintQueues(queues, error); });
    // Asking can succeed and still find no queue. That case gets its own text here, while a failed
    // ask keeps the one it put in error.
    if (asked && queues.names.isEmpty())
        error = QT_TRANSLATE_NOOP("velmora", "no printer is installed; save a PDF instead");
    if (!asked || queues.names.isEmpty()) {
        status_->setText(tr("印刷できませんでした：%1").arg(translatedText(error.c_str())));
        return;
    }
    // The default queue, or else the first, is used without a question when there is one queue,
    // and is the dialog's first choice when there are several.
    QString queue = queues.defaultName.isEmpty() ? queues.names.front() : queues.defaultName;
    if (queues.names.size() > 1) {
        bool ok = false;
        queue = QInputDialog::getItem(this, tr("印刷"), tr("プリンター："), queues.names, static_cast<int>(queues.names.indexOf(queue)), false, &ok);
        // Cancelling is no failure: the searching message is cleared and nothing is sent.
        if (!ok) {
            status_->clear();
            return;
        }
    }
    status_->setText(tr("プリンターに送っています…"));
    PrintJob job;
    bool sent = false;
    const QString title = windowTitle();
    runBesideTheWindow([&] { sent = printPdf(queue, pdf, title, 1, false, job, error); });
    if (!sent) {
        status_->setText(tr("印刷できませんでした：%1").arg(translatedText(error.c_str())));
        return;
    }
    QStringList lines;
    for (const std::string& line : describeJobs({job}))
        lines << qText(line);
    status_->setText(lines.join(QLatin1Char('\n')));
}
