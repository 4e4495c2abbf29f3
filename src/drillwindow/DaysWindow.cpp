// SPDX-License-Identifier: MIT
#include "drillwindow/DaysWindow.h"

#include "drillwindow/ChildRecord.h"
#include "drillwindow/DaysChart.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Fills a seven-column calendar and a chart from the days that a ChildRecord has read. The
// constructor builds both hidden, connects to the record's signals and asks for a first reading;
// daysRead then runs showDays, which fills the cells and hands the chart the same range of days.
// Each cell carries its facts as item roles, and the delegate paints from those roles and the
// column without asking the record. A role written in showDays and its reader in the delegate must
// therefore change together.
constexpr std::int32_t CalendarDays = CalendarWeeks * 7;

QColor stampColour() { return QColor(0xd8, 0x1e, 0x1e); }
QColor todayColour() { return QColor(0xe0, 0x70, 0x00); }
QColor sundayColour() { return QColor(0xc0, 0x30, 0x30); }
QColor saturdayColour() { return QColor(0x30, 0x50, 0xb0); }

// A はなまる as a teacher draws it on a page: a spiral in the middle and a ring of petals round
// it, in red, as large as `radius`.
void drawHanamaru(QPainter& painter, const QPointF& centre, qreal radius)
{
    constexpr double pi = std::numbers::pi;
    QPainterPath spiral;
    constexpr int spiralSteps = 90;
    for (int t = 0; t <= spiralSteps; ++t) {
        // Two and a half turns while the radius grows evenly from 0.06 to 0.50 of the whole: at t
        // = 36 one turn is done and r is 0.236 of `radius`.
        const double angle = 2.5 * 2 * pi * t / spiralSteps;
        const double r = radius * (0.06 + 0.44 * t / spiralSteps);
        const QPointF p(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (t == 0)
            spiral.moveTo(p);
        else
            spiral.lineTo(p);
    }
    // Eight petals: the ring's radius swells and falls back eight times round.
    QPainterPath petals;
    constexpr int ringSteps = 240;
    for (int t = 0; t <= ringSteps; ++t) {
        const double angle = 2 * pi * t / ringSteps;
        // The absolute value gives sin(4 * angle) eight humps a turn, between 0.74 and 1.00 of
        // `radius`, well outside the spiral's 0.50. With 240 steps a petal takes 30, so each notch
        // falls exactly on a point and stays sharp.
        const double r = radius * (0.74 + 0.26 * std::abs(std::sin(4 * angle)));
        const QPointF p(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (t == 0)
            petals.moveTo(p);
        else
            petals.lineTo(p);
    }
    // Without this the paths would be filled with whatever brush the painter holds.
    painter.setBrush(Qt::NoBrush);
    // Half the stroke lies outside the path, so the figure reaches a little past `radius`: at 40
    // the pen is 3.6 wide and the petals' tips end at 41.8.
    painter.setPen(QPen(stampColour(), std::max<qreal>(1.5, radius * 0.09), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(spiral);
    painter.drawPath(petals);
}

// A calendar cell: the day's number at the top left (Sundays red, Saturdays blue, the days still
// to come grey), a はなまる on a day of practice, today outlined.
class DayCellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class's paint is not called, so whatever a cell is to show, the focus mark
    // included, has to be drawn here.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The view paints its cells with one painter; pen, font and brush must not leak into the
        // next cell.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF cell = QRectF(option.rect).adjusted(1, 1, -1, -1);
        const bool today = index.data(DaysWindow::TodayRole).toBool();
        const bool toCome = index.data(DaysWindow::DayRole).toInt() > todayOf(index);
        painter->fillRect(cell, toCome ? QColor(0xf2, 0xf2, 0xf2) : QColor(Qt::white));

        QFont font = option.font;
        // Sized by the shorter side, so the number fits narrow and flat cells alike: 80 by 60
        // gives 14 pixels, and 9 is the least.
        font.setPixelSize(std::max(9, static_cast<int>(std::min(cell.height(), cell.width()) * 0.24)));
        painter->setFont(font);
        const int column = index.column();
        // A day to come is tested first, so a coming Sunday is grey and not red.
        const QColor pen = toCome        ? QColor(0xa0, 0xa0, 0xa0)
                           : column == 0 ? sundayColour()
                           : column == 6 ? saturdayColour()
                                         : QColor(Qt::black);
        painter->setPen(pen);
        const qreal pad = font.pixelSize() * 0.3;
        painter->drawText(cell.adjusted(pad, pad * 0.5, -pad, -pad), Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());

        if (index.data(DaysWindow::PractisedRole).toBool()) {
            // The number's height is taken off before the size is chosen, and the centre moves
            // down to clear it. A 90 by 60 cell with a 14-pixel font gives a radius of 18.4,
            // centred 4.9 below the middle.
            const qreal radius = std::min(cell.width(), cell.height() - font.pixelSize()) * 0.4;
            drawHanamaru(*painter, QPointF(cell.center().x(), cell.center().y() + font.pixelSize() * 0.35), radius);
        }
        if (today) {
            const qreal width = std::max<qreal>(2.5, cell.height() * 0.05);
            painter->setPen(QPen(todayColour(), width));
            painter->setBrush(Qt::NoBrush);
            // A stroke straddles its rectangle, so moving in by half the width keeps the whole
            // outline inside the cell.
            painter->drawRect(cell.adjusted(width / 2, width / 2, -width / 2, -width / 2));
        }
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(cell.adjusted(3, 3, -3, -3));
        }
        painter->restore();
    }

private:
    // Today's day, from the cell that is outlined (the calendar's last week holds it).
    static int todayOf(const QModelIndex& index)
    {
        const QAbstractItemModel* model = index.model();
        for (int row = model->rowCount() - 1; row >= 0; --row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex at = model->index(row, column);
                if (at.data(DaysWindow::TodayRole).toBool())
                    return at.data(DaysWindow::DayRole).toInt();
            }
        // With no cell marked as today, no day can be greater than this, so none is greyed.
        return std::numeric_limits<int>::max();
    }
};

// Minutes as a child says them: 3ぷん, but 2ふん, 5ふん, 7ふん, 9ふん; a day of practice is a
// minute at the least.
QString minutesWord(std::int64_t milliseconds)
{
    // Rounds to the nearest minute, halves upwards: 89,999 ms gives 1 and 90,000 gives 2. Under
    // 30,000 the division gives 0, which is lifted to 1.
    const std::int64_t minutes = std::max<std::int64_t>(1, (milliseconds + 30000) / 60000);
    const std::int64_t last = minutes % 10;
    // The last digit alone decides, so 12 takes ふん as 2 does, and 10 and 20 take ぷん.
    const bool fun = last == 2 || last == 5 || last == 7 || last == 9;
    return (fun ? DaysWindow::tr("%1ふん") : DaysWindow::tr("%1ぷん")).arg(minutes);
}

// What a screen reader reads of a day: 「12月15日 れんしゅう 20もん 3ぷん」, 「12月14日 おやすみ」,
// today said as such, and a day still to come by its date alone.
QString dayReading(CalendarDay day, const PracticeDay* practised, CalendarDay today)
{
    // `practised` is null on a day without practice. Today can thus get both words, 「12月15日 きょう
    // おやすみ」, until the first practice is recorded.
    const CalendarDate date = calendarDate(day);
    QStringList words{DaysWindow::tr("%1月%2日").arg(date.month).arg(date.day)};
    if (day == today)
        words << DaysWindow::tr("きょう");
    if (practised)
        words << DaysWindow::tr("れんしゅう %1もん %2").arg(practised->answers).arg(minutesWord(practised->milliseconds));
    else if (day <= today)
        words << DaysWindow::tr("おやすみ");
    return words.join(QLatin1Char(' '));
}

}  // namespace

