// SPDX-License-Identifier: MIT
#include "drillwindow/KenteiWindow.h"

#include "qtsupport/BesideTheWindow.h"
#include "drillwindow/ChildRecord.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "worksheets/qt/KenteiCardPdf.h"
#include "output/PrintService.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Lays out the card on the left and the choice of the next check with the buttons on the right.
// The window runs no check itself: 「はじめる」 only emits startAsked with the choice. It holds the
// record by reference, so the record must outlive it. The last call draws the card from what the
// record has so far, and childRecordRead draws it again when more has been read.
KenteiWindow::KenteiWindow(ChildRecord& record, QWidget* parent) : QDialog(parent), record_(record)
{
    setObjectName(QStringLiteral("KenteiWindow"));
    resize(760, 560);
    auto* row = new QHBoxLayout(this);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("KenteiCard"));
    picture_->setAlignment(Qt::AlignCenter);
    // An explicit minimum also lets the label shrink again: without it the layout would take the
    // size of the current pixmap as the least, and the window could grow but not be made smaller.
    picture_->setMinimumSize(200, 280);
    row->addWidget(picture_, 1);

    auto* column = new QVBoxLayout;
    auto* form = new QFormLayout;
    table_ = new QComboBox(this);
    table_->setObjectName(QStringLiteral("KenteiTable"));
    // The table's number goes along as the item's data; startAsked reads it back and offerStep()
    // finds the item by it.
    for (int t = 1; t <= 9; ++t)
        table_->addItem(tableWord(t), t);
    form->addRow(tr("段"), table_);
    auto* steps = new QWidget(this);
    auto* stepColumn = new QVBoxLayout(steps);
    stepColumn->setContentsMargins(0, 0, 0, 0);
    steps_ = new QButtonGroup(this);
    for (KenteiStep step : KenteiStepsInOrder) {
        auto* item = new QRadioButton(translatedText(kenteiStepCaption(step)), steps);
        item->setObjectName(QStringLiteral("KenteiStep_") + QString::fromLatin1(kenteiStepKey(step)));
        // The step's enum value is its button's id, so checkedId() can be cast back to a
        // KenteiStep.
        steps_->addButton(item, static_cast<int>(step));
        stepColumn->addWidget(item);
    }
    // Needs a step of value 0 among KenteiStepsInOrder; button() returns null for an id it doesn't
    // know.
    steps_->button(0)->setChecked(true);
    form->addRow(tr("ステップ"), steps);
    seconds_ = new QSpinBox(this);
    seconds_->setObjectName(QStringLiteral("KenteiSeconds"));
    // The range is set before the value, since setValue() clamps to the range in force.
    seconds_->setRange(KenteiSecondsLeast, KenteiSecondsMost);
    seconds_->setValue(KenteiSecondsDefault);
    seconds_->setSuffix(tr(" びょう"));
    form->addRow(tr("１もんの じかん"), seconds_);
    column->addLayout(form);

    auto* start = new QPushButton(tr("はじめる"), this);
    start->setObjectName(QStringLiteral("KenteiStart"));
    start->setDefault(true);
    column->addWidget(start);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("KenteiStatus"));
    status_->setWordWrap(true);
    status_->setAccessibleName(tr("けっか"));
    column->addWidget(status_);
    column->addStretch();
    auto* save = new QPushButton(tr("PDFにほぞん…"), this);
    save->setObjectName(QStringLiteral("KenteiSave"));
    auto* print = new QPushButton(tr("いんさつ"), this);
    print->setObjectName(QStringLiteral("KenteiPrint"));
    auto* close = new QPushButton(tr("とじる"), this);
    for (QPushButton* button : {save, print, close})
        column->addWidget(button);
    row->addLayout(column);

    connect(start, &QPushButton::clicked, this, [this] {
        emit startAsked(table_->currentData().toInt(), static_cast<KenteiStep>(steps_->checkedId()), seconds_->value());
    });
    connect(save, &QPushButton::clicked, this, &KenteiWindow::askWhereToSave);
    connect(print, &QPushButton::clicked, this, &KenteiWindow::printCard);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The はなまる are read on the record's thread: the card shows them as they come.
    connect(&record_, &ChildRecord::childRecordRead, this, &KenteiWindow::showStamps);
    showCard();
}

