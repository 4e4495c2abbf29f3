// SPDX-License-Identifier: MIT
// The choices fit the window in either language, at a school laptop's 1024×600 and at full screen
// on 1920×1080: every caption of a tick box or a round button whole in the room it is given, each
// mark in proportion to its caption; the list of who plays opens with every name at once.
#include "WindowFixture.h"

#include "drillwindow/RecordPanel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>

#include <functional>

namespace {

#ifdef VELMORA_LANGUAGE
constexpr const char* Language = VELMORA_LANGUAGE;
#else
constexpr const char* Language = "ja_JP";
#endif

// Saves a picture where VELMORA_SCREENSHOT_DIR names a folder, under the language's name.
void keepScreenshot(const QImage& shot, const QString& name)
{
    if (const QByteArray dir = qgetenv("VELMORA_SCREENSHOT_DIR"); !dir.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(Language) + QLatin1Char('-') + name));
}

// The window with an open popup drawn where it stands: a grab of the window leaves popups out.
QImage withPopup(QWidget* window, QWidget* popup)
{
    QImage shot = window->grab().toImage();
    QPainter painter(&shot);
    painter.drawPixmap(popup->geometry().topLeft() - window->geometry().topLeft(), popup->grab());
    return shot;
}

// Where the style puts a tick box's or a round button's mark and its caption, as it paints them.
struct ChoiceParts {
    QRect mark;
    QRect caption;
};

ChoiceParts partsOf(const QAbstractButton* item)
{
    QStyleOptionButton option;
    option.initFrom(item);
    option.text = item->text();
    const bool box = qobject_cast<const QCheckBox*>(item) != nullptr;
    const QStyle* style = item->style();
    return {style->subElementRect(box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, item),
            style->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, item)};
}

// How many rows of the mark's middle column the painted mark takes: what differs from the green
// under the choices.
int paintedHeight(QAbstractButton* item, const QRect& mark)
{
    const QImage shot = item->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int rows = 0;
    for (int y = 0; y < shot.height(); ++y) {
        const QRgb pixel = shot.pixel(mark.center().x(), y);
        rows += !(qRed(pixel) < 40 && qGreen(pixel) > 100 && qBlue(pixel) < 40);
    }
    return rows;
}

} // namespace

class ChoiceFitTest : public WindowTest {
protected:
    void resizeTo(QSize size)
    {
        form->resize(size);
        QTest::qWait(10);
        ASSERT_EQ(form->size(), size);
    }

    // Runs `check` on every tick box and round button on screen (the drill's length, the 段, the
    // answer forms and the orders) at a school laptop's 1024×600 and at full screen on 1920×1080,
    // and keeps a picture of the window and of the choices at each size.
    void forEveryChoice(const std::function<void(QAbstractButton*, const ChoiceParts&)>& check)
    {
        for (const QSize size : {QSize(1024, 600), QSize(1920, 1080)}) {
            SCOPED_TRACE(::testing::Message() << Language << " at " << size.width() << "x" << size.height());
            resizeTo(size);
            int choices = 0;
            for (QAbstractButton* item : form->findChildren<QAbstractButton*>()) {
                if (!item->isVisible() || !(qobject_cast<QCheckBox*>(item) || qobject_cast<QRadioButton*>(item)))
                    continue;
                ++choices;
                SCOPED_TRACE(item->text().toStdString());
                check(item, partsOf(item));
            }
            EXPECT_GE(choices, 20) << "the four lengths, the ten 段 boxes, the three forms and the three orders";
            const QString at = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
            keepScreenshot(form->grab().toImage(), QStringLiteral("window-") + at);
            keepScreenshot(child("DrillChoices")->grab().toImage(), QStringLiteral("choices-") + at);
        }
    }
};

// Each caption stands whole in the room its style leaves beside the mark, inside its group.
TEST_F(ChoiceFitTest, EveryCaptionIsWhole)
{
    forEveryChoice([](QAbstractButton* item, const ChoiceParts& parts) {
        EXPECT_LE(item->fontMetrics().horizontalAdvance(item->text()), parts.caption.width()) << "the caption whole";
        EXPECT_TRUE(item->parentWidget()->contentsRect().contains(item->geometry())) << "inside its group";
    });
}

// Each mark is at least six tenths of its caption's font high and wide, and no higher than the
// font, as the style places it and as it is painted.
TEST_F(ChoiceFitTest, EveryMarkIsInProportionToItsCaption)
{
    forEveryChoice([](QAbstractButton* item, const ChoiceParts& parts) {
        const int font = QFontInfo(item->font()).pixelSize();
        EXPECT_GE(parts.mark.height(), 0.6 * font);
        EXPECT_GE(parts.mark.width(), 0.6 * font);
        EXPECT_LE(parts.mark.height(), font);
        EXPECT_GE(paintedHeight(item, parts.mark), 0.6 * font) << "the mark as painted";
    });
}

// 「だれがやる？」 at 1024×600: the open list shows every name, 「なまえなし」 and 「なまえをつくる…」 all at
// once, none beyond the list's edge to be scrolled to; whoever plays, so wherever the list opens.
TEST_F(ChoiceFitTest, TheListOfWhoPlaysShowsEveryNameAtOnce)
{
    struct Case {
        int names;
        int chosen;  // 0: 「なまえなし」
    };
    for (const Case& c : {Case{6, 3}, Case{10, 0}, Case{10, 10}}) {
        SCOPED_TRACE(::testing::Message() << c.names << " names, item " << c.chosen << " chosen");
        resizeTo({1024, 600});
        QStringList names;
        for (int n = 1; n <= c.names; ++n)
            names << QStringLiteral("こども%1").arg(n);
        child<RecordPanel>("RecordPanel")->showNames(names, c.chosen ? names[c.chosen - 1] : QString());
        auto* list = child<QComboBox>("ChildName");
        ASSERT_EQ(list->count(), c.names + 2);
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
        const QRect shown = view->viewport()->rect();
        for (int row = 0; row < list->count(); ++row) {
            const QRect item = view->visualRect(view->model()->index(row, 0));
            EXPECT_TRUE(item.top() >= shown.top() && item.bottom() <= shown.bottom())
                << list->itemText(row).toStdString() << " at " << item.top() << ".." << item.bottom() << " of 0.." << shown.bottom();
        }
        EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << "nothing to scroll to";
        EXPECT_TRUE(form->screen()->geometry().contains(view->window()->geometry())) << "the list on the screen";
        if (c.names == 6)
            keepScreenshot(withPopup(form.get(), view->window()), QStringLiteral("names-list-1024x600.png"));
        list->hidePopup();
        ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
    }
}