DaysWindow::DaysWindow(ChildRecord& record, QWidget* parent) : QDialog(parent), record_(record)
{
    setObjectName(QStringLiteral("DaysWindow"));
    resize(680, 780);
    auto* column = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("DaysTitle"));
    column->addWidget(title_);
    loading_ = new QLabel(tr("よんでいます…"), this);
    loading_->setObjectName(QStringLiteral("DaysLoading"));
    loading_->setAlignment(Qt::AlignCenter);
    column->addWidget(loading_, 1);

    calendar_ = new QTableWidget(CalendarWeeks, 7, this);
    calendar_->setObjectName(QStringLiteral("DaysCalendar"));
    calendar_->setAccessibleName(tr("がんばったひの カレンダー"));
    const std::array<QString, 7> weekdays{tr("日"), tr("月"), tr("火"), tr("水"), tr("木"), tr("金"), tr("土")};
    for (int d = 0; d < 7; ++d) {
        auto* head = new QTableWidgetItem(weekdays[static_cast<std::size_t>(d)]);
        if (d == 0 || d == 6)
            head->setForeground(d == 0 ? sundayColour() : saturdayColour());
        calendar_->setHorizontalHeaderItem(d, head);
    }
    calendar_->verticalHeader()->hide();
    calendar_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // With both headers stretched, the rows and columns share out the table's whole area, and the
    // delegate's measures follow the window's size.
    calendar_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    calendar_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    calendar_->setSelectionMode(QAbstractItemView::NoSelection);
    // A view does not own its delegate; the calendar as parent deletes it.
    calendar_->setItemDelegate(new DayCellPainter(calendar_));
    calendar_->setMinimumHeight(260);
    column->addWidget(calendar_, 3);

    chart_ = new DaysChart(this);
    column->addWidget(chart_, 2);

    auto* close = new QPushButton(tr("とじる"), this);
    close->setObjectName(QStringLiteral("CloseDaysButton"));
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    column->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    calendar_->hide();
    chart_->hide();
    // Connected before the first reading is asked for below, so its answer cannot be missed.
    connect(&record_, &ChildRecord::daysRead, this, &DaysWindow::showDays);
    // A drill kept meanwhile, or another child chosen, shows anew.
    connect(&record_, &ChildRecord::childRecordRead, this, [this] {
        // A hidden window is left as it is. Nothing in this class reads on being shown, so whoever
        // shows it again calls readDays first.
        if (isVisible())
            readDays();
    });
    readDays();
}

