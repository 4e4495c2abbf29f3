// SPDX-License-Identifier: MIT
#include "qtsupport/WorkArea.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The frame comes with the window manager's first answer, within a moment of the window's
// showing; a window with no frame (no window manager, full screen) is looked at for this long.
constexpr int LookMilliseconds = 50;
constexpr int LookTimes = 60;

// True when the window is settled within the work area, or cannot be.
bool fitFrame(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen || window.isFullScreen() || window.isMaximized())
        return true;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (area.contains(frame))
        return true;
    const QSize frameExtra = frame.size() - window.size();
    const QSize client = window.size().boundedTo(area.size() - frameExtra);
    if (client != window.size())
        window.resize(client.expandedTo(window.minimumSize()));
    const QSize whole = window.size() + frameExtra;
    window.move(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - whole.width())),
                std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - whole.height())));
    return false;
}

// A full-screen window that nothing has made as large as its screen is made so.
void fillScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen && window.isFullScreen() && window.frameGeometry() == window.geometry() && window.geometry() != screen->geometry())
        window.setGeometry(screen->geometry());
}

// Fills the screen, if still to be done, once the window is first on the screen.
class FillWhenFirstShown : public QObject {
public:
    explicit FillWhenFirstShown(QWidget& window) : QObject(&window), window_(window)
    {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, &window_, [window = &window_] { fillScreen(*window); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

void keepFrameInWorkArea(QWidget& window)
{
    auto* timer = new QTimer(&window);
    timer->setInterval(LookMilliseconds);
    QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, looked = 0]() mutable {
        const bool framed = window.frameGeometry().size() != window.size();
        // Once framed, a last look after a move or a resize of our own.
        if (framed && fitFrame(window)) {
            timer->deleteLater();
            return;
        }
        if (++looked >= LookTimes)
            timer->deleteLater();
    });
    timer->start();
}

void goFullScreen(QWidget& window)
{
    const bool shown = window.isVisible();
    const bool framed = window.frameGeometry() != window.geometry();
    window.showFullScreen();
    if (!shown)
        new FillWhenFirstShown(window);
    else if (!framed)
        fillScreen(window);
}
