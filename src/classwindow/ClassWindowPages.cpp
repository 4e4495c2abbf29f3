// SPDX-License-Identifier: MIT
// The class window's three pages and what each shows of the folder read.
#include "classwindow/ClassWindow.h"

#include "classwindow/ClassReading.h"
#include "mapgrid/MapGrid.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The pupils' table's columns.
enum class PupilColumn { Name,
                         Answers,
                         LastDay,
                         Weak,
                         Learnt,
                         Kentei,
                         Files };
struct PupilColumnRow {
    PupilColumn column;
    const char* caption;
};
// The rows stand in the enum's order, because the header takes its captions by position here while
// showPupils places cells by the enum's value. The captions are only marked for translation;
// makePupilsPage translates them when it builds the header.
constexpr PupilColumnRow PupilColumns[]{
    {PupilColumn::Name, QT_TRANSLATE_NOOP("ClassWindow", "なまえ")},
    {PupilColumn::Answers, QT_TRANSLATE_NOOP("ClassWindow", "こたえ")},
    {PupilColumn::LastDay, QT_TRANSLATE_NOOP("ClassWindow", "さいごに れんしゅうした日")},
    {PupilColumn::Weak, QT_TRANSLATE_NOOP("ClassWindow", "にがて")},
    {PupilColumn::Learnt, QT_TRANSLATE_NOOP("ClassWindow", "できた")},
    {PupilColumn::Kentei, QT_TRANSLATE_NOOP("ClassWindow", "けんてい")},
    {PupilColumn::Files, QT_TRANSLATE_NOOP("ClassWindow", "ファイル")},
};
constexpr int PupilColumnCount = static_cast<int>(std::size(PupilColumns));
static_assert(PupilColumns[PupilColumnCount - 1].column == PupilColumn::Files, "one row per column, in its order");

constexpr std::uint32_t NobodyWeak = 0xffffff;

// White for a fact no pupil has にがて, the map's にがて blue when every pupil has it, and between.
QColor shareColour(std::int32_t weak, std::int32_t pupils)
{
    // With no pupils the share is 0, so an empty class gives a white map instead of a division by
    // zero.
    const double share = pupils > 0 ? static_cast<double>(weak) / pupils : 0.0;
    const QColor from = QColor::fromRgb(NobodyWeak), to = factStateColour(FactState::Weak);
    // Moves one colour channel by the share; the 0.5 makes the cast round to the nearest whole
    // number. A channel going from 255 to 55 at a share of 0.25 gives 255 - 50 + 0.5 = 205.5, so
    // 205. The share has to lie between 0 and 1, or the channel leaves its range.
    const auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// Makes a cell that can be selected but not edited, since the flags leave out ItemIsEditable. It
// has no owner until setItem hands it to a table.
QTableWidgetItem* cellOf(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(alignment);
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return cell;
}

QString inPupils(std::int32_t count) { return ClassWindow::tr("%1人").arg(count); }

}  // namespace

QWidget* ClassWindow::makePupilsPage()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    pupils_ = new QTableWidget(0, PupilColumnCount, page);
    pupils_->setObjectName(QStringLiteral("PupilTable"));
    pupils_->setAccessibleName(tr("せいと"));
    pupils_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pupils_->setSelectionBehavior(QAbstractItemView::SelectRows);
    pupils_->setSelectionMode(QAbstractItemView::SingleSelection);
    pupils_->verticalHeader()->setVisible(false);
    QStringList captions;
    for (const PupilColumnRow& row : PupilColumns)
        captions << tr(row.caption);
    pupils_->setHorizontalHeaderLabels(captions);
    pupils_->horizontalHeader()->setStretchLastSection(true);
    // Enter and Return on the table come to ClassWindow::eventFilter, which opens the current
    // pupil's map just as the double-click below does.
    pupils_->installEventFilter(this);
    connect(pupils_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { showPupil(row); });
    column->addWidget(pupils_, 3);

    skippedHeading_ = new QLabel(tr("よめなかったファイル"), page);
    column->addWidget(skippedHeading_);
    skipped_ = new QListWidget(page);
    skipped_->setObjectName(QStringLiteral("SkippedFiles"));
    skipped_->setAccessibleName(tr("よめなかったファイル"));
    skippedHeading_->setBuddy(skipped_);
    column->addWidget(skipped_, 1);
    return page;
}

QWidget* ClassWindow::makeMapPage()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    classMap_ = new MapGrid(page);
    classMap_->setObjectName(QStringLiteral("ClassMap"));
    classMap_->setAccessibleName(tr("クラスマップ"));
    column->addWidget(classMap_, 1);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(tr("にがての人の わりあい："), page));
    // The first number is a count out of 4, which shareColour turns into the share: 1 of 4 is
    // 0.25, the 25% chip. Using the cells' own function keeps the legend's colours equal to the
    // map's.
    for (const auto& [share, word] : {std::pair{0, "0%"}, {1, "25%"}, {2, "50%"}, {3, "75%"}, {4, "100%"}})
        legend->addWidget(legendChip(QString::fromLatin1(word), shareColour(share, 4), page));
    column->addLayout(legend);
    auto* rule = new QLabel(tr("ますの数字は その九九が にがての人の数。ほかの人数は ますに マウスを のせると でます。"), page);
    rule->setWordWrap(true);
    column->addWidget(rule);
    return page;
}

