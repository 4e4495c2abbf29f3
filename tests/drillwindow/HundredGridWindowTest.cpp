// SPDX-License-Identifier: MIT
// 100マス on the screen, played by keyboard alone: opened from the column beside the drill, a whole
// grid filled with a slip and its clearing, the time and the best time at the end, a named child's
// run kept and counted in the map, a run stopped with Esc, what a screen reader hears of the cell
// to fill, and the grid on a small screen and a large one.
#include "ChildRecordFixture.h"
#include "drillwindow/HundredGridBoard.h"
#include "drillwindow/HundredGridWindow.h"
#include "qtsupport/WorkArea.h"

#include <QDir>
#include <QScreen>

namespace {

// A picture of the window where VELMORA_SCREENSHOT_DIR names a folder.
void keepGridShot(QWidget* window, const char* name)
{
    if (const QByteArray dir = qgetenv("VELMORA_SCREENSHOT_DIR"); !dir.isEmpty())
        window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

constexpr std::int64_t KeyPitch = 300;  // ms on the run's clock between two keys

}  // namespace

class HundredGridWindowTest : public ChildRecordWindowTest {
protected:
    HundredGridWindow* grid = nullptr;
    std::int64_t now = 0;

    // 「100マス」 reached with Tab and pressed with Space; the grid's clock is the test's.
    void openByKeyboard()
    {
        ASSERT_TRUE(tabTo("HundredGridButton"));
        QTest::keyClick(form->windowHandle(), Qt::Key_Space);
        grid = form->findChild<HundredGridWindow*>();
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid));
        grid->setClock([this] { return now; });
    }

    void key(int k)
    {
        QTest::keyClick(grid->windowHandle(), static_cast<Qt::Key>(k));
        now += KeyPitch;
    }
    void key(char c)
    {
        QTest::keyClick(grid->windowHandle(), c);
        now += KeyPitch;
    }

    // Fills `cells` cells from the one to fill, typing each product's digits; `slipAt` cells (by
    // number) first get a wrong first digit, cleared with BackSpace.
    void fill(std::int32_t cells, const std::set<std::int32_t>& slipAt = {})
    {
        for (std::int32_t n = 0; n < cells; ++n) {
            const std::int32_t cell = grid->run().cellToFill();
            const std::string product = std::to_string(grid->run().productOf(cell));
            if (slipAt.count(cell)) {
                key(static_cast<char>('0' + (product[0] - '0' + 1) % 10));
                key(Qt::Key_Backspace);
            }
            for (char digit : product)
                key(digit);
        }
    }

    QString label(const char* name) const { return grid->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    HundredGridBoard* board() const { return grid->findChild<HundredGridBoard*>(); }
};

// A whole grid by keyboard, twice, for 「なまえなし」: the time from the first digit to the last, the
// cells right at the first try, and the best and last times of the session.
TEST_F(HundredGridWindowTest, AWholeRunByKeyboardShowsItsTimeAndTheBestTime)
{
    openByKeyboard();
    grid->resize(QSize(1024, 600) - FrameAllowance);
    now = 10000;
    EXPECT_EQ(label("GridClock"), QStringLiteral("0.0秒"));
    fill(23, {0});
    // A slip standing in the cell to fill, as the child sees it.
    const std::int32_t slip = grid->run().cellToFill();
    const char wrong = static_cast<char>('0' + (std::to_string(grid->run().productOf(slip))[0] - '0' + 1) % 10);
    key(wrong);
    ASSERT_EQ(grid->run().mark(slip), GridCellMark::Wrong);
    keepGridShot(grid, "grid-running-1024x600.png");
    key('c');
    ASSERT_EQ(grid->run().mark(slip), GridCellMark::ToFill);
    fill(77, {42});
    ASSERT_TRUE(grid->run().finished());
    // Every key but the last moved the clock on by a pitch, from the first digit on.
    const std::int64_t first = grid->run().elapsed(now);
    EXPECT_EQ(first, now - KeyPitch - 10000);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !label("GridBest").isEmpty(); }));
    EXPECT_EQ(label("GridTime"), QStringLiteral("タイム ") + HundredGridWindow::timeText(first));
    EXPECT_EQ(label("GridFirstTry"), QStringLiteral("1回で せいかい 97マス\nまちがい 3かい"));
    EXPECT_EQ(label("GridBest"), QStringLiteral("いちばん はやい ") + HundredGridWindow::timeText(first));
    keepGridShot(grid, "grid-finished-1024x600.png");
    now += 60000;
    EXPECT_EQ(label("GridClock"), HundredGridWindow::timeText(first)) << "the clock stands at the end";

    // Enter deals a new grid; a faster run without a slip is the best now.
    key(Qt::Key_Return);
    ASSERT_FALSE(grid->run().started());
    EXPECT_EQ(label("GridClock"), QStringLiteral("0.0秒"));
    fill(100);
    const std::int64_t second = grid->run().elapsed(now);
    ASSERT_LT(second, first);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !label("GridBest").isEmpty(); }));
    EXPECT_EQ(label("GridBest"), QStringLiteral("いちばん はやい ") + HundredGridWindow::timeText(second));
    EXPECT_EQ(label("GridLastFive"), QStringLiteral("さいきんの 5かい\n　%1\n　%2")
                                         .arg(HundredGridWindow::timeText(second), HundredGridWindow::timeText(first)));
    form->childRecord().settle();
    EXPECT_FALSE(QFileInfo::exists(recordPath)) << "nothing kept for nobody";
}