// isHidden looks at the calendar's own flag; isVisible would also be false whenever the dialog
// itself is not on the screen.
bool DaysWindow::hasDays() const { return !calendar_->isHidden(); }

// Only the titles are set here; the cells and the chart wait for showDays, which daysRead sets
// off.
void DaysWindow::readDays()
{
    const QString child = record_.child();
    setWindowTitle(tr("%1 の がんばったひ").arg(child));
    title_->setText(tr("%1 の がんばったひ").arg(child));
    record_.readDays();
}

void DaysWindow::showDays()
{
    // Taken once from the record, so that the outline, the spoken text and the chart agree on
    // which day is today.
    const CalendarDay today = record_.daysToday();
    const CalendarDay first = calendarStart(today);
    const std::vector<PracticeDay>& days = record_.days();
    auto practised = days.begin();
    for (std::int32_t i = 0; i < CalendarDays; ++i) {
        const CalendarDay day = first + i;
        // One walk through `days` serves the whole calendar, which needs them oldest first. With
        // practice on days 98, 101 and 103 and a calendar from 100, the first cell skips 98 and
        // finds no match, and the second matches 101.
        while (practised != days.end() && practised->day < day)
            ++practised;
        const PracticeDay* of = practised != days.end() && practised->day == day ? &*practised : nullptr;
        const CalendarDate date = calendarDate(day);
        // The month where it begins, and at the calendar's first day.
        const QString number = date.day == 1 || i == 0 ? tr("%1/%2").arg(date.month).arg(date.day) : QString::number(date.day);
        auto* cell = new QTableWidgetItem(number);
        cell->setData(PractisedRole, of != nullptr);
        cell->setData(TodayRole, day == today);
        cell->setData(DayRole, day);
        cell->setData(Qt::AccessibleTextRole, dayReading(day, of, today));
        cell->setToolTip(dayReading(day, of, today));
        // The table owns the new item and deletes the one it replaces, so showing anew leaks
        // nothing. Day i = 9 lands in row 1, column 2; `first` must be a Sunday for the columns to
        // match their headings.
        calendar_->setItem(i / 7, i % 7, cell);
    }
    // The same start and count as the cells, so slot i of the chart is the day of cell i.
    chart_->setDays(chartDays(days, first, CalendarDays, today));
    loading_->hide();
    calendar_->show();
    chart_->show();
}
