// SPDX-License-Identifier: MIT
// A print canvas for tests: a printable area of 4800 × 6800 dots at 600 dpi, and a record of
// every job and everything drawn in it.
#pragma once

#include "worksheets/PrintCanvas.h"

#include <string>
#include <vector>

class RecordingCanvas : public PrintCanvas {
public:
    std::string word(const char* text) const override { return text; }
    struct Item {
        enum Kind { Text, Rectangle, Line } kind;
        std::int32_t x, y, x2 = 0, y2 = 0;
        std::string text;
        std::string font;
        std::int32_t fontHeight = 0;
        std::uint32_t color = InkBlack;  // the pen's, for texts and lines; the brush's for rectangles
        std::int32_t width = 0;       // the pen's
    };
    using Job = std::vector<Item>;

    PrintablePage page{4800, 6800, 600};
    bool hasPrinter = true;
    std::vector<Job> jobs;
    bool inJob = false;

    std::optional<PrintablePage> printablePage() override
    {
        if (!hasPrinter)
            return std::nullopt;
        return page;
    }
    bool BeginDoc() override
    {
        if (!hasPrinter)
            return false;
        penColor_ = InkBlack;
        penWidth_ = 0;
        brush_ = PaperWhite;
        jobs.emplace_back();
        inJob = true;
        return true;
    }
    bool EndDoc() override
    {
        inJob = false;
        return true;
    }
    // A new page is recorded as a job of its own, as what it holds is what tests look at.
    bool NewPage() override
    {
        jobs.emplace_back();
        return inJob;
    }
    std::string errorMessage() const override { return hasPrinter ? "" : "no printer is installed"; }

    void setFontName(std::string_view name) override { font_ = name; }
    void setFontHeight(std::int32_t height) override { height_ = height; }
    std::int32_t fontHeight() const override { return height_; }

    void textOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        record({Item::Text, x, y, 0, 0, std::string(text), font_, height_, penColor_, penWidth_});
    }
    void rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override
    {
        record({Item::Rectangle, l, t, r, b, {}, {}, 0, brush_, penWidth_});
    }
    void moveTo(std::int32_t x, std::int32_t y) override { pen_ = {x, y}; }
    void lineTo(std::int32_t x, std::int32_t y) override
    {
        record({Item::Line, pen_.first, pen_.second, x, y, {}, {}, 0, penColor_, penWidth_});
        pen_ = {x, y};
    }

    void setPen(std::uint32_t rgb, std::int32_t width) override
    {
        penColor_ = rgb;
        penWidth_ = width;
    }
    void setBrush(std::uint32_t rgb) override { brush_ = rgb; }

    // The texts of a job, in the order drawn.
    std::vector<Item> texts(std::size_t job) const
    {
        std::vector<Item> out;
        for (const Item& item : jobs.at(job))
            if (item.kind == Item::Text)
                out.push_back(item);
        return out;
    }
    std::vector<Item> shapes(std::size_t job, Item::Kind kind) const
    {
        std::vector<Item> out;
        for (const Item& item : jobs.at(job))
            if (item.kind == kind)
                out.push_back(item);
        return out;
    }

private:
    void record(Item item)
    {
        if (inJob)
            jobs.back().push_back(std::move(item));
    }
    std::string font_;
    std::int32_t height_ = 0;
    std::pair<std::int32_t, std::int32_t> pen_{0, 0};
    std::uint32_t penColor_ = InkBlack, brush_ = PaperWhite;
    std::int32_t penWidth_ = 0;
};
