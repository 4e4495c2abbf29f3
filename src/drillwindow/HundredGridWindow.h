// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Controls.h"
#include "drill/HundredGridRun.h"
#include "records/HundredGridRuns.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <functional>

class ChildRecord;
class HundredGridBoard;
class PictureBox;
class QLabel;
class QPushButton;
class QTimer;

// 100マス on the screen, in a window of its own over the drill window: the grid of the chosen 段,
// the clock, a line on what to do, and the picture keypad. The child fills the cells with the
// keypad or the digit keys (c, BackSpace and Delete clear); the clock runs from the first digit
// to the last cell. At the end it shows the time, the cells right at the first try, the best time
// and the last five (from a named child's record; this session's for 「なまえなし」), and
// 「もういちど」 (Enter) deals a new grid. Esc stops a run and closes the window: no result, and a
// named child's answers so far stay kept. F11 shows it full screen and back.
class HundredGridWindow : public QWidget {
    Q_OBJECT
public:
    // keyPicture: the drill keypad's picture of a key (its look, or its pressed look).
    HundredGridWindow(ChildRecord& record, const DrillTables& tables, RandomSource& random, std::function<QImage(Control)> keyPicture,
                      QWidget* parent);
    ~HundredGridWindow() override;

    const HundredGridRun& run() const { return run_; }
    // The clock the run is timed by, in ms that never go back: the window's own unless a test
    // gives its own.
    void setClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    // The keys, as the keypad and the keyboard press them.
    void typeDigit(std::int32_t digit);
    void clearDigit();
    // 「もういちど」: a new grid of the same 段, the clock at 0.
    void startAgain();
    // Esc: the run stops without a result and the window closes.
    void stopRun();
    void toggleFullScreen();

    // The time as the window writes it: 「58.3秒」, 「1分 32.4秒」.
    static QString timeText(std::int64_t milliseconds);

signals:
    // The end's times are on the screen, read back from the record.
    void timesShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void makeKeypad(const std::function<QImage(Control)>& keyPicture);
    void showRun();
    void showClock();
    void showHint(const QString& hint, bool standsOut);
    void stepTaken(GridStep step, std::int32_t cell);
    void showEnd();
    void showTimes(const GridTimes& times);
    void place();

    ChildRecord& record_;
    DrillTables tables_;
    RandomSource& random_;
    HundredGridRun run_;
    std::function<std::int64_t()> clock_;
    QElapsedTimer steady_;
    // When the run's first digit came, on the wall clock, as the record keeps it.
    std::int64_t startedAt_ = 0;
    bool kept_ = false;

    HundredGridBoard* board_;
    QLabel* clockText_;
    QLabel* hint_;
    QWidget* keypad_;
    std::array<PictureBox*, 11> keys_{};
    QWidget* end_;
    QLabel* time_;
    QLabel* firstTry_;
    QLabel* best_;
    QLabel* lastFive_;
    QPushButton* again_;
    // Says the cell to fill and each verdict to a screen reader.
    QWidget* spoken_;
    QTimer* clockTimer_;
};
