// SPDX-License-Identifier: MIT
#pragma once

#include "drill/AnswerListener.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <utility>

struct LayoutScale;
class QCheckBox;
class QLabel;
class QWidget;
class Voice;

// The reading of each fact answered right (「はちしち ごじゅうろく」), in the window's Japanese: it
// stands in large kana in the column of choices, just above やめる at the praise's place (free
// while a drill runs), over the resting choices, until the next problem,
// and with 「こえ」 ticked it is said aloud. The fact read is the one the child just answered, in
// its 段: □ × 7 ＝ 56 answered 8 is 8 × 7, a quotient 56 ÷ 7 is 7 × 8.
//
// It follows the drill as the listener of its answers and passes each event on to the next one
// (the child's record). The voice is made only when start() is called after the first frame, or
// when 「こえ」 is ticked later; asking it to speak never waits. Where the voice cannot speak, a
// line under 「こえ」 says why.
class ReadingAloud : public QObject, public AnswerListener {
    Q_OBJECT
public:
    // The reading shown on window, and said to a screen reader as it is shown; the toggle and its
    // line in a part of their own (toggle()).
    ReadingAloud(QWidget* window, AnswerListener* next);
    ~ReadingAloud() override;

    // The reading of factor × multiplier as this window shows it: empty where the window's
    // language has no readings of 九九 (English).
    static QString readingOf(std::int32_t factor, std::int32_t multiplier);

    // 「こえ」 and the line under it, for the column of choices.
    QWidget* toggle() const { return toggle_; }
    // 「こえ」, where Tab reaches it: after the orders, before who plays.
    QList<QWidget*> focusOrder() const;
    bool voiceOn() const;
    // Ticks or unticks 「こえ」 without telling.
    void setVoiceOn(bool on);
    // Start-up is over: the voice may be made now.
    void start();
    // Places the reading in the column from top to just above bottom, over the parts that rest
    // while a drill runs, as large as the praise where it fits.
    void place(const QRect& column, int top, int bottom, const LayoutScale& scale);

    // Shows a reading in the reading's place and, with 「こえ」 ticked, says it; and takes it away.
    void showReading(const QString& reading);
    void hideReading();

    void problemShown() override;
    void problemAnswered(const AnsweredProblem& answered) override;
    void drillFinished() override;
    void drillStopped() override;

signals:
    // 「こえ」 was ticked or unticked by the child.
    void voiceToggled(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeVoice();
    void showSilence();
    void fitReading();

    QWidget* window_;
    AnswerListener* next_;
    QLabel* reading_;
    QWidget* toggle_;
    QCheckBox* voiceBox_;
    QLabel* silenceLine_;
    QPointer<Voice> voice_;
    bool started_ = false;
    // Where the reading may stand, and its largest font, in window pixels.
    QRect place_;
    int largestPixels_ = 0;
    // Each reading's size and whether it stands on one line, as found for the present place: a
    // right answer then shows its reading without measuring it again.
    QHash<QString, std::pair<int, bool>> fitted_;
};
