// SPDX-License-Identifier: MIT
// A ProblemView for tests: records every call in order and keeps a model of what the window
// would show, so that tests can assert on what the child sees.
#pragma once

#include "drill/ProblemView.h"
#include "drill/ControlRoles.h"

#include <map>
#include <string>
#include <vector>

class RecordingView : public ProblemView {
public:
    struct Drawn {
        std::int32_t x, y;
        std::string text;   // a text line, or empty for a picture
        Control picture;    // the picture drawn, when text is empty
    };

    RecordingView()
    {
        // Every picture holder starts with its own picture; the problem row starts blank.
        for (std::int32_t c = 0; c < ControlCount; ++c)
            pictures[static_cast<Control>(c)] = static_cast<Control>(c);
        for (Control slot : {ProductTensSlot, ProductOnesSlot, FactorSlot, AnswerSlot, SecondDigitSlot})
            pictures[slot] = BlankPicture;
    }

    // The model of the window.
    std::map<Control, bool> visible;
    std::map<Control, bool> enabled;
    std::map<Control, std::int32_t> left;
    std::map<Control, std::int32_t> width;
    std::map<Control, std::string> text;
    std::map<Control, std::int32_t> fontSize;
    std::map<Control, Color> fontColor;
    std::map<Control, Control> pictures;  // which original picture a control shows
    std::vector<Drawn> surface;           // what is drawn on the window surface, oldest first
    Color pen{};
    std::int32_t chosen = 10;  // the drill length chosen, 0 for none

    // Every call, in order, as "copyPicture AnswerSlot BlankPicture"; off for long runs.
    std::vector<std::string> calls;
    bool recordCalls = true;

    bool isVisible(Control c) const { return visible.count(c) && visible.at(c); }
    bool isEnabled(Control c) const { return !enabled.count(c) || enabled.at(c); }
    std::string textOf(Control c) const { return text.count(c) ? text.at(c) : std::string(); }

    // The text lines on the surface, in the order drawn.
    std::vector<Drawn> lines() const
    {
        std::vector<Drawn> out;
        for (const Drawn& d : surface)
            if (!d.text.empty())
                out.push_back(d);
        return out;
    }
    std::vector<Drawn> marks() const
    {
        std::vector<Drawn> out;
        for (const Drawn& d : surface)
            if (d.text.empty())
                out.push_back(d);
        return out;
    }

    void show(Control c) override { record("show", c); visible[c] = true; }
    void hide(Control c) override { record("hide", c); visible[c] = false; }
    void enable(Control c) override { record("enable", c); enabled[c] = true; }
    void disable(Control c) override { record("disable", c); enabled[c] = false; }
    void setLeft(Control c, std::int32_t x) override
    {
        record("setLeft", c, std::to_string(x));
        left[c] = x;
    }
    void setWidth(Control c, std::int32_t w) override
    {
        record("setWidth", c, std::to_string(w));
        width[c] = w;
    }
    void setText(Control c, std::string_view t) override
    {
        record("setText", c, std::string(t));
        text[c] = std::string(t);
    }
    void setFontSize(Control c, std::int32_t points) override
    {
        record("setFontSize", c, std::to_string(points));
        fontSize[c] = points;
    }
    void setFontColor(Control c, Color color) override
    {
        record("setFontColor", c, std::to_string(color.red) + "," + std::to_string(color.green) + "," + std::to_string(color.blue));
        fontColor[c] = color;
    }
    void copyPicture(Control target, Control source) override
    {
        record("copyPicture", target, std::string(controlName(source)));
        pictures[target] = pictures[source];
    }
    void bringToFront(Control c) override { record("bringToFront", c); }
    std::int32_t chosenLength() override
    {
        if (recordCalls)
            calls.push_back("chosenLength");
        return chosen;
    }
    void setPenColor(Color color) override
    {
        if (recordCalls)
            calls.push_back("setPenColor");
        pen = color;
    }
    void drawRectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override
    {
        if (recordCalls)
            calls.push_back("drawRectangle " + std::to_string(l) + " " + std::to_string(t) + " " +
                        std::to_string(r) + " " + std::to_string(b));
        // Filled green: whatever was drawn inside is gone.
        std::erase_if(surface, [&](const Drawn& d) { return d.x >= l && d.x < r && d.y >= t && d.y < b; });
    }
    void textOut(std::int32_t x, std::int32_t y, std::string_view t) override
    {
        if (recordCalls)
            calls.push_back("textOut " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(t));
        surface.push_back({x, y, std::string(t), BlankPicture});
    }
    void drawPicture(std::int32_t x, std::int32_t y, Control picture) override
    {
        if (recordCalls)
            calls.push_back("drawPicture " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(controlName(picture)));
        surface.push_back({x, y, {}, pictures[picture]});
    }

private:
    void record(const char* op, Control c, const std::string& arg = {})
    {
        if (recordCalls)
            calls.push_back(std::string(op) + " " + std::string(controlName(c)) + (arg.empty() ? "" : " " + arg));
    }
};
