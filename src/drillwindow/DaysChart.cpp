// SPDX-License-Identifier: MIT
#include "drillwindow/DaysChart.h"

#include "mapgrid/MapGrid.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The picture's three colours: the bars a quiet blue, the first-try line green, and the できた
// line in the map's own colour of a learnt fact, deeper, to stand out as a thin line.
QColor minutesColour() { return QColor(0x9c, 0xc3, 0xe6); }
QColor shareColour() { return QColor(0x2e, 0x8b, 0x3e); }
// darker(150) divides the colour's brightness by one and a half.
QColor learntColour() { return factStateColour(FactState::Learnt).darker(150); }
// The 100マス line in the orange that frames the cell to fill.
QColor gridColour() { return QColor(0xe6, 0x7e, 0x00); }

// The top of the minutes' axis: ten minutes at the least, else the longest day up to a whole ten.
double minutesTop(const std::vector<ChartDay>& days)
{
    // A longest day of 23 minutes gives 30, and one of exactly 10 stays at 10. With no practice at
    // all the top is still 10, so the bars' heights never divide by zero.
    double most = 0;
    for (const ChartDay& d : days)
        most = std::max(most, d.minutes);
    return std::max(10.0, std::ceil(most / 10.0) * 10.0);
}

// The top of the 100マス times' axis: a minute at the least, else the slowest best up to a whole
// half minute.
double secondsTop(const std::vector<ChartDay>& days)
{
    // Days without a time count as 0. A slowest best of 95 seconds gives 120, one of 45 gives the
    // least, 60.
    double most = 0;
    for (const ChartDay& d : days)
        most = std::max(most, d.gridSeconds.value_or(0));
    return std::max(60.0, std::ceil(most / 30.0) * 30.0);
}

// A line through the days that have a value, with a dot (or a small square) at each.
void drawSeries(QPainter& painter, const std::vector<QPointF>& points, const QColor& colour, qreal width, bool squares)
{
    // The points hold only days with a value, so the line runs straight across the days between
    // them. The painter is left with no pen and the series' colour as its brush; whoever draws
    // next sets its own.
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // A single day makes no line and shows as its mark alone.
    if (points.size() > 1)
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.setBrush(colour);
    // Without an outline the marks keep the size worked out here: at a width of 2 a dot is 6
    // across and a square 5.2.
    painter.setPen(Qt::NoPen);
    for (const QPointF& p : points) {
        if (squares)
            painter.drawRect(QRectF(p.x() - width * 1.3, p.y() - width * 1.3, width * 2.6, width * 2.6));
        else
            painter.drawEllipse(p, width * 1.5, width * 1.5);
    }
}

}  // namespace

// Gives one ChartDay for each of count days from first, practised or not, so that a place in the
// list is a place on the axis. days must be in rising order, as both are walked through once, side
// by side; a count of zero or less gives an empty chart.
std::vector<ChartDay> chartDays(const std::vector<PracticeDay>& days, CalendarDay first, std::int32_t count, CalendarDay today)
{
    std::vector<ChartDay> chart;
    chart.reserve(static_cast<std::size_t>(std::max(0, count)));
    auto practised = days.begin();
    std::optional<std::int32_t> learnt;
    for (CalendarDay day = first; day < first + count; ++day) {
        ChartDay c;
        c.day = day;
        // Passes over practice from before the range. The day matched last is passed here too, on
        // the next turn of the loop.
        while (practised != days.end() && practised->day < day)
            ++practised;
        if (practised != days.end() && practised->day == day) {
            // 90000 milliseconds become 1.5 minutes.
            c.minutes = static_cast<double>(practised->milliseconds) / 60000.0;
            // A day without answers has no share at all, which is not the same as 0%. Of 45
            // answers, 36 right at the first try make 80; the 100.0 keeps the division from being
            // a whole-number one.
            if (practised->answers > 0)
                c.firstTryShare = 100.0 * practised->firstTries / practised->answers;
            learnt = practised->learnt;
            // A best of 0 means no run that day; 83500 milliseconds become 83.5 seconds.
            if (practised->gridBest > 0)
                c.gridSeconds = practised->gridBest / 1000.0;
        }
        // The count holds from one practised day to the next, so a day of rest repeats the last
        // one. Days still to come get none, and the line ends at today.
        if (day <= today)
            c.learnt = learnt;
        chart.push_back(c);
    }
    return chart;
}

