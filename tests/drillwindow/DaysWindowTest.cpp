// SPDX-License-Identifier: MIT
// 「がんばったひ」 from the map's window: the calendar's stamps and what a screen reader hears of
// its days, the picture's figures, and after a drill the line on the days practised in a row.
#include "DrillEndingFixture.h"
#include "drillwindow/DaysChart.h"
#include "drillwindow/DaysWindow.h"
#include "drillwindow/RecordPanel.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

void PrintTo(const ChartDay& d, std::ostream* out)
{
    *out << "{day " << d.day << ", " << d.minutes << " min, share " << (d.firstTryShare ? std::to_string(*d.firstTryShare) : "-")
         << ", できた " << (d.learnt ? std::to_string(*d.learnt) : "-") << ", 100マス " << (d.gridSeconds ? std::to_string(*d.gridSeconds) : "-")
         << "}";
}

namespace {

// 10:00 in Japan on a day of the calendar.
std::int64_t tokyoMorningOf(CalendarDay day) { return (static_cast<std::int64_t>(day) * 86400 + 3600) * 1000; }

void keepDaysShot(QWidget* window, const char* name)
{
    if (const QByteArray dir = qgetenv("VELMORA_SCREENSHOT_DIR"); !dir.isEmpty())
        window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

QString monthDay(CalendarDay day)
{
    const CalendarDate date = calendarDate(day);
    return QStringLiteral("%1月%2日").arg(date.month).arg(date.day);
}

}  // namespace

class DaysWindowTest : public DrillEndingWindowTest {
protected:
    CalendarDay today = 0;

