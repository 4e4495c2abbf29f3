// SPDX-License-Identifier: MIT
// The window on a screen at 200 %: every logical size and place as at 100 %, and the pictures
// drawn from their twice-as-large versions, not stretched from the small ones.
#include "WindowFixture.h"
#include "drill/ControlRoles.h"

#include "drillwindow/PictureDecoding.h"
#include "drillwindow/WindowLayout.h"

#include <QFile>

namespace {

QImage pictureFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return decodeJpeg(file.readAll());
}


} // namespace

TEST_F(WindowTest, PicturesAtTwiceTheSizeOnAScreenAt200Percent)
{
    ASSERT_EQ(form->devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(form->size(), QSize(818 + ChoiceColumnWidth, 684)) << "the drill's area and the column of choices";
    EXPECT_EQ(child("Key7")->geometry(), QRect(560, 152, 73, 65));

    clickStart();
    // The ones digit of the product, as the screen shows it.
    const std::int32_t ones = onScreen().Product % 10;
    const QImage grabbed = pictureOf(ProductOnesSlot)->grab().toImage().copy(0, 0, 108, 144).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(grabbed.size(), QSize(108, 144));
    const QString name = QString::fromLatin1(pictureFile(digitPicture(ones)));
    const QImage sharp = pictureFile(QStringLiteral(":/pictures/2x/%1").arg(name));
    const QImage stretched = pictureFile(QStringLiteral(":/pictures/%1").arg(name))
                                 .scaled(108, 144, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(grabbed, sharp), 1.0) << "the 2x picture of " << ones;
    EXPECT_GT(meanDifference(grabbed, stretched), 2.0) << "not the 1x picture stretched";
}