DaysChart::DaysChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DaysChart"));
    setAccessibleName(tr("まいにちの れんしゅうの グラフ"));
    setMinimumHeight(180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Takes the days to draw, puts the lines into words for screen readers and asks for a repaint.
void DaysChart::setDays(std::vector<ChartDay> days)
{
    days_ = std::move(days);
    // What the lines show, for whoever cannot see them: each day of practice's share and count
    // (the calendar's cells read its answers and minutes).
    QStringList said;
    for (const ChartDay& d : days_) {
        // A day with neither a share nor a 100マス time has nothing to say and is left out.
        if (!d.firstTryShare && !d.gridSeconds)
            continue;
        const CalendarDate date = calendarDate(d.day);
        QString day = tr("%1月%2日").arg(date.month).arg(date.day);
        if (d.firstTryShare)
            day += QLatin1Char(' ') + tr("１回で せいかい %1% できた %2こ").arg(std::lround(*d.firstTryShare)).arg(d.learnt.value_or(0));
        if (d.gridSeconds)
            day += QLatin1Char(' ') + tr("100マス %1びょう").arg(std::lround(*d.gridSeconds));
        said << day;
    }
    setAccessibleDescription(said.join(tr("、")));
    update();
}

QSize DaysChart::sizeHint() const { return {640, 280}; }

// Draws from back to front: legend, grid and numbers, dates, bars, axes, then the lines on top.
// Each measure comes from the height of a line of text, so the chart grows with the font.
void DaysChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    const qreal pen = std::max<qreal>(1.5, line / 8);

    // The legend along the top.
    const QString minutesWord = tr("れんしゅうした じかん（ふん）");
    const QString shareWord = tr("１回で せいかい（%）");
    const QString learntWord = tr("できた（こ）");
    const QString gridWord = tr("100マス（びょう）");
    qreal x = line / 2;
    const qreal legendY = line * 0.2;
    // Draws one entry and moves x on to where the next begins, so the calls' order is the order on
    // screen. Kind 0 is a bar, 1 a line with dots, 2 a line with squares, matching how each series
    // is drawn below.
    const auto legendEntry = [&](const QString& word, const QColor& colour, int kind) {
        const QRectF swatch(x, legendY + line * 0.2, line * 1.4, line * 0.6);
        if (kind == 0) {
            painter.fillRect(swatch, colour);
        } else {
            const QPointF a(swatch.left(), swatch.center().y()), b(swatch.right(), swatch.center().y());
            drawSeries(painter, {a, b}, colour, pen, kind == 2);
        }
        x = swatch.right() + line * 0.3;
        // drawSeries leaves no pen behind, and without one the word would not show.
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x, legendY + metrics.ascent()), word);
        x += metrics.horizontalAdvance(word) + line;
    };
    legendEntry(minutesWord, minutesColour(), 0);
    legendEntry(shareWord, shareColour(), 1);
    legendEntry(learntWord, learntColour(), 2);
    legendEntry(gridWord, gridColour(), 1);

    // The plot, with room for the axes' numbers and names around it.
    const qreal left = metrics.horizontalAdvance(QStringLiteral("000")) + line;
    // The three scales on the right each get a column as wide as their longest expected number,
    // side by side from the plot outwards: share, learnt facts, 100マス times.
    const qreal shareColumn = metrics.horizontalAdvance(QStringLiteral("100")) + line * 0.4;
    const qreal learntColumn = metrics.horizontalAdvance(QStringLiteral("81")) + line * 0.4;
    const qreal gridColumn = metrics.horizontalAdvance(QStringLiteral("000")) + line * 0.4;
    // Three lines of text are kept free above for the legend and the axes' names, and 2.6 below
    // for the dates and the name under them.
    const QRectF plot(left, line * 3, width() - left - shareColumn - learntColumn - gridColumn - line * 0.5,
                      height() - line * 3 - line * 2.6);
    // A window too small for a plot, or no days, shows the legend alone. This also keeps the next
    // line from dividing by zero.
    if (plot.width() <= 0 || plot.height() <= 0 || days_.empty())
        return;
    const qreal slot = plot.width() / static_cast<qreal>(days_.size());
    const double top = minutesTop(days_);
    const double gridTop = secondsTop(days_);
    const qreal gridLeft = plot.right() + shareColumn + learntColumn + line * 0.2;
    // The middle of a day's slot: 700 across for 35 days makes slots of 20, with the first day 10
    // from the left edge.
    const auto xOf = [&](std::size_t i) { return plot.left() + slot * (static_cast<qreal>(i) + 0.5); };

    // The grid of the minutes, and the three axes' numbers.
    painter.setFont(font());
    // Bottom, middle and top, counted upwards from the plot's bottom because y grows downwards.
    // One grid line serves three scales: with tops of 30 minutes and 60 seconds the middle reads
    // 15, 50% and 30.
    for (int step = 0; step <= 2; ++step) {
        const qreal y = plot.bottom() - plot.height() * step / 2;
        painter.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y - line / 2, left - line * 0.3, line), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(top * step / 2, 'f', 0));
        painter.setPen(shareColour());
        painter.drawText(QRectF(plot.right() + line * 0.2, y - line / 2, shareColumn, line), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(50 * step));
        painter.setPen(gridColour());
        painter.drawText(QRectF(gridLeft, y - line / 2, gridColumn, line), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(gridTop * step / 2, 'f', 0));
    }
    // The learnt facts go by thirds, since 81 divides evenly that way: 0, 27, 54, 81. Only the
    // bottom and top marks therefore lie on grid lines.
    for (int step = 0; step <= 3; ++step) {
        const qreal y = plot.bottom() - plot.height() * step / 3;
        painter.setPen(learntColour());
        painter.drawText(QRectF(plot.right() + shareColumn + line * 0.2, y - line / 2, learntColumn, line),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(FactCount * step / 3));
    }
    painter.setPen(Qt::black);
    // The axes' names stand from 1.7 to 0.7 lines above the plot, between the legend and the
    // topmost numbers, which reach half a line above it.
    painter.drawText(QRectF(0, plot.top() - line * 1.7, left + line * 2, line), Qt::AlignLeft | Qt::AlignVCenter, tr("ふん"));
    painter.setPen(shareColour());
    painter.drawText(QRectF(plot.right() + line * 0.2, plot.top() - line * 1.7, shareColumn, line), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("%"));
    painter.setPen(learntColour());
    painter.drawText(QRectF(plot.right() + shareColumn + line * 0.2, plot.top() - line * 1.7, learntColumn + line, line),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("こ"));
    painter.setPen(gridColour());
    painter.drawText(QRectF(gridLeft, plot.top() - line * 1.7, gridColumn + line, line), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("びょう"));

    // The dates under each Sunday, and the axis' name beneath them.
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < days_.size(); ++i) {
        if (weekdayOf(days_[i].day) != 0)
            continue;
        const CalendarDate date = calendarDate(days_[i].day);
        const QString text = tr("%1/%2").arg(date.month).arg(date.day);
        // The box is centred on the day and may be wider than its slot, so the date is not
        // squeezed when many days are shown.
        painter.drawText(QRectF(xOf(i) - line * 2, plot.bottom() + line * 0.2, line * 4, line), Qt::AlignHCenter | Qt::AlignTop, text);
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.3, plot.width(), line), Qt::AlignHCenter | Qt::AlignTop,
                     tr("ひにち"));

    // The bars of the minutes.
    for (std::size_t i = 0; i < days_.size(); ++i) {
        if (days_[i].minutes <= 0)
            continue;
        // A day of 15 minutes under a top of 30 gives a bar of half the plot's height.
        const qreal h = plot.height() * std::min(1.0, days_[i].minutes / top);
        // The bar takes the middle six tenths of its slot, which leaves a gap between neighbouring
        // days.
        painter.fillRect(QRectF(xOf(i) - slot * 0.3, plot.bottom() - h, slot * 0.6, h), minutesColour());
    }
    // The axes over the bars' feet.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // The right-hand edge is the common axis of the three scales beside it.
    painter.drawLine(plot.bottomRight(), plot.topRight());

    // The two lines.
    std::vector<QPointF> share, learnt, grid;
    // Each value is measured against its own scale: the 100マス time by gridTop, the share by 100,
    // the learnt facts by FactCount. A day without a value adds no point, so a missing value is
    // never drawn as zero.
    for (std::size_t i = 0; i < days_.size(); ++i) {
        if (days_[i].gridSeconds)
            grid.emplace_back(xOf(i), plot.bottom() - plot.height() * std::min(1.0, *days_[i].gridSeconds / gridTop));
        if (days_[i].firstTryShare)
            share.emplace_back(xOf(i), plot.bottom() - plot.height() * *days_[i].firstTryShare / 100.0);
        if (days_[i].learnt)
            learnt.emplace_back(xOf(i), plot.bottom() - plot.height() * *days_[i].learnt / FactCount);
    }
    // The later series lies over the earlier where they cross, so the 100マス line is on top.
    drawSeries(painter, learnt, learntColour(), pen, true);
    drawSeries(painter, share, shareColour(), pen, false);
    drawSeries(painter, grid, gridColour(), pen, false);
}
