// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Controls.h"
#include "drillwindow/Accessibility.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QRect;
class QWidget;

// What a screen reader hears of the drill beyond the controls' own names: the problem row as it
// stands, each new problem once it stands whole (with a right answer's verdict before it while
// that is still unsaid), each digit as it is typed, and the result list's lines. It speaks through
// two parts of its own, made below every control and painting nothing: the problem row and the
// result list.
class SpokenDrill : public QObject {
public:
    // Made before the window's controls, so that its parts lie below them.
    SpokenDrill(QWidget* window, const QRect& resultArea, const QRect& rowArea);

    // Places the parts over the result list and the problem row.
    void place(const QRect& resultArea, const QRect& rowArea);
    // A control changed: the row is read anew, and a new problem (its number changed) is
    // announced after the operation that shows it.
    void controlChanged(const WindowWidgets& widgets, Control changed);
    // A digit appeared in a slot of the row: it is said at once, before the verdict on it.
    void digitShown(const WindowWidgets& widgets, Control slot);
    // The verdict on a right answer, said again with what comes next; an empty text forgets it.
    void keepVerdict(const QString& verdict) { verdictToRepeat_ = verdict; }
    // The result list's lines, as a screen reader reads them.
    void showResultLines(const QStringList& lines);
    // Says text now, over the problem row.
    void say(const QString& text);

private:
    void announceProblem(const WindowWidgets& widgets);
    QString withVerdict(const QString& next);

    QWidget* window_;
    QWidget* resultList_;
    QWidget* problemRow_;
    bool problemToAnnounce_ = false;
    QString verdictToRepeat_;
};