TEST(HundredGridTimeText, TimesReadAsAChildReadsThem)
{
    const std::pair<std::int64_t, const char*> cases[]{
        {0, "0.0秒"},
        {49, "0.0秒"},
        {50, "0.1秒"},
        {58340, "58.3秒"},
        {59960, "1分 0.0秒"},
        {92449, "1分 32.4秒"},
        {725000, "12分 5.0秒"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(HundredGridWindow::timeText(ms), QString::fromUtf8(text)) << ms;
}

// A named child's run of the 2の段: every cell of two numbers 1 to 9 kept as an answer of its own
// drill part, in the product form, the slip with it; the run with its time; the map counts them.
// A second run stopped with Esc keeps its answers and no run, and shows no result.
TEST_F(HundredGridWindowTest, ANamedRunIsKeptAndCountedInTheMap)
{
    makeNameInWindow(QStringLiteral("たろう"));
    child<QAbstractButton>("Table2")->click();
    openByKeyboard();
    for (std::int32_t row = 0; row < HundredGridSize; ++row)
        ASSERT_EQ(grid->run().rowNumber(row), 2);
    fill(100, {5});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !label("GridBest").isEmpty(); }));
    const std::int64_t time = grid->run().elapsed(now);
    std::int32_t slipCell = 5, fact = 0;
    for (std::int32_t cell = 0; cell < HundredGridCells; ++cell)
        fact += isFact(grid->run().factorOf(cell), grid->run().multiplierOf(cell)) ? 1 : 0;
    const bool slipOnFact = isFact(grid->run().factorOf(slipCell), grid->run().multiplierOf(slipCell));

    auto store = openRecord();
    const QString taro = QStringLiteral("たろう");
    const std::int64_t id = store->idOf(taro).value_or(0);
    const std::vector<RecordedAnswer> kept = store->answers(taro);
    ASSERT_EQ(static_cast<std::int32_t>(kept.size()), fact) << "a cell with a 0 is no fact of the map";
    std::int32_t slips = 0;
    for (const RecordedAnswer& a : kept) {
        EXPECT_EQ(a.factor, 2);
        EXPECT_EQ(a.form, "product");
        EXPECT_EQ(a.part, "hundred-grid");
        EXPECT_TRUE(a.drillFinished);
        slips += a.firstTry ? 0 : 1;
    }
    EXPECT_EQ(slips, slipOnFact ? 1 : 0);
    const std::vector<GridRunRecord> runs = store->gridRuns(id);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].milliseconds, time);
    EXPECT_EQ(runs[0].mistakes, 1);
    EXPECT_EQ(runs[0].rightFirstTime, 99);
    EXPECT_EQ(runs[0].tables, DrillTables::of({2}).bits());
    EXPECT_EQ(label("GridBest"), QStringLiteral("いちばん はやい ") + HundredGridWindow::timeText(time));
    const auto map = form->childRecord().map();
    for (std::int32_t m = 1; m <= 9; ++m)
        EXPECT_NE(map[static_cast<std::size_t>(factIndex(2, m))], FactState::NeverSeen) << "2×" << m;
    EXPECT_EQ(map[static_cast<std::size_t>(factIndex(3, 3))], FactState::NeverSeen);

    // Again, stopped after three cells.
    key(Qt::Key_Return);
    std::int32_t factsTyped = 0;
    for (std::int32_t cell = 0; cell < 3; ++cell)
        factsTyped += isFact(grid->run().factorOf(cell), grid->run().multiplierOf(cell)) ? 1 : 0;
    fill(3);
    QPointer<HundredGridWindow> open(grid);
    key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&open] { return open.isNull(); })) << "Esc closes the grid";
    store = openRecord();
    EXPECT_EQ(store->gridRuns(id).size(), 1u) << "a stopped run is no run";
    const std::vector<RecordedAnswer> after = store->answers(taro);
    ASSERT_EQ(static_cast<std::int32_t>(after.size()), fact + factsTyped);
    for (std::size_t n = kept.size(); n < after.size(); ++n) {
        EXPECT_EQ(after[n].part, "hundred-grid");
        EXPECT_FALSE(after[n].drillFinished) << "stopped";
    }
}

