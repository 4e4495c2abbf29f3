// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Drill.h"
#include "drill/ProblemView.h"
#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"
#include "worksheets/WorksheetState.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class PictureBox;
class WorksheetPanel;
class WorksheetPanelWidgets;

// The program's one window: the problem row, feedback, result list, clock and score, the start
// button with the choice of drill length, and the picture keypad. It owns the run's state and
// provides the drill's view of the window. Handlers carry the names of their controls and events.
class TForm1 : public QWidget, public ProblemView {
    Q_OBJECT
public:
    // seed fixes the run's random numbers (tests); without it they come from the clock.
    explicit TForm1(std::optional<std::uint32_t> seed = std::nullopt);
    ~TForm1() override;

    // The run's state, for tests and benchmarks to read.
    const ProblemStores& stores() const { return stores_; }
    const DrillState& drillState() const { return drillState_; }
    const WorksheetState& worksheetState() const { return worksheetState_; }
    // The hidden worksheet panel and the printer it prints on.
    WorksheetPanel& worksheetPanel();
    QtPrintCanvas& printCanvas() { return printCanvas_; }
    // What is drawn on the window surface, under the controls: the result area, from its
    // top-left corner (10, 150).
    const QImage& surface() const { return surface_; }

    // ProblemView. QWidget's own show() and hide() stay available beside these.
    using QWidget::hide;
    using QWidget::show;
    void show(Control control) override;
    void hide(Control control) override;
    void enable(Control control) override;
    void disable(Control control) override;
    void setLeft(Control control, std::int32_t left) override;
    void setText(Control control, std::string_view text) override;
    void setFontSize(Control control, std::int32_t points) override;
    void setFontColor(Control control, Color color) override;
    void copyPicture(Control target, Control source) override;
    void bringToFront(Control control) override;
    std::int32_t itemIndex(Control radioGroup) override;
    void setPenColor(Color color) override;
    void drawRectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
    void textOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    void drawPicture(std::int32_t x, std::int32_t y, Control picture) override;

    // The start button and the hidden buttons that carry the drill's operations.
    void Button31Click() { drill_.StartDrill(); }
    void Button32Click() { drill_.PresentNextProblem(); }
    void Button33Click() { drill_.CheckAnswer(); }
    void Button34Click() { drill_.FinishDrill(); }
    void Button27Click();
    void Button17Click() { drill_.EnterDigit(7); }
    void Button18Click() { drill_.EnterDigit(8); }
    void Button19Click() { drill_.EnterDigit(9); }
    void Button20Click() { drill_.EnterDigit(4); }
    void Button21Click() { drill_.EnterDigit(5); }
    void Button22Click() { drill_.EnterDigit(6); }
    void Button23Click() { drill_.EnterDigit(1); }
    void Button24Click() { drill_.EnterDigit(2); }
    void Button25Click() { drill_.EnterDigit(3); }
    void Button26Click() { drill_.EnterDigit(0); }
    void Button28Click() { drill_.ClearDigit(); }
    void FormCreate();
    void Timer1Timer() { drill_.FeedbackTick(); }
    void Timer2Timer() { drill_.ClockTick(); }

    // The picture keypad: for each key a press, a click and a release handler.
#define VELMORA_KEY_HANDLERS(key, operation) \
    void key##MouseDown() { pressStep(key); } \
    void key##Click() { operation(); }        \
    void key##MouseUp() { releaseStep(key); }
    VELMORA_KEY_HANDLERS(Image50, Button17Click)
    VELMORA_KEY_HANDLERS(Image51, Button18Click)
    VELMORA_KEY_HANDLERS(Image52, Button19Click)
    VELMORA_KEY_HANDLERS(Image47, Button20Click)
    VELMORA_KEY_HANDLERS(Image48, Button21Click)
    VELMORA_KEY_HANDLERS(Image49, Button22Click)
    VELMORA_KEY_HANDLERS(Image44, Button23Click)
    VELMORA_KEY_HANDLERS(Image45, Button24Click)
    VELMORA_KEY_HANDLERS(Image46, Button25Click)
    VELMORA_KEY_HANDLERS(Image41, Button26Click)
    VELMORA_KEY_HANDLERS(Image62, Button28Click)
#undef VELMORA_KEY_HANDLERS

    // Every character typed while the window is active comes here first, whichever control has
    // the focus, and then goes on to that control.
    void FormKeyPress(QChar key);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void finishStartUp();
    void createHiddenButtons();
    void connectKeypad();
    void pressStep(Control key);
    void releaseStep(Control key);
    void raiseWindowedControls();
    PictureBox* picture(Control control) const;
    QWidget* widget(Control control) const { return widgets_[static_cast<std::size_t>(control)]; }

    ProblemStores stores_;
    DrillState drillState_;
    RandomSource random_;
    Drill drill_{stores_, drillState_, random_, *this};

    WorksheetState worksheetState_;
    QtPrintCanvas printCanvas_;
    std::unique_ptr<WorksheetPanelWidgets> worksheetPanel_;

    std::array<QWidget*, ControlCount> widgets_{};
    QButtonGroup* drillLengths_ = nullptr;
    QImage surface_;
    Color pen_ = clGreen;
    bool startUpFinished_ = false;
    QTimer timer1_;
    QTimer timer2_;
};
