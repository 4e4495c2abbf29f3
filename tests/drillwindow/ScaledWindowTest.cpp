// SPDX-License-Identifier: MIT
// The window at any size: the whole layout scaled by one factor and centred on green. At factor 1
// the drill's area shows exactly the pixels recorded in reference/ before it learnt to scale; the
// choices of a drill stand in a column of their own to its right.
#include "WindowFixture.h"
#include "drill/ControlRoles.h"

#include "drillwindow/PictureDecoding.h"
#include "drillwindow/WindowLayout.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <functional>

namespace {


QString referencePath(const char* scene)
{
    return QStringLiteral(VELMORA_REFERENCE_DIR "/%1.png").arg(QString::fromLatin1(scene));
}

// How many pixels of two images of one size differ.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff);
    return count;
}


QImage pictureFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return decodeJpeg(file.readAll());
}

} // namespace

class ScaledWindowTest : public WindowTest {
protected:
    // The drill as a child plays it, up to a moment worth looking at.
    struct Scene {
        const char* name;
        std::function<void(ScaledWindowTest&)> play;
    };

    void resizeTo(QSize size)
    {
        form->resize(size);
        QTest::qWait(10);
        ASSERT_EQ(form->size(), size);
    }

    QImage screen() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The drill's own area of the window at factor 1, without the column of choices.
    QImage drillArea() const { return screen().copy(0, 0, ClientWidth, ClientHeight); }

    // The factor and the place of the layout's top-left corner that a window of this size shows.
    static double factorOf(QSize size) { return std::min(size.width() / double(LayoutWidth), size.height() / double(ClientHeight)); }
    static QPointF originOf(QSize size)
    {
        const double f = factorOf(size);
        return {(size.width() - LayoutWidth * f) / 2, (size.height() - ClientHeight * f) / 2};
    }

    static const Scene Scenes[3];

    // Where the layout puts a control's left edge now: the problem row's slots move with the side
    // of the blank.
    double layoutLeft(const ControlRow& row) const
    {
        const double answer = form->drillState().HoleSide == 0 ? 115 : 240;
        if (row.name == AnswerSlot)
            return answer;
        if (row.name == HoleFrame)
            return answer - 5;
        if (row.name == FactorSlot)
            return 355 - answer;
        return row.left;
    }
};

const ScaledWindowTest::Scene ScaledWindowTest::Scenes[3]{
    {"first-appearance", [](ScaledWindowTest&) {}},
    {"wrong-answer",
     [](ScaledWindowTest& t) {
         t.clickStart();
         t.type(char('0' + t.onScreen().Multiplier));
         t.feedbackTicks(6);
         t.type(char('0' + (t.onScreen().Multiplier + 3) % 10));
     }},
    {"drill-ended",
     [](ScaledWindowTest& t) {
         t.clickStart();
         for (int n = 0; n < 10; ++n) {
             if (n % 4 == 1) {
                 t.type(char('0' + (t.onScreen().Multiplier + 1) % 10));
                 t.type('c');
             }
             t.type(char('0' + t.onScreen().Multiplier));
             t.feedbackTicks(6);
         }
         t.form->ClockTick();
     }},
};

// At factor 1 the window is pixel for pixel what it was, also after it has been larger.
TEST_F(ScaledWindowTest, AtFactorOneEveryPixelStaysWhereItWas)
{
    for (const Scene& scene : Scenes) {
        SCOPED_TRACE(scene.name);
        SetUp();
        scene.play(*this);
        ASSERT_EQ(screen().size(), QSize(LayoutWidth, ClientHeight));
        const QImage before = drillArea();
        if (const QByteArray dir = qgetenv("VELMORA_WRITE_REFERENCE"); !dir.isEmpty()) {
            before.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(scene.name) + ".png"));
            continue;
        }
        const QImage reference = QImage(referencePath(scene.name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(reference.size(), before.size());
        EXPECT_EQ(differingPixels(before, reference), 0);
        if (qEnvironmentVariableIsSet("VELMORA_KEEP_GRABS"))
            before.save(QStringLiteral("/tmp/%1.png").arg(QString::fromLatin1(scene.name)));

        resizeTo({LayoutWidth * 3 / 2, ClientHeight * 3 / 2});
        resizeTo({LayoutWidth, ClientHeight});
        EXPECT_EQ(differingPixels(drillArea(), reference), 0) << "back at factor 1";
        if (qEnvironmentVariableIsSet("VELMORA_KEEP_GRABS"))
            drillArea().save(QStringLiteral("/tmp/back-%1.png").arg(QString::fromLatin1(scene.name)));
    }
}