KenteiCardData KenteiWindow::cardData() const { return card_; }

// The table must be 1 to 9, the items the combo box has, and the step one of those with a button.
void KenteiWindow::offerStep(std::int32_t table, KenteiStep step)
{
    table_->setCurrentIndex(table_->findData(table));
    steps_->button(static_cast<int>(step))->setChecked(true);
    // Found by its object name, so the name given in the constructor has to stay the same.
    findChild<QPushButton*>(QStringLiteral("KenteiStart"))->setFocus();
}

void KenteiWindow::showCard(const QString& verdict)
{
    status_->setText(verdict);
    // Changing the label's text is followed by an accessibility event for a verdict only; an empty
    // one clears the line without a word.
    if (!verdict.isEmpty()) {
        QAccessibleEvent changed(status_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    showStamps();
}

// Builds card_ from nothing each time, so no date of a child chosen earlier can stay on it, then
// draws it. Saving and printing use this same card_, and so give what is on the screen.
void KenteiWindow::showStamps()
{
    const QString& child = record_.child();
    setWindowTitle(tr("%1 の 九九けんてい").arg(child));
    card_ = KenteiCardData{};
    card_.childName = child.toStdString();
    QStringList stamped;
    // Without a named child the stamps are not asked for, and the card stays empty.
    if (!child.isEmpty()) {
        for (const KenteiStamp& stamp : record_.stamps()) {
            const std::string date = kenteiStampDate(stamp.passedOn);
            // Tables count from 1 and the array from 0: table 7 with the step of value 2 goes to
            // [6][2]. The index isn't checked, so a stamp's table must be 1 to 9.
            card_.stampDates[static_cast<std::size_t>(stamp.table - 1)][static_cast<std::size_t>(stamp.step)] = date;
            stamped << tableWord(stamp.table) + QLatin1Char(' ') + translatedText(kenteiStepCaption(stamp.step)) +
                           QLatin1Char(' ') + QString::fromStdString(date);
        }
    }
    // What the card shows, for a screen reader: each はなまる with its date.
    picture_->setAccessibleName(tr("けんていカード"));
    picture_->setAccessibleDescription(stamped.isEmpty() ? tr("はなまるは まだ ありません")
                                                         : tr("はなまる：%1").arg(stamped.join(QStringLiteral("、"))));
    showPicture();
}

void KenteiWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    showPicture();
}

// The card as large as its room lets it be, A4's shape kept.
void KenteiWindow::showPicture()
{
    const double ratio = devicePixelRatioF();
    // The height divided by 1.4142 is the width an A4 sheet of that height has: a label of 400×500
    // gives min(400, 353) = 353.
    const int width = std::min(picture_->width(), static_cast<int>(picture_->height() / 1.4142));
    if (width <= 0)
        return;
    // Drawn in the screen's own pixels to stay sharp: 353 at a ratio of 2 is an image 706 wide,
    // and setting the ratio on it makes it show at 353 again.
    QImage image = kenteiCardImage(card_, static_cast<int>(width * ratio));
    image.setDevicePixelRatio(ratio);
    picture_->setPixmap(QPixmap::fromImage(image));
}

void KenteiWindow::askWhereToSave()
{
    // A slash in the child's name would be taken for a folder; only the file name is changed, not
    // the path to the home folder.
    const QString proposed = QDir::home().filePath(tr("九九けんてい-%1.pdf").arg(record_.child()).replace(QLatin1Char('/'), QLatin1Char('_')));
    const QString path = QFileDialog::getSaveFileName(this, tr("けんていカードを ほぞん"), proposed, tr("PDF (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        saveCard(path);
}

bool KenteiWindow::saveCard(const QString& path)
{
    std::string error;
    bool written = false;
    // A copy, so that showStamps() rebuilding card_ in the meantime could not change the card
    // being written.
    const KenteiCardData card = card_;
    const std::string target = QFile::encodeName(path).toStdString();
    status_->setText(tr("ほぞんしています…"));
    // The lambda writes to locals by reference and the result is read on the next line, so this
    // relies on the call returning only once the work is done.
    runBesideTheWindow([&] { written = writeKenteiCardPdf(card, target, error); });
    status_->setText(written ? tr("ほぞんしました：%1").arg(QFileInfo(path).fileName())
                             : tr("ほぞんできませんでした：%1").arg(qText(error)));
    return written;
}

// Makes the PDF, asks for the printers, then sends it to the default one. A failure at any of
// these steps ends in the status line with the reason held in error.
void KenteiWindow::printCard()
{
    std::string error;
    const QByteArray pdf = kenteiCardPdf(card_, error);
    if (pdf.isEmpty()) {
        status_->setText(tr("いんさつできませんでした：%1").arg(qText(error)));
        return;
    }
    status_->setText(tr("プリンターに送っています…"));
    PrintQueues queues;
    PrintJob job;
    bool asked = false;
    bool sent = false;
    // Read before the work begins, so that the lambda touches no widget.
    const QString title = windowTitle();
    runBesideTheWindow([&] {
        asked = askPrintQueues(queues, error);
        // Without a default printer nothing is sent and sent stays false.
        if (asked && !queues.defaultName.isEmpty())
            sent = printPdf(queues.defaultName, pdf, title, 1, false, job, error);
    });
    // The question itself succeeded here, so the reason is set by hand; it is only marked for
    // translation, and translatedText() below looks it up.
    if (asked && queues.defaultName.isEmpty())
        error = QT_TRANSLATE_NOOP("velmora", "no printer is installed; save a PDF instead");
    if (!sent) {
        status_->setText(tr("いんさつできませんでした：%1").arg(translatedText(error.c_str())));
        return;
    }
    QStringList lines;
    for (const std::string& line : describeJobs({job}))
        lines << qText(line);
    status_->setText(lines.join(QLatin1Char('\n')));
}

QString kenteiVerdict(std::int32_t table, KenteiStep step, std::int32_t secondsPerProblem, const std::vector<RecordedAnswer>& answers)
{
    const QString which = tableWord(table) + QLatin1Char(' ') + translatedText(kenteiStepCaption(step));
    // This alone decides whether the check is passed; the lists below only explain a failure.
    if (kenteiPassed(table, step, answers, secondsPerProblem))
        return KenteiWindow::tr("%1：ごうかく！ はなまる！").arg(which);
    QStringList missed, slow;
    // An answer goes into one list at most: one that was both missed and slow counts as missed.
    // The limit itself is still in time: at 5 seconds, 5000 ms is not slow and 5001 ms is.
    for (const RecordedAnswer& a : answers) {
        const QString fact = QStringLiteral("%1×%2").arg(a.factor).arg(a.multiplier);
        if (!a.firstTry)
            missed << fact;
        else if (a.milliseconds > secondsPerProblem * 1000)
            slow << fact;
    }
    // With both lists empty this line is the whole verdict.
    QString line = KenteiWindow::tr("%1：もういちど！").arg(which);
    if (!missed.isEmpty())
        line += QLatin1Char('\n') + KenteiWindow::tr("１回で できなかった：%1").arg(missed.join(QStringLiteral("、")));
    if (!slow.isEmpty())
        line += QLatin1Char('\n') + KenteiWindow::tr("%1びょうより かかった：%2").arg(secondsPerProblem).arg(slow.join(QStringLiteral("、")));
    return line;
}
