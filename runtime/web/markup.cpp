// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/web/markup.h"

#include "runtime/forms/form_rules.h"

namespace runtime::web {

namespace {

// Turns a form description into two strings: the HTML of the form's section, and the style rules
// that place its parts. formMarkup writes the title bar, the menu bar and the client area, with
// controlMarkup giving each control; formPlaces then finds those elements by id. The two must
// therefore agree on ids: forms and controls use their names as they stand, and both take a line's
// id from lineId. Captions and attribute values are escaped, but names go into the style rules
// unchanged, so they must also be valid in a CSS selector.
std::string escaped(std::string_view text)
{
    std::string out;
    // Going byte by byte is sound for UTF-8: every byte of a multi-byte character is 0x80 or
    // above, so none matches a case below.
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string attribute(std::string_view name, std::string_view value)
{
    // The leading space lets calls be chained straight after a tag name. The value must stand in
    // double quotes, because escaped leaves an apostrophe as it is.
    return " " + std::string(name) + "=\"" + escaped(value) + "\"";
}

// A caption as shown, its access key underlined.
std::string captionMarkup(std::string_view caption)
{
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // An & marks the next character as the access key: "E&xit" underlines the x. A doubled &&
        // skips one and shows the other, and an & that ends the caption has nothing to mark, so it
        // is shown too.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&') {
                out += "<u>" + escaped(caption.substr(i, 1)) + "</u>";
                continue;
            }
        }
        out += escaped(caption.substr(i, 1));
    }
    return out;
}

// A place in the description's pixels, as unitless custom properties: the
// style sheet makes them lengths in a unit that follows the drawn text.
std::string placeRule(std::string_view selector, const PixelRect& rect, std::string_view more = {})
{
    // The text in more lands inside the braces, after the four properties, so it must be whole
    // declarations, each with its semicolon.
    return std::string(selector) + " { --left: " + std::to_string(rect.left)
        + "; --top: " + std::to_string(rect.top) + "; --width: " + std::to_string(rect.width)
        + "; --height: " + std::to_string(rect.height) + ";" + std::string(more) + " }\n";
}

std::string hexColour(Rgb colour)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    // Each part must lie in 0 to 255, as its high four bits index digits: 200 gives 12 and 8,
    // written "c8".
    for (const int part : { colour.red, colour.green, colour.blue }) {
        text.push_back(digits[part >> 4]);
        text.push_back(digits[part & 15]);
    }
    return text;
}

std::string lineId(const FormDef& form, const LineDef& line)
{
    // The index keeps lines that share a name apart: form "Main", line "Rule", index 2 gives
    // "Main-Rule-2".
    return std::string(form.name) + "-" + std::string(line.name) + "-" + std::to_string(line.index);
}

std::string controlMarkup(const FormDef& form, const ControlDef& control, bool autofocus)
{
    // The id carries no form name, unlike a line's, so control names must differ across all forms
    // on one page.
    const std::string id = attribute("id", control.name);
    std::string classes = "control";
    if (control.blackText)
        classes += " black";
    if (control.wraps)
        classes += " wraps";
    const std::string common = id + attribute("class", classes);
    switch (control.kind) {
    case ControlKind::TextBox:
        return "<input" + common
            + " type=\"text\" inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\""
            + (autofocus ? " autofocus" : "") + ">";
    case ControlKind::Label:
        return "<label" + common
            + (control.captionFor.empty() ? "" : attribute("for", control.captionFor)) + ">"
            + captionMarkup(control.caption) + "</label>";
    case ControlKind::PictureBox: {
        // Read as a read-only text box: a screen reader stays in its focus
        // mode there and reads the line with the box's name. Each printed
        // line is told by the page's script, not by the box's changes.
        const ControlDef* label = captionOf(form, control.name);
        return "<output" + common + " role=\"textbox\" aria-readonly=\"true\" tabindex=\"0\""
            + (label ? attribute("aria-labelledby", label->name) : "") + " data-copy"
            + (autofocus ? " autofocus" : "") + "></output>";
    }
    case ControlKind::CommandButton: {
        const char key = accessKey(control.caption);
        std::string shortcut;
        if (key != 0) {
            // Only a to z are raised, so "x" is announced as Alt+X while a digit stays as it is.
            const char upper = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
            shortcut = attribute("aria-keyshortcuts", std::string("Alt+") + upper);
        }
        return "<button type=\"button\"" + common + attribute("data-command", control.name)
            + shortcut + (autofocus ? " autofocus" : "") + ">" + captionMarkup(control.caption)
            + "</button>";
    }
    case ControlKind::Image: {
        // The attributes take pixels, so the place is converted first; with both sizes given, the
        // browser can reserve the room before the picture loads.
        const PixelRect place = pixelRect(control.place);
        return "<img" + common + attribute("src", control.picture)
            + attribute("alt", control.accessibleName)
            + attribute("width", std::to_string(place.width))
            + attribute("height", std::to_string(place.height)) + ">";
    }
    }
    return {};
}

} // namespace

