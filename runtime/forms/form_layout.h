// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A form described as data: its window, its controls with their places in
// twips, captions and tab indexes, its line elements and its menu bar. Each
// front end builds its windows from the one description.
namespace runtime {

// Twips to pixels at `dpi` dots per inch (1440 twips an inch), to the
// nearest pixel; a place midway between two pixels goes to the lower one.
constexpr int twipsToPixels(int twips, int dpi = 96) { return (twips * dpi + 719) / 1440; }

struct TwipsPoint
{
    int x = 0;
    int y = 0;
};

struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

enum class ControlKind {
    TextBox, // single line, empty at start, no limit of its own on its length
    Label, // a caption; takes no focus
    PictureBox, // the output box; takes the focus
    CommandButton,
    Image, // shows `picture` at its own size, neither stretched nor cropped
};

inline constexpr int noTabIndex = -1;

struct ControlDef
{
    std::string_view name;
    ControlKind kind;
    TwipsRect place;
    int tabIndex = noTabIndex;
    // The caption of a label or a button; "&" marks the access key.
    std::string_view caption = {};
    // A label that names another control: that control's name. Screen
    // readers call the control by this label's caption.
    std::string_view captionFor = {};
    // Text colour black, where the form sets it; else the platform's default.
    bool blackText = false;
    // A label whose caption wraps onto further lines within its box.
    bool wraps = false;
    // The image file an image control shows.
    std::string_view picture = {};
    // What screen readers call a control that has no caption.
    std::string_view accessibleName = {};
};

// One element of a line control array, drawn from `from` to `to`.
struct LineDef
{
    std::string_view name;
    int index = 0;
    TwipsPoint from;
    TwipsPoint to;
    Rgb colour;
    int width = 1; // in pixels
};

// A top-level command of the menu bar: it has no sub-items and runs its
// handler at once when chosen.
struct MenuCommandDef
{
    std::string_view name;
    std::string_view caption;
};

enum class FormBorder {
    Sizable,
    FixedDialog, // cannot be resized
};

struct FormDef
{
    std::string_view name;
    // The caption the form is stored with.
    std::string_view caption = {};
    int clientWidth = 0; // twips
    int clientHeight = 0; // twips
    FormBorder border = FormBorder::Sizable;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    // Where the client area's top left corner stands on the screen, in twips;
    // without it the system places the window.
    std::optional<TwipsPoint> clientOrigin = std::nullopt;
    // The controls in the order the form stores them.
    std::span<const ControlDef> controls = {};
    // Line elements, in index order: a later one is drawn over an earlier one.
    std::span<const LineDef> lines = {};
    std::span<const MenuCommandDef> menu = {};
    // Enter presses the default button, Escape the cancel button; a form
    // without them lets both keys press nothing.
    std::string_view defaultButton = {};
    std::string_view cancelButton = {};
};

// Controls keep their tabled places and sizes whatever the platform's font:
// where a caption does not fit its control, the form's font is made smaller
// until every caption fits, down to a smallest size. Each toolkit measures
// the texts its own way; the rule is this one.
inline constexpr int captionButtonMargin = 8; // pixels at 96 DPI
inline constexpr double smallestCaptionPoints = 6;

struct TextSize
{
    int width = 0;
    int height = 0;
};

// Whether a caption measured as `text` fits `box`, both in pixels at `dpi`:
// a label's text within its box, a button's with room for its frame and
// margins on either side.
constexpr bool captionFits(ControlKind kind, TextSize text, TextSize box, int dpi = 96)
{
    if (kind == ControlKind::CommandButton)
        return text.width + (captionButtonMargin * dpi + 48) / 96 <= box.width;
    return text.width <= box.width && text.height <= box.height;
}

// The first font size from `size` down in steps of `step` at which every
// caption fits (`fits`), stopping at `smallest`: a last step shorter than
// `step` lands on it, so that no size is ever below it (9.25 in steps of 0.5
// goes to 6.25 and then 6). A `size` below `smallest` is kept as it is.
template <typename Fits>
double fittingFontSize(double size, double step, double smallest, Fits fits)
{
    while (!fits(size) && size > smallest)
        size = size - step > smallest ? size - step : smallest;
    return size;
}

// A caption as it is shown: without the "&" that marks its access key ("&&"
// shows one "&").
std::string captionText(std::string_view caption);

// The access key of a caption, in lower case, or 0 when it has none.
char accessKey(std::string_view caption);

// The font size at which every caption of `form`, its labels' and its
// buttons', fits its control by `captionFits`: from `size` down in steps of
// `step` to `smallest`. `measure(control, text, size)` gives the size of the
// shown caption `text` in pixels at `dpi` in a font of that size, on one line,
// or broken into lines no wider than its box where the control wraps; each
// toolkit measures with its own fonts.
using CaptionMeasure =
    std::function<TextSize(const ControlDef& control, std::string_view text, double size)>;
double fittingCaptionSize(const FormDef& form, double size, double step,
    const CaptionMeasure& measure, int dpi = 96, double smallest = smallestCaptionPoints);

// How a printed line is shown in an output box too narrow for it: at the
// largest font size from `size` down in steps of `step` to `smallest` at
// which `width(size)`, the line's width in pixels, fits `boxWidth`; where it
// fits at none, at `smallest` and cut, its end replaced by "…", so that a cut
// line never reads as another number. Screen readers and the clipboard still
// get the whole line.
struct LineFit
{
    double size = 0;
    bool cut = false;
    friend bool operator==(const LineFit&, const LineFit&) = default;
};
LineFit fitLine(double size, double step, double smallest, int boxWidth,
    const std::function<int(double size)>& width);

struct PixelRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A control's place in pixels at `dpi`.
PixelRect pixelRect(const TwipsRect& place, int dpi = 96);

// What a line element covers in pixels at `dpi`: from one end to the other,
// both ends included, and its width (scaled from 96 DPI, at least one pixel)
// down and right from the line.
PixelRect lineRect(const LineDef& line, int dpi = 96);

// The control named `name`; the description must have it, or FormError.
const ControlDef& controlNamed(const FormDef& form, std::string_view name);

// A lookup by a name the form lacks is a fault of the program: FormError,
// naming the form, the kind looked for ("text box", or "" for any) and the
// name. Every toolkit reports a missing control through this.
[[noreturn]] void noSuchControl(const FormDef& form, std::string_view name, std::string_view kind);

// Whether a control of this kind takes the keyboard focus.
constexpr bool takesFocus(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::PictureBox
        || kind == ControlKind::CommandButton;
}

// The controls that take the focus, in tab order; the first has the focus
// when the form is loaded.
std::vector<const ControlDef*> tabOrder(const FormDef& form);

// The label that names `control`, if any.
const ControlDef* captionOf(const FormDef& form, std::string_view control);

// Every control in tab order, with each caption moved to just before the
// control it names and the controls without a tab index at the end. Windows
// names a control after the static text created just before it, and its
// dialog navigation follows the order of creation, so this order gives both.
std::vector<const ControlDef*> creationOrder(const FormDef& form);

} // namespace runtime