QWidget* ClassWindow::makeChartPage()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    // 9 tables × 3 steps. showChart works out its columns as (t - 1) * KenteiSteps + step, so this
    // number and the order of the captions below have to match that formula.
    chart_ = new QTableWidget(0, 27, page);
    chart_->setObjectName(QStringLiteral("KenteiChart"));
    chart_->setAccessibleName(tr("九九検定表"));
    chart_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList captions;
    for (int t = 1; t <= 9; ++t)
        for (const KenteiStep step : KenteiStepsInOrder)
            captions << tableWord(t) + QLatin1Char('\n') + translatedText(kenteiStepCaption(step));
    chart_->setHorizontalHeaderLabels(captions);
    chart_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column->addWidget(chart_, 1);

    auto* buttons = new QHBoxLayout;
    auto* paperLabel = new QLabel(tr("かみ："), page);
    paper_ = new QComboBox(page);
    paper_->setObjectName(QStringLiteral("ChartPaper"));
    // Added in the order of ChartPapers, because chosenPaper uses the box's index as the index
    // into that array.
    for (const ChartPaperRow& row : ChartPapers)
        paper_->addItem(translatedText(row.caption));
    paperLabel->setBuddy(paper_);
    save_ = new QPushButton(tr("PDFに保存…"), page);
    save_->setObjectName(QStringLiteral("SaveChartButton"));
    print_ = new QPushButton(tr("印刷…"), page);
    print_->setObjectName(QStringLiteral("PrintChartButton"));
    buttons->addWidget(paperLabel);
    buttons->addWidget(paper_);
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(print_);
    column->addLayout(buttons);
    connect(save_, &QPushButton::clicked, this, &ClassWindow::askWhereToSave);
    connect(print_, &QPushButton::clicked, this, &ClassWindow::printChart);
    return page;
}

// Fills one row for each pupil, in the order of the result, which showPupil relies on when it
// turns a row back into a pupil; sorting the table would open the wrong map. setItem deletes the
// cell it replaces, so a second reading can write over the first.
void ClassWindow::showPupils()
{
    const std::vector<PupilSummary>& pupils = reading_->result().pupils;
    pupils_->setRowCount(static_cast<int>(pupils.size()));
    for (int row = 0; row < static_cast<int>(pupils.size()); ++row) {
        const PupilSummary& pupil = pupils[static_cast<std::size_t>(row)];
        const std::array<FactState, FactCount> map = factMap(pupil.latest);
        // Counts the facts of this pupil's map that are in one state; the にがて and できた columns both
        // come from the same map.
        const auto count = [&map](FactState state) { return static_cast<int>(std::count(map.begin(), map.end(), state)); };
        QStringList files;
        for (const std::string& file : pupil.files)
            files << QDir(folder_).relativeFilePath(QFile::decodeName(file.c_str()));
        // The time is in milliseconds since 1970 and is shown as a day in local time. Zero or less
        // counts as no answer and leaves the cell empty, where it would otherwise show a day
        // around the start of 1970.
        const QString lastDay = pupil.lastAnswer > 0
                                    ? QDateTime::fromMSecsSinceEpoch(pupil.lastAnswer).toString(QStringLiteral("yyyy-MM-dd"))
                                    : QString();
        pupils_->setItem(row, static_cast<int>(PupilColumn::Name), cellOf(qText(pupil.name), Qt::AlignLeft | Qt::AlignVCenter));
        pupils_->setItem(row, static_cast<int>(PupilColumn::Answers), cellOf(QString::number(pupil.answers)));
        pupils_->setItem(row, static_cast<int>(PupilColumn::LastDay), cellOf(lastDay));
        pupils_->setItem(row, static_cast<int>(PupilColumn::Weak), cellOf(QString::number(count(FactState::Weak))));
        pupils_->setItem(row, static_cast<int>(PupilColumn::Learnt), cellOf(QString::number(count(FactState::Learnt))));
        // Stamps earned out of all there are, 9 tables with KenteiSteps each: with 3 steps and 5
        // stamps the cell reads "5 / 27".
        pupils_->setItem(row, static_cast<int>(PupilColumn::Kentei),
                         cellOf(QStringLiteral("%1 / %2").arg(pupil.stamps.size()).arg(9 * KenteiSteps)));
        pupils_->setItem(row, static_cast<int>(PupilColumn::Files), cellOf(files.join(QStringLiteral(", ")), Qt::AlignLeft | Qt::AlignVCenter));
    }
    pupils_->resizeColumnsToContents();
    // Makes the first pupil current, so that Enter opens a map at once; the event filter ignores
    // the key while no row is current.
    if (!pupils.empty())
        pupils_->setCurrentCell(0, 0);
}

