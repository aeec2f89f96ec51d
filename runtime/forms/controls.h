// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class Variant;

// A text box as the program's code sees it: its text, read and written.
class TextBox
{
public:
    // The current text; it stays as read until the text is next written.
    virtual const std::string& text() const = 0;
    virtual void setText(std::string_view text) = 0;

protected:
    ~TextBox() = default;
};

// A picture box as the program's code sees it: cleared, and printed on line
// by line from its top left corner.
class PictureBox
{
public:
    virtual void cls() = 0;
    virtual void printLine(std::string_view line) = 0;

protected:
    ~PictureBox() = default;
};

// Picture print of a text item directly followed by a number, ending the line.
void print(PictureBox& box, std::string_view text, double number);
// The same with a variant as the second item.
void print(PictureBox& box, std::string_view text, const Variant& value);

// A text box without a window, for the command line, tests and benchmarks.
class PlainTextBox final : public TextBox
{
public:
    PlainTextBox() = default;
    explicit PlainTextBox(std::string text)
        : text_(std::move(text))
    {
    }
    const std::string& text() const override { return text_; }
    void setText(std::string_view text) override { text_ = text; }

private:
    std::string text_;
};

// A picture box without a window: it keeps the printed lines.
class PlainPictureBox final : public PictureBox
{
public:
    void cls() override { lines_.clear(); }
    void printLine(std::string_view line) override { lines_.emplace_back(line); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

} // namespace runtime