std::string htmlText(std::string_view text) { return escaped(text); }

std::string formMarkup(const FormDef& form, MarkupOptions options)
{
    const std::string name(form.name);
    const bool dialog = form.border == FormBorder::FixedDialog;
    std::string out = "<section" + attribute("id", name)
        + attribute("class", dialog ? "form fixed" : "form")
        + attribute("aria-labelledby", name + "-title");
    if (dialog) {
        // A dialog is read with its texts: its labels describe it.
        std::string labels;
        // A label with captionFor already names its control and would be read twice, so it is left
        // out. The ids are joined by spaces, as aria-describedby takes a list.
        for (const ControlDef* control : readingOrder(form))
            if (control->kind == ControlKind::Label && control->captionFor.empty())
                labels += (labels.empty() ? "" : " ") + std::string(control->name);
        out += " role=\"dialog\"";
        if (!labels.empty())
            out += attribute("aria-describedby", labels);
    }
    if (options.documentTitle)
        out += " data-document-title";
    if (!options.shown)
        out += " hidden";
    out += ">\n";

    const char* heading = options.shown ? "h1" : "h2";
    out += "<div class=\"titlebar\"><" + std::string(heading) + attribute("id", name + "-title")
        + ">" + escaped(form.caption) + "</" + heading + ">";
    if (dialog)
        // Named by its text, which only screen readers get; the × it shows
        // is hidden from them.
        out += "<button type=\"button\" class=\"close\" data-close title=\"Close\" "
               "tabindex=\"-1\"><span class=\"visually-hidden\">Close</span>"
               "<span aria-hidden=\"true\">\u00d7</span></button>";
    out += "</div>\n";

    if (!form.menu.empty()) {
        out +=
            "<div class=\"menubar\" role=\"menubar\"" + attribute("aria-label", form.caption) + ">";
        // Only the first command gets tabindex 0, which makes the whole menu bar a single Tab
        // stop.
        bool first = true;
        for (const MenuCommandDef& item : form.menu) {
            out += "<button type=\"button\" role=\"menuitem\"" + attribute("id", item.name)
                + attribute("data-command", item.name) + attribute("tabindex", first ? "0" : "-1")
                + ">" + captionMarkup(item.caption) + "</button>";
            first = false;
        }
        out += "</div>\n";
    }

    out += "<div class=\"client\">\n";
    const std::vector<const ControlDef*> order = tabOrder(form);
    // Compared by address below, so both orders must point at the same control objects. A hidden
    // form gets null, which matches no control, and so no autofocus.
    const ControlDef* first = options.shown && !order.empty() ? order.front() : nullptr;
    for (const ControlDef* control : readingOrder(form))
        out += controlMarkup(form, *control, control == first) + "\n";
    for (const LineDef& line : form.lines)
        out += "<div" + attribute("id", lineId(form, line))
            + " class=\"line\" aria-hidden=\"true\"></div>\n";
    out += "</div>\n</section>\n";
    return out;
}

std::string formPlaces(const FormDef& form)
{
    const std::string name(form.name);
    std::string out;
    // Without an origin no position is written for the form. Only the corner is used here, hence
    // the zero size.
    if (form.clientOrigin) {
        const PixelRect origin = pixelRect({ form.clientOrigin->x, form.clientOrigin->y, 0, 0 });
        out += "#" + name + " { position: absolute; --left: " + std::to_string(origin.left)
            + "; --top: " + std::to_string(origin.top) + "; }\n";
    }
    const PixelRect client = pixelRect({ 0, 0, form.clientWidth, form.clientHeight });
    out += "#" + name + " > .client { --width: " + std::to_string(client.width)
        + "; --height: " + std::to_string(client.height) + "; }\n";
    for (const ControlDef& control : form.controls)
        out += placeRule("#" + std::string(control.name), pixelRect(control.place));
    // A line is an empty element, so its colour is given as the background filling its rectangle.
    for (const LineDef& line : form.lines)
        out += placeRule("#" + lineId(form, line), lineRect(line),
            " background: " + hexColour(line.colour) + ";");
    return out;
}

} // namespace runtime::web
