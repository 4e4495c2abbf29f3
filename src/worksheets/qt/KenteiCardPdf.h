// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/KenteiCard.h"

#include <QByteArray>
#include <QImage>

#include <string>

// The けんてい card through Qt, drawn by drawKenteiCard in the language of the translations
// installed. Each needs a QGuiApplication.

// The card as a one-page A4 PDF in memory, for the print service; empty, with error set, on failure.
QByteArray kenteiCardPdf(const KenteiCardData& card, std::string& error);
// The card as a PDF file at target, written safely (see PdfOutput). False, with error set, on failure.
bool writeKenteiCardPdf(const KenteiCardData& card, const std::string& target, std::string& error);
// The card as a picture widthPixels wide (and as high as A4 is for that width) for a window: the
// very page the PDF prints, white paper around its printable area. Null when it cannot be drawn.
QImage kenteiCardImage(const KenteiCardData& card, int widthPixels);