    void SetUp() override
    {
        // The children's days are Japan's, whatever the machine's clock says.
        const char* tz = std::getenv("TZ");
        tzBefore_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
        today = *localDayOf(QDateTime::currentMSecsSinceEpoch());
        DrillEndingWindowTest::SetUp();
    }
    void TearDown() override
    {
        DrillEndingWindowTest::TearDown();
        if (tzBefore_)
            ::setenv("TZ", tzBefore_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    // Keeps `count` answers of a fact on a day.
    static void keep(RecordStore& store, const QString& name, CalendarDay day, int factor, int multiplier, bool firstTry, int ms,
                     int count = 1)
    {
        QString error;
        for (int i = 0; i < count; ++i) {
            RecordedAnswer a = answerOf(factor, multiplier, firstTry, ms);
            a.when = tokyoMorningOf(day) + i * 1000;
            ASSERT_TRUE(store.add(name, a, error)) << error.toStdString();
        }
    }

    void prepare() override
    {
        WeakPracticeWindowTest::prepare();
        auto store = openRecord();
        QString error;
        for (const char* name : {"たろう", "じろう", "さぶろう", "しろう"})
            ASSERT_TRUE(store->addName(QString::fromUtf8(name), error));
        const QString taro = QStringLiteral("たろう");
        // Nine days ago: 3×1 … 3×5 learnt (three quick first tries each), five 4の段 misses; 20
        // answers, 15 at the first try, 105 seconds.
        for (int m = 1; m <= 5; ++m)
            keep(*store, taro, today - 9, 3, m, true, 4000, 3);
        for (int m = 1; m <= 5; ++m)
            keep(*store, taro, today - 9, 4, m, false, 9000);
        // Yesterday: 3×1 missed (no longer learnt), 4×1 … 4×3 learnt: 7 learnt; 10 answers, 9 at the first try.
        keep(*store, taro, today - 1, 3, 1, false, 4000);
        for (int m = 1; m <= 3; ++m)
            keep(*store, taro, today - 1, 4, m, true, 4000, 3);
        // Today: 6×6 twice, quick.
        keep(*store, taro, today, 6, 6, true, 3000, 2);
        // Yesterday too, two runs of 100マス, the second the faster.
        for (const std::int32_t ms : {150400, 119600})
            ASSERT_TRUE(store->addGridRun(*store->idOf(taro), {tokyoMorningOf(today - 1) + ms, ms, 2, 98, 0}, error)) << error.toStdString();
        // Two days in a row before today, and two days before today after a day off.
        keep(*store, QStringLiteral("じろう"), today - 2, 2, 2, true, 3000);
        keep(*store, QStringLiteral("じろう"), today - 1, 2, 3, true, 3000);
        keep(*store, QStringLiteral("さぶろう"), today - 3, 2, 2, true, 3000);
        keep(*store, QStringLiteral("さぶろう"), today - 2, 2, 3, true, 3000);
        // Every day of the last ten weeks: longer than the few weeks first read back.
        for (CalendarDay day = today - 70; day < today; ++day)
            keep(*store, QStringLiteral("しろう"), day, 2, 2, true, 3000);
    }

private:
    std::optional<std::string> tzBefore_;
};

// The map's 「がんばったひ」 opens the chosen child's five weeks: read off the window's thread (it
// says so meanwhile), her days stamped and read out, and the picture drawn from her figures.
TEST_F(DaysWindowTest, TheCalendarAndThePictureShowTheChildsDays)
{
    pickName(QStringLiteral("たろう"));
    FactMapWindow* map = form->showFactMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(form->findChild<DaysWindow*>(), nullptr) << "made only when asked for";
    map->findChild<QPushButton*>(QStringLiteral("DaysButton"))->click();
    auto* days = form->findChild<DaysWindow*>();
    ASSERT_NE(days, nullptr);
    // The days come back as a queued answer: until the window's thread takes it, nothing is shown.
    auto* loading = days->findChild<QLabel*>(QStringLiteral("DaysLoading"));
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(loading->text(), QStringLiteral("よんでいます…"));
    EXPECT_FALSE(days->calendar()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([days] { return days->hasDays(); }));
    EXPECT_FALSE(loading->isVisible());
    EXPECT_TRUE(days->calendar()->isVisible());

    const CalendarDay first = calendarStart(today);
    ASSERT_EQ(weekdayOf(first), 0) << "the calendar starts on a Sunday";
    std::set<CalendarDay> stamped, outlined;
    std::map<CalendarDay, QString> read;
    for (int row = 0; row < days->calendar()->rowCount(); ++row)
        for (int column = 0; column < 7; ++column) {
            const QTableWidgetItem* cell = days->calendar()->item(row, column);
            ASSERT_NE(cell, nullptr);
            const CalendarDay day = cell->data(DaysWindow::DayRole).toInt();
            EXPECT_EQ(day, first + row * 7 + column);
            if (cell->data(DaysWindow::PractisedRole).toBool())
                stamped.insert(day);
            if (cell->data(DaysWindow::TodayRole).toBool())
                outlined.insert(day);
            read[day] = cell->data(Qt::AccessibleTextRole).toString();
        }
    EXPECT_EQ(days->calendar()->rowCount(), 5);
    EXPECT_EQ(stamped, (std::set<CalendarDay>{today - 9, today - 1, today}));
    EXPECT_EQ(outlined, std::set<CalendarDay>{today});
    EXPECT_EQ(days->calendar()->horizontalHeaderItem(0)->text(), QStringLiteral("日"));
    EXPECT_EQ(days->calendar()->horizontalHeaderItem(6)->text(), QStringLiteral("土"));
    // 105 seconds are 2 minutes (ふん), 40 are 1 (ぷん); today said as today.
    const std::map<CalendarDay, QString> heard{
        {today - 9, monthDay(today - 9) + QStringLiteral(" れんしゅう 20もん 2ふん")},
        {today - 8, monthDay(today - 8) + QStringLiteral(" おやすみ")},
        {today - 1, monthDay(today - 1) + QStringLiteral(" れんしゅう 10もん 1ぷん")},
        {today, monthDay(today) + QStringLiteral(" きょう れんしゅう 2もん 1ぷん")},
    };
    for (const auto& [day, words] : heard)
        EXPECT_EQ(read[day].toStdString(), words.toStdString()) << "day " << day - today;
    if (weekdayOf(today) != 6) {
        EXPECT_EQ(read[today + 1].toStdString(), monthDay(today + 1).toStdString()) << "a day still to come is neither practised nor off";
    }

    // The picture: minutes, first-try share and できた facts, the count carried over days off from
    // her first day of practice on, and nothing after today.
    std::vector<ChartDay> expected;
    for (CalendarDay day = first; day < first + CalendarWeeks * 7; ++day) {
        ChartDay c;
        c.day = day;
        if (day == today - 9) {
            c.minutes = 105000 / 60000.0;
            c.firstTryShare = 75.0;
        } else if (day == today - 1) {
            c.minutes = 40000 / 60000.0;
            c.firstTryShare = 90.0;
            c.gridSeconds = 119.6;
        } else if (day == today) {
            c.minutes = 6000 / 60000.0;
            c.firstTryShare = 100.0;
        }
        if (day >= today - 9 && day <= today)
            c.learnt = day >= today - 1 ? 7 : 5;
        expected.push_back(c);
    }
    EXPECT_EQ(days->chart()->series(), expected);
    EXPECT_EQ(days->chart()->accessibleDescription().toStdString(),
              (monthDay(today - 9) + QStringLiteral(" １回で せいかい 75% できた 5こ、") + monthDay(today - 1) +
               QStringLiteral(" １回で せいかい 90% できた 7こ 100マス 120びょう、") + monthDay(today) + QStringLiteral(" １回で せいかい 100% できた 7こ"))
                  .toStdString())
        << "the lines in words";
    keepDaysShot(days, "days-window.png");
}

// After a named child's drill played to its end: 「3日 つづけて れんしゅうしたね！」 beside the map's
// line when she practised the two days before too; nothing after a day off, nor for one day.
TEST_F(DaysWindowTest, ADrillSaysTheDaysPractisedInARow)
{
    child<QAbstractButton>("Table6")->click();
    child<QAbstractButton>("OrderRising")->click();
    const struct {
        const char* name;
        QString line;
    } cases[] = {
        {"じろう", QStringLiteral("3日 つづけて れんしゅうしたね！")},
        {"さぶろう", QString()},  // yesterday off
        {"はなこ", QString()},    // only today
        {"しろう", QStringLiteral("71日 つづけて れんしゅうしたね！")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pickName(QString::fromUtf8(c.name));
        clickStart();
        for (int m = 1; m <= 9; ++m)
            answerRight();
        ASSERT_TRUE(child("StartButton")->isEnabled()) << "the drill ended";
        form->childRecord().settle();
        auto* line = child<QLabel>("DaysInARow");
        EXPECT_EQ(line->text().toStdString(), c.line.toStdString());
        EXPECT_EQ(line->isVisible(), !c.line.isEmpty());
        if (!c.line.isEmpty()) {
            EXPECT_TRUE(child("MapChange")->isVisible()) << "beside the map's line";
            const QRect place(line->mapTo(form.get(), QPoint(0, 0)), line->size());
            EXPECT_TRUE(form->rect().contains(place));
            EXPECT_FALSE(place.intersects(child("PraiseText")->geometry())) << "clear of the praise";
            keepDaysShot(form.get(), "days-in-a-row.png");
        }
    }
    clickStart();
    EXPECT_FALSE(child("DaysInARow")->isVisible()) << "the line goes with the next drill";
}
