// SPDX-License-Identifier: MIT
#include "worksheets/qt/SheetPdfs.h"

#include "output/PdfOutput.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include <QString>

namespace {

// Points the canvas at PDF files for the sheet and, when asked, its answer sheet.
bool setUpPdfs(const SheetChoice& choice, const std::string& target, QtPrintCanvas& canvas, PdfOutput& pdfs,
               std::string& error)
{
    QList<QIODevice*> files;
    // The order matters: the canvas paints its first job on the first device and its second on the
    // next.
    for (const std::string& file : {target, answerSheetPath(target)}) {
        QIODevice* pdf = pdfs.add(file, error);
        if (!pdf)
            return false;
        files << pdf;
        if (!choice.answers)
            break;
    }
    // The paper has to be set first, since printToPdf() works out its page from it at once.
    canvas.usePaper(choice.paper);
    canvas.printToPdf(files);
    return true;
}

} // namespace

bool writeSheetPdfs(const SheetChoice& choice, const std::string& target, std::string& error)
{
    QtPrintCanvas canvas;
    PdfOutput pdfs;
    // The && chain stops at the first failure, so commit() runs only after the sheets are made.
    return setUpPdfs(choice, target, canvas, pdfs, error) && makeSheets(choice, canvas, error) && pdfs.commit(error);
}

std::unique_ptr<PdfOutput> makeSheetPdfs(const SheetChoice& choice, const std::string& target, std::string& error)
{
    auto pdfs = std::make_unique<PdfOutput>();
    QtPrintCanvas canvas;
    if (!setUpPdfs(choice, target, canvas, *pdfs, error) || !makeSheets(choice, canvas, error))
        return nullptr;
    return pdfs;
}

std::string answerSheetPath(const std::string& output)
{
    // For a name under four characters, size() - 4 would wrap round and substr() would throw.
    const std::string suffix = output.size() >= 4 ? output.substr(output.size() - 4) : std::string();
    // The ending keeps its own case: "a.PDF" gives "a-answers.PDF", while "a.txt" gives
    // "a.txt-answers.pdf".
    if (QString::fromStdString(suffix).compare(QStringLiteral(".pdf"), Qt::CaseInsensitive) == 0)
        return output.substr(0, output.size() - 4) + "-answers" + suffix;
    return output + "-answers.pdf";
}
