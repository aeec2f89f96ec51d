// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/forms/form_layout.h"

#include "runtime/forms/form.h"

#include <algorithm>
#include <string>
#include <utility>

namespace runtime {

// Turns a form's description into what a toolkit needs to build it: pixel rectangles, caption
// texts and access keys, font sizes at which texts fit, and the orders for tabbing and creating
// controls. No function keeps state, and the controls returned are references or pointers into
// `form.controls`, so that array must outlive them. The tab order and the creation order both
// start from one stable sort by tab index, which keeps them in agreement.
const ControlDef& controlNamed(const FormDef& form, std::string_view name)
{
    for (const ControlDef& control : form.controls)
        if (control.name == name)
            return control;
    noSuchControl(form, name, "");
}

void noSuchControl(const FormDef& form, std::string_view name, std::string_view kind)
{
    // An empty `kind` leaves out its trailing space too: "has no control named", against "has no
    // text box control named".
    std::string message = "the form " + std::string(form.name) + " has no ";
    if (!kind.empty())
        message += std::string(kind) + " ";
    message += "control named \"" + std::string(name) + "\"";
    throw FormError(message);
}

std::string captionText(std::string_view caption)
{
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Steps over a marker and copies what follows, whatever it is, so "&&" gives one "&". A
        // lone "&" at the very end marks nothing and stays in the text.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

char accessKey(std::string_view caption)
{
    // Stops one short of the end, because a marker needs a character after it. The pair "&&" is
    // skipped whole; otherwise its second half would be taken for a marker and "A&&B" would give
    // "b". Only A to Z are lowered.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&') {
            const char key = caption[i + 1];
            return key >= 'A' && key <= 'Z' ? static_cast<char>(key - 'A' + 'a') : key;
        }
        ++i;
    }
    return 0;
}

double fittingCaptionSize(const FormDef& form, double size, double step,
    const CaptionMeasure& measure, int dpi, double smallest)
{
    // The shown texts are made once here, as the test below may run for many sizes.
    std::vector<std::pair<const ControlDef*, std::string>> captions;
    for (const ControlDef& control : form.controls)
        if ((control.kind == ControlKind::Label || control.kind == ControlKind::CommandButton)
            && !control.caption.empty())
            captions.emplace_back(&control, captionText(control.caption));
    // One size serves the whole form, so a single caption that is too large rejects the candidate.
    // If captions still do not fit at `smallest`, that size is returned with no sign of it.
    return fittingFontSize(size, step, smallest, [&](double candidate) {
        for (const auto& [control, text] : captions) {
            const PixelRect box = pixelRect(control->place, dpi);
            if (!captionFits(control->kind, measure(*control, text, candidate),
                    { box.width, box.height }, dpi))
                return false;
        }
        return true;
    });
}

LineFit fitLine(double size, double step, double smallest, int boxWidth,
    const std::function<int(double size)>& width)
{
    const double fitting = fittingFontSize(
        size, step, smallest, [&](double candidate) { return width(candidate) <= boxWidth; });
    // Measured again because `smallest` comes back both when the line fits there and when it fits
    // nowhere.
    return { fitting, width(fitting) > boxWidth };
}

PixelRect pixelRect(const TwipsRect& place, int dpi)
{
    // Width and height are converted on their own, so controls of equal size stay equal wherever
    // they stand. The right edge may then differ from a direct conversion: at 96 DPI a left and a
    // width of 8 twips give 1 + 1 = 2, while 16 twips give 1.
    return { twipsToPixels(place.left, dpi), twipsToPixels(place.top, dpi),
        twipsToPixels(place.width, dpi), twipsToPixels(place.height, dpi) };
}

PixelRect lineRect(const LineDef& line, int dpi)
{
    // The width is a pixel count at 96 DPI, scaled to the nearest pixel.
    const int width = std::max(1, (line.width * dpi + 48) / 96);
    // The ends may be stored in either direction; taking the smaller and the larger keeps the
    // extents from going negative.
    const int left = twipsToPixels(std::min(line.from.x, line.to.x), dpi);
    const int right = twipsToPixels(std::max(line.from.x, line.to.x), dpi);
    const int top = twipsToPixels(std::min(line.from.y, line.to.y), dpi);
    const int bottom = twipsToPixels(std::max(line.from.y, line.to.y), dpi);
    return { left, top, right - left + 1, bottom - top + width };
}

namespace {

std::vector<const ControlDef*> byTabIndex(const FormDef& form)
{
    std::vector<const ControlDef*> controls;
    for (const ControlDef& control : form.controls)
        controls.push_back(&control);
    // The iterator forms: the C++ library of the WebAssembly build has no
    // range algorithms.
    std::stable_sort(
        controls.begin(), controls.end(), [](const ControlDef* a, const ControlDef* b) {
            // Controls without a tab index go last, in stored order.
            if ((a->tabIndex == noTabIndex) != (b->tabIndex == noTabIndex))
                return b->tabIndex == noTabIndex;
            // Equal indexes compare as neither less, so the stable sort leaves them in stored
            // order; two controls without an index end up here as well.
            return a->tabIndex < b->tabIndex;
        });
    return controls;
}

} // namespace

std::vector<const ControlDef*> tabOrder(const FormDef& form)
{
    std::vector<const ControlDef*> order = byTabIndex(form);
    std::erase_if(order, [](const ControlDef* control) {
        return control->tabIndex == noTabIndex || !takesFocus(control->kind);
    });
    return order;
}

const ControlDef* captionOf(const FormDef& form, std::string_view control)
{
    // The first matching label in stored order wins. An empty `control` would match a label that
    // names nothing, so pass a real name.
    for (const ControlDef& label : form.controls)
        if (label.kind == ControlKind::Label && label.captionFor == control)
            return &label;
    return nullptr;
}

std::vector<const ControlDef*> creationOrder(const FormDef& form)
{
    std::vector<const ControlDef*> order;
    for (const ControlDef* control : byTabIndex(form)) {
        // Captions wait for the control they name, whatever their own tab index: a label with
        // index 5 for a box with index 1 still comes just before the box. A second label for the
        // same box is not placed here and is picked up by the last loop.
        if (!control->captionFor.empty())
            continue;
        if (const ControlDef* caption = captionOf(form, control->name))
            order.push_back(caption);
        order.push_back(control);
    }
    // A caption whose control is missing from the form still gets made.
    for (const ControlDef& control : form.controls)
        if (std::find(order.begin(), order.end(), &control) == order.end())
            order.push_back(&control);
    return order;
}

} // namespace runtime
