// SPDX-License-Identifier: MIT
#include "drillwindow/ControlBuilder.h"

#include "qtsupport/Text.h"
#include "drillwindow/Accessibility.h"
#include "drillwindow/WindowStyle.h"
#include "drillwindow/PictureBox.h"
#include "drillwindow/PictureDecoding.h"
#include "drillwindow/WindowLayout.h"
#include "drill/DrillLengths.h"

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThreadPool>
#include <QVBoxLayout>

#include <exception>
#include <future>
#include <memory>

namespace {

// A picture of the first frame is decoded on a thread of the pool while the window is built and
// shown; its first paint waits for it only if it is not ready by then.
std::shared_future<QImage> decodeAhead(const ControlRow& row, bool large)
{
    auto promise = std::make_shared<std::promise<QImage>>();
    std::shared_future<QImage> picture = promise->get_future().share();
    QThreadPool::globalInstance()->start([promise, &row, large] {
        try {
            promise->set_value(loadPicture(row, large));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return picture;
}

QWidget* makePicture(QWidget* form, const ControlRow& row, const std::shared_future<QImage>& ahead, bool aheadLarge)
{
    auto* box = new PictureBox(form, row.kind == ControlKind::StretchedPicture);
    // The set the screen wants when the picture is first painted; one decoded ahead for another
    // screen is not used.
    if (row.picture)
        box->setPictureToDecode([&row, form, ahead, aheadLarge] {
            const bool large = wantsLargePictures(form->devicePixelRatioF(), 1);
            return ahead.valid() && large == aheadLarge ? ahead.get() : loadPicture(row, large);
        });
    // Hidden picture sources take their size from their picture once it is decoded; they are
    // never shown.
    box->setGeometry(row.left, row.top, row.width, row.height);
    if (row.width == 0)
        hideFromScreenReaders(box);
    return box;
}

QWidget* makeLabel(QWidget* form, const ControlRow& row, const QFont& font)
{
    auto* label = new QLabel(form);
    label->setFont(font);
    label->setText(row.text ? translatedText(row.text) : QString());
    label->move(row.left, row.top);
    // A hidden label gets its size when its text is set for showing.
    if (row.visible)
        label->adjustSize();
    return label;
}

QWidget* makeEdit(QWidget* form, const ControlRow& row, const QFont& font)
{
    auto* edit = new QLineEdit(form);
    edit->setFont(font);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, qColor(GreenColor));
    palette.setColor(QPalette::Text, qColor(WhiteColor));
    edit->setPalette(palette);
    // The boxes show the drill's numbers; nothing typed changes them.
    edit->setReadOnly(true);
    edit->setGeometry(row.left, row.top, row.width, row.height);
    return edit;
}

QWidget* makeButton(QWidget* form, const ControlRow& row, const QFont& font)
{
    auto* button = new QPushButton(translatedText(row.text), form);
    button->setFont(font);
    button->setGeometry(row.left, row.top, row.width, row.height);
    return button;
}

QWidget* makeRadioGroup(QWidget* form, const ControlRow& row, const QFont& font)
{
    auto* group = new QGroupBox(translatedText(row.text), form);
    group->setFont(font);
    auto* column = new QVBoxLayout(group);
    auto* items = new QButtonGroup(group);
    // Each item's id is its length.
    for (const DrillLengthOption& length : DrillLengths) {
        auto* item = new QRadioButton(translatedText(length.caption), group);
        items->addButton(item, length.problems);
        column->addWidget(item);
    }
    items->buttons().front()->setChecked(true);
    useChoiceStyle(group);
    group->setGeometry(row.left, row.top, row.width, row.height);
    return group;
}

} // namespace

bool wantsLargePictures(double deviceRatio, double factor) { return deviceRatio > 1 || deviceRatio * factor >= 1.5; }

// The small set at assets/pictures/FILE, the large at assets/pictures/2x/FILE.
QImage loadPicture(const ControlRow& row, bool large)
{
    QImage image;
    if (row.picture) {
        const QString path = QStringLiteral(":/pictures/") + (large ? QStringLiteral("2x/") : QString()) + QLatin1String(row.picture);
        if (path.endsWith(QLatin1String(".bmp"))) {
            image = QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            image = decodeJpeg(file.readAll());
        }
    }
    image.setDevicePixelRatio(large ? 2 : 1);
    return image;
}

std::array<QWidget*, ControlCount> buildControls(QWidget* form)
{
    // The pictures the first frame shows start decoding before any widget is made: the making
    // loads the window's face, which takes longer than the decoding.
    const bool large = wantsLargePictures(form->devicePixelRatioF(), 1);
    std::array<std::shared_future<QImage>, ControlCount> ahead;
    for (const ControlRow& row : windowControls())
        if (row.visible && row.picture)
            ahead[static_cast<std::size_t>(row.name)] = decodeAhead(row, large);

    std::array<QWidget*, ControlCount> widgets{};
    for (const ControlRow& row : windowControls()) {
        QWidget* w = nullptr;
        const QFont font = windowFont(row.fontPixels ? row.fontPixels : WindowFontPixels);
        switch (row.kind) {
        case ControlKind::Picture:
        case ControlKind::StretchedPicture: w = makePicture(form, row, ahead[static_cast<std::size_t>(row.name)], large); break;
        case ControlKind::Label: w = makeLabel(form, row, font); break;
        case ControlKind::Edit: w = makeEdit(form, row, font); break;
        case ControlKind::Button: w = makeButton(form, row, font); break;
        case ControlKind::RadioGroup: w = makeRadioGroup(form, row, font); break;
        }
        w->setObjectName(qText(controlName(row.name)));
        w->setVisible(row.visible);
        widgets[static_cast<std::size_t>(row.name)] = w;
    }
    return widgets;
}
