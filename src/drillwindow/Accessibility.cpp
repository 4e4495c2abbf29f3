// SPDX-License-Identifier: MIT
#include "drillwindow/Accessibility.h"

#include "drill/ControlRoles.h"
#include "drill/Keypad.h"
#include "drillwindow/PictureBox.h"
#include "qtsupport/Text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace {

// A key of the picture keypad, to assistive tools: a button whose press action clicks it.
class KeyAccessible : public QAccessibleWidget {
public:
    explicit KeyAccessible(QWidget* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            emit static_cast<PictureBox*>(widget())->clicked();
    }
};

constexpr const char* KeyProperty = "velmoraKey";

// Installed as a factory, so it is asked about every object; it answers by type, never by a
// class-name string, so that renaming a class cannot cut the screen reader off.
QAccessibleInterface* keyInterface(const QString&, QObject* object)
{
    if (auto* key = qobject_cast<PictureBox*>(object); key && key->property(KeyProperty).toBool())
        return new KeyAccessible(key);
    return windowPartInterface(object);
}

QString keyName(const KeypadKey& key)
{
    // Full-width digits, as the window writes them.
    return key.digit == ClearKey ? translatedText(ClearKeyText) : QString(QChar(0xFF10 + key.digit));
}

// The digit a picture control shows, or nothing for a blank one.
QString digitShown(const WindowWidgets& widgets, Control slot)
{
    const auto picture = [&](Control c) { return static_cast<PictureBox*>(widgets[static_cast<std::size_t>(c)])->picture(); };
    const qint64 shown = picture(slot).cacheKey();
    for (std::size_t d = 0; d < DigitPictures.size(); ++d)
        if (picture(DigitPictures[d]).cacheKey() == shown)
            return QString::number(d);
    return {};
}

QString labelText(const WindowWidgets& widgets, Control label)
{
    const auto* w = static_cast<QLabel*>(widgets[static_cast<std::size_t>(label)]);
    return w->isVisible() ? w->text() : QString();
}

} // namespace

void makeAccessible(const WindowWidgets& widgets)
{
    static const bool installed = [] {
        QAccessible::installFactory(keyInterface);
        return true;
    }();
    (void)installed;
    for (const KeypadKey& key : Keypad) {
        QWidget* w = widgets[static_cast<std::size_t>(key.picture)];
        w->setProperty(KeyProperty, true);
        w->setAccessibleName(keyName(key));
    }
    for (const auto& [box, name] : {std::pair{ProblemNumberBox, ProblemNumberText}, std::pair{CleanCountBox, CleanCountText},
                                    std::pair{WrongCountBox, WrongCountText}, std::pair{CleanRateBox, CleanRateText},
                                    std::pair{MinutesBox, MinutesText}, std::pair{SecondsBox, SecondsText}})
        widgets[static_cast<std::size_t>(box)]->setAccessibleName(translatedText(name).trimmed());
    for (Control verdict : {OkText, MissText, PraiseText})
        makeAnnouncer(widgets[static_cast<std::size_t>(verdict)]);
}

bool isInProblemRow(Control control)
{
    constexpr Control row[]{ProductTensSlot, ProductOnesSlot, FactorSlot, AnswerSlot,
                            SecondDigitSlot, TimesSign, EqualsSign, RemainderSign};
    return std::find(std::begin(row), std::end(row), control) != std::end(row);
}

QString digitIn(const WindowWidgets& widgets, Control slot) { return digitShown(widgets, slot); }

QString inWords(const QString& problem)
{
    // A reader says the signs by their own names, or not at all; a child hears the words.
    static const std::pair<QChar, const char*> Words[]{
        {QChar(u'×'), QT_TRANSLATE_NOOP("DrillWindow", "かける")},
        {QChar(u'＝'), QT_TRANSLATE_NOOP("DrillWindow", "は")},
        {QChar(u'÷'), QT_TRANSLATE_NOOP("DrillWindow", "わる")},
        {QChar(u'…'), QT_TRANSLATE_NOOP("DrillWindow", "あまり")},
    };
    QString said;
    for (const QChar c : problem) {
        const auto word = std::find_if(std::begin(Words), std::end(Words), [c](const auto& w) { return w.first == c; });
        said += word == std::end(Words) ? QString(c)
                                         : QLatin1Char(' ') + QCoreApplication::translate("DrillWindow", word->second) + QLatin1Char(' ');
    }
    return said.simplified();
}

QString problemRowText(const WindowWidgets& widgets)
{
    const QString times = labelText(widgets, TimesSign);
    if (times.isEmpty())
        return {};
    // The row's parts read from left to right, wherever the answer form puts them: the factor
    // slots trade places with the side of the blank, a quotient's dividend comes first. A slot or
    // the product's pair of digits shows "□" until a digit is entered.
    const auto slotText = [&](Control slot) {
        const QString digit = digitShown(widgets, slot);
        return digit.isEmpty() ? QStringLiteral("□") : digit;
    };
    const auto x = [&](Control c) { return widgets[static_cast<std::size_t>(c)]->x(); };
    const QString product = digitShown(widgets, ProductTensSlot) + digitShown(widgets, ProductOnesSlot);
    std::pair<int, QString> parts[]{
        {x(AnswerSlot), slotText(AnswerSlot)}, {x(FactorSlot), slotText(FactorSlot)}, {x(TimesSign), times},
        {x(EqualsSign), labelText(widgets, EqualsSign)}, {x(ProductTensSlot), product.isEmpty() ? QStringLiteral("□") : product}};
    std::sort(std::begin(parts), std::end(parts), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList texts;
    for (const auto& part : parts)
        texts << part.second;
    QString row = texts.join(QLatin1Char(' '));
    const QString remainderSign = labelText(widgets, RemainderSign);
    if (!remainderSign.isEmpty())
        row += QLatin1Char(' ') + remainderSign + QLatin1Char(' ') + slotText(SecondDigitSlot);
    return inWords(row);
}
