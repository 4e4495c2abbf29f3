// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/PrintCanvas.h"

#include <cstdint>

// A print canvas that gathers one kind of job of a run of sheets into one job of `target`, a page
// each: of every sheet's jobs (the sheet, then its answer sheet when there is one) it passes on
// the one numbered keptJob (0: the sheet, 1: the answer sheet) and drops the others. What sets
// the font is always passed on, as a printer keeps its font from one job to the next.
class PagesOfOneJob : public PrintCanvas {
public:
    PagesOfOneJob(PrintCanvas& target, std::int32_t jobsPerSheet, std::int32_t keptJob)
        : target_(target), jobsPerSheet_(jobsPerSheet), keptJob_(keptJob)
    {
    }

    // Ends the one job; true when there was none or it finished.
    bool finish() { return pages_ == 0 || target_.EndDoc(); }

    std::optional<PrintablePage> printablePage() override { return target_.printablePage(); }
    bool BeginDoc() override
    {
        passing_ = jobs_++ % jobsPerSheet_ == keptJob_;
        if (!passing_)
            return true;
        return pages_++ == 0 ? target_.BeginDoc() : target_.NewPage();
    }
    bool EndDoc() override { return true; }
    bool NewPage() override { return !passing_ || target_.NewPage(); }
    std::string errorMessage() const override { return target_.errorMessage(); }
    std::string word(const char* text) const override { return target_.word(text); }

    void setFontName(std::string_view name) override { target_.setFontName(name); }
    void setFontHeight(std::int32_t height) override { target_.setFontHeight(height); }
    std::int32_t fontHeight() const override { return target_.fontHeight(); }

    void textOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        if (passing_)
            target_.textOut(x, y, text);
    }
    void rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override
    {
        if (passing_)
            target_.rectangle(left, top, right, bottom);
    }
    void moveTo(std::int32_t x, std::int32_t y) override
    {
        if (passing_)
            target_.moveTo(x, y);
    }
    void lineTo(std::int32_t x, std::int32_t y) override
    {
        if (passing_)
            target_.lineTo(x, y);
    }
    void setPen(std::uint32_t rgb, std::int32_t width) override
    {
        if (passing_)
            target_.setPen(rgb, width);
    }
    void setBrush(std::uint32_t rgb) override
    {
        if (passing_)
            target_.setBrush(rgb);
    }

private:
    PrintCanvas& target_;
    std::int32_t jobsPerSheet_;
    std::int32_t keptJob_;
    std::int32_t jobs_ = 0;
    std::int32_t pages_ = 0;
    bool passing_ = false;
};
