// SPDX-License-Identifier: MIT
#include "worksheets/FontRule.h"

#include <cmath>

namespace {

constexpr std::int32_t MaxGlyphPoints = 20;

std::int32_t roundedQuotient(double numerator, double denominator)
{
    // Halves round away from zero, so either sign rounds alike.
    return static_cast<std::int32_t>(std::lround(numerator / denominator));
}

} // namespace

std::int32_t fontSizeOfHeight(std::int32_t height, std::int32_t verticalDpi)
{
    // Dividing by zero would hand lround an infinity or NaN; a size of 0 also never exceeds the
    // cap below.
    if (verticalDpi == 0)
        return 0;
    return -roundedQuotient(static_cast<double>(height) * 72.0, verticalDpi);
}

std::int32_t fontHeightOfSize(std::int32_t size, std::int32_t verticalDpi)
{
    return -roundedQuotient(static_cast<double>(size) * verticalDpi, 72.0);
}

void applyGlyphFontRule(PrintCanvas& canvas, std::int32_t glyphSize, std::int32_t verticalDpi)
{
    canvas.setFontHeight(glyphSize);
    // At 600 dpi a height of -200 reads as 24 points, so -167 replaces it, 20 points' worth
    // rounded.
    if (fontSizeOfHeight(canvas.fontHeight(), verticalDpi) > MaxGlyphPoints)
        canvas.setFontHeight(fontHeightOfSize(MaxGlyphPoints, verticalDpi));
}
