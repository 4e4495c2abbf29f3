// SPDX-License-Identifier: MIT
#include "drillwindow/FactMapWindow.h"

#include "drillwindow/BesideTheWindow.h"
#include "drillwindow/ChildRecord.h"
#include "drillwindow/ReadingAloud.h"
#include "records/RecordCsv.h"
#include "output/SafeBytes.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace {

QColor colourOf(FactState state) { return QColor::fromRgb(factStateRow(state).colour); }

QString factText(int factor, int multiplier) { return QStringLiteral("%1×%2").arg(factor).arg(multiplier); }

} // namespace

FactMapWindow::FactMapWindow(ChildRecord& record, QWidget* parent) : QDialog(parent), record_(record)
{
    setObjectName(QStringLiteral("FactMapWindow"));
    resize(640, 560);
    auto* column = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("FactMapTitle"));
    column->addWidget(title_);

    grid_ = new QTableWidget(9, 9, this);
    grid_->setObjectName(QStringLiteral("FactMap"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->horizontalHeader()->setMinimumSectionSize(8);
    grid_->verticalHeader()->setMinimumSectionSize(8);
    for (int t = 1; t <= 9; ++t) {
        grid_->setHorizontalHeaderItem(t - 1, new QTableWidgetItem(QStringLiteral("×%1").arg(t)));
        grid_->setVerticalHeaderItem(t - 1, new QTableWidgetItem(tableWord(t)));
        for (int m = 1; m <= 9; ++m) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setForeground(Qt::black);
            grid_->setItem(t - 1, m - 1, cell);
        }
    }
    column->addWidget(grid_, 1);
    grid_->viewport()->installEventFilter(this);

    auto* legend = new QHBoxLayout;
    for (const FactStateRow& look : FactStates) {
        auto* chip = new QLabel(translatedText(look.word), this);
        chip->setAlignment(Qt::AlignCenter);
        chip->setAutoFillBackground(true);
        QPalette palette = chip->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(look.colour));
        palette.setColor(QPalette::WindowText, Qt::black);
        chip->setPalette(palette);
        chip->setMargin(4);
        legend->addWidget(chip);
    }
    column->addLayout(legend);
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
    csv_ = new QPushButton(tr("きろくを書き出す…"), this);
    csv_->setObjectName(QStringLiteral("WriteRecordButton"));
    auto* rename = new QPushButton(tr("なまえをかえる…"), this);
    rename->setObjectName(QStringLiteral("RenameChildButton"));
    auto* remove = new QPushButton(tr("なまえをけす…"), this);
    remove->setObjectName(QStringLiteral("RemoveChildButton"));
    auto* close = new QPushButton(tr("とじる"), this);
    close->setObjectName(QStringLiteral("CloseMapButton"));
    close->setDefault(true);
    for (QPushButton* button : {csv_, rename, remove, close})
        buttons->addWidget(button);
    column->addLayout(buttons);
    connect(csv_, &QPushButton::clicked, this, &FactMapWindow::writeCsv);
    connect(rename, &QPushButton::clicked, this, &FactMapWindow::renameChild);
    connect(remove, &QPushButton::clicked, this, &FactMapWindow::removeChild);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The map is read on the record's thread: it shows what was read last, then what comes.
    connect(&record_, &ChildRecord::childRecordRead, this, &FactMapWindow::showRecord);
    showRecord();
}

void FactMapWindow::showRecord()
{
    const QString& child = record_.child();
    setWindowTitle(tr("%1 の 九九マップ").arg(child));
    title_->setText(tr("%1 の 九九マップ").arg(child));
    const std::array<FactState, FactCount> map = record_.map();
    for (int t = 1; t <= 9; ++t) {
        for (int m = 1; m <= 9; ++m) {
            const FactState state = map[static_cast<std::size_t>(factIndex(t, m))];
            const QString word = translatedText(factStateWord(state));
            QTableWidgetItem* cell = grid_->item(t - 1, m - 1);
            cell->setText(factText(t, m) + QLatin1Char('\n') + word);
            cell->setBackground(colourOf(state));
            // The fact's reading, in a Japanese window, in the tip and for a screen reader:
            // 「7×8 しちはごじゅうろく にがて」.
            const QString reading = ReadingAloud::readingOf(t, m).remove(QLatin1Char(' '));
            const QString read = factText(t, m) + QLatin1Char(' ') + (reading.isEmpty() ? QString() : reading + QLatin1Char(' ')) + word;
            cell->setData(Qt::AccessibleTextRole, read);
            cell->setToolTip(reading.isEmpty() ? QString() : read);
        }
    }
}

bool FactMapWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_->viewport() && event->type() == QEvent::Resize)
        fitText();
    return QDialog::eventFilter(watched, event);
}

// The largest text whose two lines (the fact and the longest state word) fit every cell.
void FactMapWindow::fitText()
{
    const int height = grid_->viewport()->height() / 9;
    const int width = grid_->viewport()->width() / 9 - 6;
    QString widest = QStringLiteral("9×9");
    for (const FactStateRow& look : FactStates) {
        const QString word = translatedText(look.word);
        if (word.size() > widest.size())
            widest = word;
    }
    QFont font = grid_->font();
    int pixels = std::max(8, height * 2 / 5);
    for (; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(widest) <= width && 2 * metrics.height() <= height)
            break;
    }
    font.setPixelSize(pixels);
    for (int t = 0; t < 9; ++t)
        for (int m = 0; m < 9; ++m)
            grid_->item(t, m)->setFont(font);
}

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
    const QString child = record_.child();
    const qint64 answers = record_.answerCount();
    const auto asked = QMessageBox::question(
        this, tr("なまえをけす"),
        tr("「%1」と その きろく（こたえ %2こ、九九マップ、けんていの はなまる）を ぜんぶ けします。もとには もどせません。けしますか？")
            .arg(child)
            .arg(answers),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (asked != QMessageBox::Yes)
        return;
    QString error;
    if (!record_.removeChild(error)) {
        status_->setText(error);
        return;
    }
    emit namesChanged();
    close();
}

void FactMapWindow::writeCsv()
{
    const QString proposed = QDir::home().filePath(QString::fromStdString(recordCsvFileName(record_.child().toStdString(), translatedWord)));
    const QString path = QFileDialog::getSaveFileName(this, tr("きろくを書き出す"), proposed, tr("CSV (*.csv)"));
    if (!path.isEmpty())
        writeRecord(path);
}

bool FactMapWindow::writeRecord(const QString& path)
{
    const QString child = record_.child();
    const std::string target = QFile::encodeName(path).toStdString();
    std::string error;
    bool written = false;
    status_->setText(tr("書き出しています…"));
    // Two years of answers take a while: the record is read on its own thread and written out
    // beside the window, and a bar shows once it takes more than a moment.
    QProgressDialog progress(tr("きろくを書き出しています…"), QString(), 0, 0, this);
    progress.setObjectName(QStringLiteral("WriteRecordProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    const std::vector<RecordedAnswer> answers = record_.answers();
    runBesideTheWindow([&] {
        const std::string csv = recordCsv(child.toStdString(), answers, translatedWord);
        written = writeBytesSafely(target, QByteArray::fromStdString(csv), error);
    });
    progress.reset();
    status_->setText(written ? tr("書き出しました：%1").arg(QFileInfo(path).fileName())
                             : tr("書き出せませんでした：%1").arg(qText(error)));
    return written;
}
