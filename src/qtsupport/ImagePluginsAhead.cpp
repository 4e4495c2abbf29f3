// SPDX-License-Identifier: MIT
#include "qtsupport/ImagePluginsAhead.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QThreadPool>

void loadImagePluginsAhead()
{
    QThreadPool::globalInstance()->start([] {
        // An image read without naming its format asks each plugin whether it can read it.
        QBuffer png;
        png.open(QIODevice::ReadWrite);
        QImage(1, 1, QImage::Format_RGB32).save(&png, "PNG");
        png.seek(0);
        QImageReader reader(&png);
        reader.read();
    });
}