void ClassWindow::showSkipped()
{
    // Unlike the table's cells, the list's entries are added and not replaced, so those of the
    // reading before have to go first.
    skipped_->clear();
    for (const SkippedFile& file : reading_->result().skipped) {
        const QString name = QDir(folder_).relativeFilePath(QFile::decodeName(file.file.c_str()));
        const QString reason = qText(translatedMessage(file.reason));
        // The line is named only when it is above 0; otherwise the entry has just the file and the
        // reason.
        skipped_->addItem(file.line > 0 ? tr("%1（%2行め）：%3").arg(name).arg(file.line).arg(reason) : tr("%1：%2").arg(name, reason));
    }
    skippedHeading_->setText(tr("よめなかったファイル：%1").arg(reading_->result().skipped.size()));
}

// Counts the pupils by state for each fact and rewrites all 81 cells, so nothing of an earlier
// reading stays on the map. With an empty class the cells show 0 on white.
void ClassWindow::showClassMap()
{
    const std::vector<PupilSummary>& pupils = reading_->result().pupils;
    const ClassMap counts = classMapOf(pupils);
    const auto everyone = static_cast<std::int32_t>(pupils.size());
    // The class size stands for the longest number a cell may show, with two digits as the least:
    // 7 pupils give "10", 32 give "32" and 120 give "120".
    classMap_->setWidestSecondLine(QString::number(std::max(everyone, 10)));
    for (int t = 1; t <= 9; ++t) {
        for (int m = 1; m <= 9; ++m) {
            const auto& fact = counts[static_cast<std::size_t>(factIndex(t, m))];
            // The state's own value is the index into the fact's counts, so the enum and the
            // layout of ClassMap have to agree.
            const auto in = [&fact](FactState state) { return fact[static_cast<std::size_t>(state)]; };
            const std::int32_t weak = in(FactState::Weak);
            const QString weakWord = translatedText(factStateWord(FactState::Weak));
            // The cell shows a bare number, so this text spells it out: the fact, the word for にがて
            // and how many pupils.
            const QString read = factText(t, m) + QLatin1Char(' ') + weakWord + QLatin1Char(' ') + inPupils(weak);
            QStringList tip;
            // The tool tip has a line for each row of FactStates, にがて included if it is listed
            // there, in that array's order.
            for (const FactStateRow& look : FactStates)
                tip << translatedText(look.word) + QLatin1Char(' ') + inPupils(in(look.state));
            classMap_->setCell(t, m, QString::number(weak), shareColour(weak, everyone), read,
                               factText(t, m) + QLatin1Char('\n') + tip.join(QLatin1Char('\n')));
        }
    }
}

// Builds its data with kenteiChartOf, as saving and printing do, so the screen and the paper show
// the same pupils and dates. Names go into the vertical header, which leaves the columns to the
// steps alone.
void ClassWindow::showChart()
{
    const KenteiChartData chart = kenteiChartOf(className_.toStdString(), reading_->result().pupils);
    chart_->setRowCount(static_cast<int>(chart.pupils.size()));
    for (int row = 0; row < static_cast<int>(chart.pupils.size()); ++row) {
        const KenteiChartPupil& pupil = chart.pupils[static_cast<std::size_t>(row)];
        chart_->setVerticalHeaderItem(row, new QTableWidgetItem(qText(pupil.name)));
        for (int t = 1; t <= 9; ++t)
            for (int step = 0; step < KenteiSteps; ++step) {
                // Tables count from 1 but the dates from 0, hence t - 1. An empty date is a step
                // not passed yet: its cell stays blank and is read out as まだ.
                const std::string& date = pupil.dates[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(step)];
                QTableWidgetItem* cell = cellOf(qText(date), Qt::AlignCenter);
                // A screen reader hears whose step it is: 「はなこ 3の段 上がり 12/15」.
                cell->setData(Qt::AccessibleTextRole, QStringList{qText(pupil.name), tableWord(t),
                                                                  translatedText(kenteiStepCaption(KenteiStepsInOrder[step])),
                                                                  date.empty() ? tr("まだ") : qText(date)}
                                                          .join(QLatin1Char(' ')));
                // With 3 steps to a table, the second step (step 1) of the 3の段 lands in column (3
                // - 1) * 3 + 1 = 7, the eighth.
                chart_->setItem(row, (t - 1) * KenteiSteps + step, cell);
            }
    }
}

// currentIndex is -1 when nothing is chosen; the first paper is taken then, so the index never
// falls below the array.
ChartPaper ClassWindow::chosenPaper() const { return ChartPapers[static_cast<std::size_t>(std::max(0, paper_->currentIndex()))].paper; }
