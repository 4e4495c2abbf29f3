// SPDX-License-Identifier: MIT
#include "drillwindow/ReadingAloud.h"

#include "drillwindow/Accessibility.h"
#include "drillwindow/LayoutScale.h"
#include "drillwindow/WindowLayout.h"
#include "drillwindow/WindowStyle.h"
#include "problems/KukuReadings.h"
#include "voice/Voice.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

ReadingAloud::ReadingAloud(QWidget* window, AnswerListener* next)
    : QObject(window), window_(window), next_(next), reading_(new QLabel(window)),
      toggle_(new QWidget), voiceBox_(new QCheckBox(QCoreApplication::translate("DrillWindow", "こえ"), toggle_)),
      silenceLine_(new QLabel(toggle_))
{
    reading_->setObjectName(QStringLiteral("FactReading"));
    reading_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QPalette palette = reading_->palette();
    palette.setColor(QPalette::WindowText, qColor(YellowColor));
    // On green of its own: while a drill runs it stands over the resting column above やめる.
    palette.setColor(QPalette::Window, qColor(GreenColor));
    reading_->setPalette(palette);
    reading_->setAutoFillBackground(true);
    reading_->hide();
    // A screen reader says it as it is shown, right after 「ＯＫ!」.
    makeAnnouncer(reading_);

    toggle_->setObjectName(QStringLiteral("VoiceChoice"));
    auto* column = new QVBoxLayout(toggle_);
    column->setContentsMargins(0, 0, 0, 0);
    voiceBox_->setObjectName(QStringLiteral("VoiceToggle"));
    voiceBox_->setToolTip(QCoreApplication::translate("DrillWindow", "せいかいした 九九を こえで よみます"));
    voiceBox_->setChecked(true);
    column->addWidget(voiceBox_);
    // Why the voice is silent, in small letters under the box; a screen reader finds it there and
    // hears it with the box.
    silenceLine_->setObjectName(QStringLiteral("VoiceSilence"));
    silenceLine_->setWordWrap(true);
    silenceLine_->hide();
    column->addWidget(silenceLine_);
    connect(voiceBox_, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            makeVoice();
        else if (voice_)
            voice_->stop();
        showSilence();
        emit voiceToggled(on);
    });
    // Without readings there is nothing to say: no voice is offered.
    if (readingOf(1, 1).isEmpty())
        toggle_->setVisible(false);
    window->installEventFilter(this);
}

ReadingAloud::~ReadingAloud() = default;

QString ReadingAloud::readingOf(std::int32_t factor, std::int32_t multiplier)
{
    // The readings are the Japanese recitation: a window in another language shows and says none.
    const QString language = QCoreApplication::translate(
        "DrillWindow", "ja", "the window's language code; the readings of 九九 (ににんがし) are shown and said only where it is ja");
    if (language != QLatin1String("ja"))
        return {};
    return QString::fromUtf8(kukuReading(factor, multiplier));
}

QList<QWidget*> ReadingAloud::focusOrder() const { return {voiceBox_}; }

bool ReadingAloud::voiceOn() const { return voiceBox_->isChecked(); }

void ReadingAloud::setVoiceOn(bool on)
{
    voiceBox_->setChecked(on);
    if (on)
        makeVoice();
    else if (voice_)
        voice_->stop();
    showSilence();
}

void ReadingAloud::start()
{
    started_ = true;
    if (voiceOn())
        makeVoice();
}

// Only after start-up and only while 「こえ」 is ticked: a window that never speaks never touches
// the speech service. Where the window's language has no readings there is nothing to say.
void ReadingAloud::makeVoice()
{
    if (voice_ || !started_ || readingOf(1, 1).isEmpty())
        return;
    voice_ = new Voice(this);
    connect(voice_, &Voice::silenceChanged, this, &ReadingAloud::showSilence);
    voice_->prepare();
    showSilence();
}

void ReadingAloud::showSilence()
{
    const QString line = voice_ && voiceOn() ? voice_->silenceLine() : QString();
    silenceLine_->setText(line);
    silenceLine_->setVisible(!line.isEmpty());
    voiceBox_->setAccessibleDescription(line);
}

void ReadingAloud::place(const QRect& column, int top, int bottom, const LayoutScale& scale)
{
    const int margin = scale.pixels(10);
    largestPixels_ = scale.pixels(PraiseFontPixels);
    // Two lines at the praise's size at least, reaching up over the resting parts where needed.
    const int least = 2 * QFontMetrics(windowFont(largestPixels_)).lineSpacing() + 2;
    top = std::max(column.top(), std::min(top, bottom - least));
    // The whole width of the column, so that nothing resting under it shows at its sides.
    place_ = QRect(column.left(), top, column.width(), std::max(0, bottom - top));
    fitted_.clear();
    reading_->setContentsMargins(margin, 0, margin, 0);
    silenceLine_->setFont(windowFont(scale.pixels(14)));
    fitReading();
}

// As large as the praise, smaller where it would not fit its place: the factors on one line and
// a two-digit product under them, or all on one line where that lets it stand larger.
void ReadingAloud::fitReading()
{
    const QString reading = reading_->accessibleName();
    const QMargins margins = reading_->contentsMargins();
    const int room = place_.width() - margins.left() - margins.right();
    const auto largestFitting = [this, room](const QStringList& lines) {
        QFont font = windowFont(largestPixels_);
        int pixels = largestPixels_;
        for (; pixels > 8; --pixels) {
            font.setPixelSize(pixels);
            const QFontMetrics metrics(font);
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            if (widest <= room && metrics.lineSpacing() * lines.size() <= place_.height())
                break;
        }
        return pixels;
    };
    const QStringList twoLines = reading.split(QLatin1Char(' '));
    auto fit = fitted_.constFind(reading);
    if (fit == fitted_.cend()) {
        const int inTwo = largestFitting(twoLines);
        const int inOne = largestFitting({reading});
        fit = fitted_.insert(reading, {std::max(inOne, inTwo), inOne > inTwo});
    }
    const auto [pixels, one] = *fit;
    reading_->setFont(windowFont(pixels));
    reading_->setText(one ? reading : twoLines.join(QLatin1Char('\n')));
    reading_->setGeometry(place_);
}

void ReadingAloud::hideReading() { reading_->hide(); }

void ReadingAloud::problemShown()
{
    hideReading();
    next_->problemShown();
}

void ReadingAloud::problemAnswered(const AnsweredProblem& answered)
{
    next_->problemAnswered(answered);
    showReading(readingOf(answered.factor, answered.multiplier));
}

void ReadingAloud::showReading(const QString& reading)
{
    if (reading.isEmpty())
        return;
    reading_->setAccessibleName(reading);
    fitReading();
    reading_->show();
    reading_->raise();
    if (voice_ && voiceOn())
        voice_->say(reading);
}

// At the end the praise takes the place.
void ReadingAloud::drillFinished()
{
    hideReading();
    next_->drillFinished();
}

void ReadingAloud::drillStopped()
{
    hideReading();
    next_->drillStopped();
}

// A window that closes falls silent.
bool ReadingAloud::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Close && voice_)
        voice_->stop();
    return QObject::eventFilter(watched, event);
}