// The picture keypad under the mouse does what the keys do: a slip, C, the product; each key
// looks pressed while the button holds it.
TEST_F(HundredGridWindowTest, ThePictureKeypadFillsTheCells)
{
    openByKeyboard();
    const auto click = [this](const char* name) {
        auto* box = grid->findChild<PictureBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        QTest::mouseClick(grid->windowHandle(), Qt::LeftButton, {}, box->mapTo(grid, box->rect().center()));
    };
    for (std::int32_t n = 0; n < 3; ++n) {
        const std::string product = std::to_string(grid->run().productOf(n));
        const std::string slip = std::to_string((product[0] - '0' + 1) % 10);
        click(("GridKey" + slip).c_str());
        ASSERT_EQ(grid->run().mark(n), GridCellMark::Wrong);
        click("GridKeyClear");
        for (char digit : product)
            click(("GridKey" + std::string(1, digit)).c_str());
        EXPECT_EQ(grid->run().cellToFill(), n + 1);
    }
    EXPECT_EQ(grid->run().mistakes(), 3);
    auto* seven = grid->findChild<PictureBox*>(QStringLiteral("GridKey7"));
    const QImage look = seven->picture();
    const QPoint centre = seven->mapTo(grid, seven->rect().center());
    QTest::mousePress(grid->windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_NE(seven->picture(), look) << "pressed";
    QTest::mouseRelease(grid->windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(seven->picture(), look) << "let go";
}

// The cell to fill reads as its problem, and each new one is said as it comes.
TEST_F(HundredGridWindowTest, AScreenReaderHearsTheCellToFill)
{
    openByKeyboard();
    QWidget* spoken = grid->findChild<QWidget*>(QStringLiteral("GridSpoken"));
    ASSERT_NE(spoken, nullptr);
    for (std::int32_t n = 0; n < 12; ++n) {
        const std::int32_t cell = grid->run().cellToFill();
        const QString words = QStringLiteral("%1 かける %2").arg(grid->run().factorOf(cell)).arg(grid->run().multiplierOf(cell));
        EXPECT_EQ(board()->accessibleDescription(), words) << cell;
        EXPECT_EQ(spoken->accessibleName(), words) << cell;
        fill(1);
    }
    const std::int32_t cell = grid->run().cellToFill();
    key(static_cast<char>('0' + (std::to_string(grid->run().productOf(cell))[0] - '0' + 1) % 10));
    EXPECT_EQ(spoken->accessibleName(), QStringLiteral("ちがうよ C で けして、もういちど"));
    EXPECT_EQ(board()->accessibleDescription(), QStringLiteral("%1 かける %2").arg(grid->run().factorOf(cell)).arg(grid->run().multiplierOf(cell)));
}

// On a 1024×600 screen (less a frame's allowance) the grid, the clock, the line and the keypad
// stand whole in the window, side by side; full screen on a large one everything grows with it.
TEST_F(HundredGridWindowTest, TheGridFitsASmallScreenAndGrowsFullScreen)
{
    openByKeyboard();
    struct Size {
        const char* name;
        QSize client;
        int leastDigitPixels;
    };
    int smallCell = 0;
    // The last is narrow for its height: the grid gives the keypad its room.
    for (const Size& size : {Size{"1024x600", QSize(1024, 600) - FrameAllowance, 24}, Size{"1920x1080", QSize(1920, 1080), 50},
                             Size{"640x700", QSize(640, 700), 16}}) {
        SCOPED_TRACE(size.name);
        grid->resize(size.client);
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->size() == size.client; }));
        const QRect window = grid->rect();
        const QRect cells = board()->cellRect(0, 0).united(board()->cellRect(10, 10)).translated(board()->pos());
        EXPECT_TRUE(window.contains(cells));
        EXPECT_GE(board()->digitPixels(), size.leastDigitPixels);
        QRect keypad;
        for (QWidget* key : grid->findChild<QWidget*>(QStringLiteral("GridKeypad"))->findChildren<PictureBox*>())
            keypad |= QRect(key->mapTo(grid, QPoint(0, 0)), key->size());
        for (const char* part : {"GridClock", "GridHint"}) {
            const QRect r = grid->findChild<QWidget*>(QString::fromLatin1(part))->geometry();
            EXPECT_TRUE(window.contains(r)) << part;
            EXPECT_FALSE(r.intersects(cells)) << part;
            EXPECT_FALSE(r.intersects(keypad)) << part;
        }
        EXPECT_TRUE(window.contains(keypad));
        EXPECT_FALSE(keypad.intersects(cells));
        // The keys no smaller than half the drill's: a child's finger finds them.
        EXPECT_GE(grid->findChild<PictureBox*>(QStringLiteral("GridKey5"))->width(), 73 / 2);
        if (smallCell == 0) {
            smallCell = board()->cellRect(1, 1).width();
        } else if (size.client.width() == 1920) {
            EXPECT_GT(board()->cellRect(1, 1).width(), smallCell * 17 / 10);
        }
    }
    // F11: full screen, as large as the screen; F11 again: back.
    fill(31);
    key(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([this] { return grid->isFullScreen() && grid->size() == grid->screen()->size(); }));
    keepGridShot(grid, "grid-fullscreen.png");
    key(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !grid->isFullScreen(); }));
    EXPECT_EQ(grid->run().cellToFill(), 31) << "the run goes on";
}
