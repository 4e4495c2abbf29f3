// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Controls.h"

#include <QString>
#include <QStringList>

#include <array>

class QAccessibleInterface;
class QObject;
class QWidget;

// What a screen reader finds in the window: the picture keys as buttons named by what they enter
// ("７", "クリア"), the score and clock boxes named by their captions, and the problem row read as
// it stands ("□ × 7 ＝ 56"). It lives on the window's own widgets, through Qt's accessibility.
using WindowWidgets = std::array<QWidget*, ControlCount>;

// Names the keys and boxes, and lets the keys be pressed by assistive tools.
void makeAccessible(const WindowWidgets& widgets);

// The problem row as it is shown, read in words ("□ かける 7 は 56"), or an empty text when no
// problem is shown.
QString problemRowText(const WindowWidgets& widgets);

// The digit a picture slot of the problem row shows, or an empty text for a blank slot.
QString digitIn(const WindowWidgets& widgets, Control slot);

// A problem written in signs ("3×7＝21") as a screen reader should say it: "3 かける 7 は 21".
QString inWords(const QString& problem);

// True for the controls whose changes change the problem row.
bool isInProblemRow(Control control);

// The window's own parts for screen readers, made by windowPartInterface: the window, whose tree
// leaves out what is never shown; announcers, which say their text each time they are shown or
// announce; the result list, whose items are its lines.
QAccessibleInterface* windowPartInterface(QObject* object);
void hideFromScreenReaders(QWidget* widget);
void makeAnnouncer(QWidget* widget);
// Says text (or, when it is empty, the announcer's own text) again.
void announce(QWidget* announcer, const QString& text = {});
void makeResultList(QWidget* list);
void setResultLines(QWidget* list, const QStringList& lines);
