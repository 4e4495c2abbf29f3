// SPDX-License-Identifier: MIT
#pragma once

#include "drill/ProblemView.h"
#include "drillwindow/ResultSurface.h"
#include "drillwindow/Run.h"
#include "drillwindow/ScaledControls.h"
#include "records/Kentei.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class ChildRecord;
class ColumnFoot;
class DrillChoicePanel;
class DrillTimers;
class FactMapWindow;
class HundredGridWindow;
class KenteiWindow;
class KeyInput;
class ReadingAloud;
class Recital;
class RecordPanel;
class QLabel;
class QSettings;
class SpokenDrill;

// The program's one window: the problem row, feedback, result list, clock and score, the start
// button with the choice of drill length, and the picture keypad. It holds the run's state and
// provides the drill's view of the window; its parts each do one job: the controls at the
// window's scale, the keys, the timers, what a screen reader hears, the column's foot while a
// drill runs. Operations are called by what they do; the controls' object names say what they are.
class DrillWindow : public QWidget, public ProblemView {
    Q_OBJECT
public:
    // seed fixes the run's random numbers (tests); without it they come from the clock.
    explicit DrillWindow(std::optional<std::uint32_t> seed = std::nullopt);
    ~DrillWindow() override;

    // The run's state, for tests and benchmarks to read.
    const ProblemStores& stores() const { return run_.stores; }
    const DrillState& drillState() const { return run_.drillState; }

    // ProblemView. QWidget's own show() and hide() stay available beside these.
    using QWidget::hide;
    using QWidget::show;
    void show(Control control) override;
    void hide(Control control) override;
    void enable(Control control) override;
    void disable(Control control) override;
    void setLeft(Control control, std::int32_t left) override;
    void setWidth(Control control, std::int32_t width) override;
    void setText(Control control, std::string_view text) override;
    void setFontSize(Control control, std::int32_t points) override;
    void setFontColor(Control control, Color color) override;
    void copyPicture(Control target, Control source) override;
    void bringToFront(Control control) override;
    std::int32_t chosenLength() override;
    void setPenColor(Color color) override;
    void drawRectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
    void textOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    void drawPicture(std::int32_t x, std::int32_t y, Control picture) override;

    // The drill's operations, as the start button, the keys and the timers run them.
    void StartDrill() { run_.drill.StartDrill(); }
    void PresentNextProblem() { run_.drill.PresentNextProblem(); }
    void CheckAnswer() { run_.drill.CheckAnswer(); }
    void FinishDrill() { run_.drill.FinishDrill(); }
    void FeedbackTick() { run_.drill.FeedbackTick(); }
    // Every 100 ms: the drill's clock, and a けんてい step's time left.
    void ClockTick()
    {
        run_.drill.ClockTick();
        showTimeLeft();
    }
    // A character typed while the window is active, whichever control has the focus: a key's
    // digit, or c to clear.
    void typeCharacter(QChar character);

    // Full screen for a classroom, or back to the window.
    void toggleFullScreen();
    // やめる: the running drill ends at once, without a score; what was answered stays kept.
    void stopDrill();

    // 「きく」: the chosen 段 recited for the child to listen to.
    Recital* recital() const { return recital_; }

    // The choices of the drills to come (the 段, the answer form, the order), as the panel beside
    // the layout shows them.
    void chooseDrill(const DrillChoice& choice);
    const DrillChoice& drillChoice() const { return run_.drill.choice(); }
    // Takes the 段, 「こえ」 and the child last chosen from settings, and keeps every later choice of
    // them there (the child once the record is open: a record that cannot be opened forgets nobody).
    void keepChoicesIn(QSettings* settings);

    // The child who plays and their record (opened after the first frame).
    ChildRecord& childRecord() { return *record_; }
    // 「なまえをつくる…」: asks for a name and makes it the child who plays.
    void makeName();
    // The chosen child's 九九 map, in a window of its own.
    FactMapWindow* showFactMap();
    // A drill of the chosen child's にがて first: 10 problems when 10 are chosen, else 20.
    void startWeakPractice();
    // The chosen child's けんてい card, in a window of its own.
    KenteiWindow* showKentei(const QString& verdict = {});
    // A check of the card: the step's nine products of the 段, judged at the end and stamped.
    void startKentei(std::int32_t table, KenteiStep step, std::int32_t secondsPerProblem);
    // 「100マス」: a grid of the chosen 段 to fill against the clock, in a window of its own over
    // this one, as large as this one (full screen when it is); none while a drill runs.
    HundredGridWindow* showHundredGrid();

signals:
    // Start-up is complete: the first frame is painted and what it did not need is made.
    void startUpFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Recital;
    void finishStartUp();
    void beginRecital();
    void showRecitedFact(std::int32_t table, std::int32_t multiplier);
    void endRecital();
    void controlChanged(Control changed);
    QStringList spokenResultLines() const;
    void showLegend();
    void placeLegend();
    void showDrillLength(std::optional<std::int32_t> askedLength = std::nullopt);
    void showAskedDrill(const DrillChoice& asked, std::int32_t length, const QString& what);
    void showOwnChoice();
    QRect choiceColumn() const;
    void keepPraiseClear();
    void showNames();
    void chooseChild(const QString& name);
    void rememberChild(const QString& name);
    void makeDrillEnding();
    void makeHundredGridChoice();
    void drillEnded();
    void drillStopped();
    void showStopFor(bool running);
    void showTimeLeft();
    void fitPraise();
    QWidget* widget(Control control) const { return controls_.widget(control); }

    Run run_;
    // Made before the controls, so that its parts lie below them.
    SpokenDrill* spoken_;
    ScaledControls controls_;
    // What the drill drew in the result area, and under it what its marks mean.
    ResultSurface surface_;
    QLabel* legend_ = nullptr;
    Color pen_ = GreenColor;
    // The choices of a drill, and the fixed length of an ordered drill in place of the length items.
    DrillChoicePanel* choices_ = nullptr;
    QLabel* orderedLength_ = nullptr;
    QSettings* settings_ = nullptr;
    ChildRecord* record_ = nullptr;
    // The reading of each right answer, shown in the column and said with 「こえ」.
    ReadingAloud* reading_ = nullptr;
    RecordPanel* recordPanel_ = nullptr;
    Recital* recital_ = nullptr;
    // Where the row's slots stood before a recital, and whether its signs showed.
    std::array<std::int32_t, ControlCount> leftBeforeRecital_{};
    bool signsShownBeforeRecital_ = false;
    QPointer<FactMapWindow> factMap_;
    QPointer<KenteiWindow> kentei_;
    QPointer<HundredGridWindow> grid_;
    std::unique_ptr<ColumnFoot> foot_;
    // The check that the running drill is, if it is one.
    struct KenteiCheck {
        std::int32_t table;
        KenteiStep step;
        std::int32_t seconds;
    };
    std::optional<KenteiCheck> kenteiCheck_;
    KeyInput* keys_ = nullptr;
    DrillTimers* timers_ = nullptr;
    // Set when the first frame is painted: what it does not show is placed only after it.
    bool startUpFinished_ = false;
};
