// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a baseline JPEG with libjpeg into an RGB image. A null image when the data is not a
// readable JPEG.
QImage decodeJpeg(const QByteArray& data);