// At other sizes every control stands where the layout puts it, times the factor, inside the
// window, with green around the layout; fonts and pictures grow with it.
TEST_F(ScaledWindowTest, ControlsFollowTheLayoutTimesTheFactor)
{
    // Factor 0.8, factor 1.5, and a wide screen whose height sets the factor.
    for (const QSize size : {QSize(LayoutWidth * 4 / 5, ClientHeight * 4 / 5), QSize(LayoutWidth * 3 / 2, ClientHeight * 3 / 2), QSize(1366, 768)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        SetUp();
        clickStart();
        type(char('0' + onScreen().Multiplier));
        resizeTo(size);
        const double f = factorOf(size);
        const QPointF origin = originOf(size);
        const auto at = [&](double x, double y) { return QPointF(origin.x() + x * f, origin.y() + y * f); };

        for (const ControlRow& row : windowControls()) {
            QWidget* w = child(controlName(row.name).data());
            if (!w->isVisible())
                continue;
            SCOPED_TRACE(controlName(row.name));
            EXPECT_TRUE(form->rect().contains(w->geometry())) << "inside the window";
            const double left = layoutLeft(row);
            // The origin is in whole pixels, and each place is rounded: within a pixel and a half.
            EXPECT_NEAR(w->x(), at(left, row.top).x(), 1.5);
            EXPECT_NEAR(w->y(), at(left, row.top).y(), 1.5);
            if (row.width > 0 && row.kind != ControlKind::Edit) {
                EXPECT_NEAR(w->width(), row.width * f, 1.5);
                EXPECT_NEAR(w->height(), row.height * f, 1.5);
            }
            const int fontPixels = row.fontPixels ? row.fontPixels : WindowFontPixels;
            if (row.kind == ControlKind::Button || row.kind == ControlKind::RadioGroup || row.name == InstructionLine) {
                EXPECT_EQ(w->font().pixelSize(), std::lround(fontPixels * f));
            }
        }
        EXPECT_EQ(child(controlName(TimesSign).data())->font().pixelSize(), std::lround(48 * f)) << "36 points";

        const QImage shot = screen();
        EXPECT_EQ(shot.pixel(1, 1) & 0xffffff, 0x008000u) << "green around the layout";
        EXPECT_EQ(shot.pixel(size.width() - 2, size.height() - 2) & 0xffffff, 0x008000u);
        // The first result line, written at the scaled place in a scaled font.
        const QPointF line = at(40, 200);
        int white = 0;
        for (int y = int(line.y()); y < int(line.y() + 14 * f); ++y)
            for (int x = int(line.x()); x < int(line.x() + 60 * f); ++x)
                white += qRed(shot.pixel(x, y)) > 200 && qBlue(shot.pixel(x, y)) > 200;
        EXPECT_GT(white, 10 * f * f) << "the result line";
    }
}

// Pictures come from the nearer of the two sets and are scaled smoothly, so a digit at factor 1.5
// looks like the large picture made smaller, not the small one blown up.
TEST_F(ScaledWindowTest, PicturesAtFactorOneAndAHalfComeFromTheLargeSet)
{
    clickStart();
    resizeTo({LayoutWidth * 3 / 2, ClientHeight * 3 / 2});
    QWidget* slot = pictureOf(ProductOnesSlot);
    const QImage grabbed = slot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_NEAR(grabbed.width(), 55 * 1.5, 1.5);
    ASSERT_NEAR(grabbed.height(), 73 * 1.5, 1.5);
    const QString name = QString::fromLatin1(pictureFile(digitPicture(onScreen().Product % 10)));
    const auto scaled = [&](const QString& path) {
        return pictureFile(path).scaled(grabbed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    };
    const double fromLarge = meanDifference(grabbed, scaled(QStringLiteral(":/pictures/2x/%1").arg(name)));
    const double fromSmall = meanDifference(grabbed, scaled(QStringLiteral(":/pictures/%1").arg(name)));
    EXPECT_LT(fromLarge, fromSmall) << "from the large set: " << fromLarge << ", from the small: " << fromSmall;
}

// F11 shows the window full screen, the layout filling the screen's height or width; F11 again or
// Esc gives the window back. Esc in a window that is not full screen changes nothing.
TEST_F(ScaledWindowTest, FullScreenByF11AndBack)
{
    const QSize screenSize = form->screen()->geometry().size();
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        SCOPED_TRACE(leave);
        SetUp();
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(form->isFullScreen());
        QTest::keyClick(form->windowHandle(), Qt::Key_F11);
        ASSERT_TRUE(QTest::qWaitFor([this, screenSize] { return form->size() == screenSize; }));
        EXPECT_TRUE(form->isFullScreen());
        const double f = factorOf(screenSize);
        EXPECT_NEAR(child("KeypadCover")->width(), 233 * f, 1.5) << "the keypad cover scaled with the screen";
        QTest::keyClick(form->windowHandle(), leave);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isFullScreen(); }));
    }
}
