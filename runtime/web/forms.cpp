// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/web/forms.h"

#include <algorithm>
#include <cstdlib>
#include <emscripten.h>
#include <stdexcept>
#include <vector>

namespace runtime::web {

namespace {

// clang-format off
EM_JS(int, createForm, (const char* name, const char* caption, int width, int height, int fixed,
    int menu, int left, int top), {
    return webForms.createForm(UTF8ToString(name), UTF8ToString(caption), width, height, fixed,
        menu, left, top);
});
// Strings reach the script as addresses in the module's memory. UTF8ToString copies them during
// the call, so a caller may pass the c_str() of a temporary.
EM_JS(void, addMenuCommand, (int form, const char* name, const char* caption), {
    webForms.addMenuCommand(form, UTF8ToString(name), UTF8ToString(caption));
});
// `black` and `wraps` arrive as the numbers 0 or 1; the double negation makes booleans of them.
EM_JS(void, addControl, (int form, int kind, const char* name, int left, int top, int width,
    int height, const char* caption, const char* captionFor, int black, int wraps,
    const char* picture, const char* accessibleName), {
    webForms.addControl(form, kind, UTF8ToString(name), left, top, width, height,
        UTF8ToString(caption), UTF8ToString(captionFor), !!black, !!wraps, UTF8ToString(picture),
        UTF8ToString(accessibleName));
});
EM_JS(void, addLine, (int form, int left, int top, int width, int thickness, const char* colour), {
    webForms.addLine(form, left, top, width, thickness, UTF8ToString(colour));
});
EM_JS(void, setButtons, (int form, const char* defaultButton, const char* cancelButton), {
    webForms.forms[form].defaultButton = UTF8ToString(defaultButton);
    webForms.forms[form].cancelButton = UTF8ToString(cancelButton);
});
// An empty `focus` asks for no particular control: the focus then returns to the form's last
// focused one, if there is one.
EM_JS(void, setShown, (int form, int shown, const char* focus), {
    var f = webForms.forms[form];
    f.section.hidden = !shown;
    if (shown && !f.fitted) {
        // Done once for each form, and only after `hidden` is cleared, since a hidden element
        // normally has no size in the page's layout.
        webForms.fitCaptions(f);
        f.fitted = true;
    }
    var name = UTF8ToString(focus);
    if (shown && name)
        f.controls[name].focus();
    else if (shown && f.lastFocus)
        f.lastFocus.focus();
});
EM_JS(void, removeForm, (int form), {
    var f = webForms.forms[form];
    if (f)
        f.section.remove();
});
// A number that differs from the one Field last saw tells it that its copy of the text is out of
// date.
EM_JS(int, fieldGeneration, (int form, const char* name), {
    return webForms.forms[form].gens[UTF8ToString(name)];
});
// Returns a buffer from the module's _malloc, one byte longer than the UTF-8 text for the closing
// zero: "5" takes 2 bytes. The caller owns it and must free it, as Field::text does.
EM_JS(char*, fieldValue, (int form, const char* name), {
    var text = webForms.forms[form].controls[UTF8ToString(name)].value;
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});
EM_JS(void, setFieldValue, (int form, const char* name, const char* text), {
    webForms.forms[form].controls[UTF8ToString(name)].value = UTF8ToString(text);
});
EM_JS(void, setOutputText, (int form, const char* name, const char* text), {
    webForms.forms[form].controls[UTF8ToString(name)].textContent = UTF8ToString(text);
});
EM_JS(void, setLabelText, (int form, const char* name, const char* text), {
    webForms.forms[form].controls[UTF8ToString(name)].textContent = UTF8ToString(text);
});
// The caption of form 0 is the title of the whole document too.
EM_JS(void, setTitleText, (int form, const char* text), {
    var f = webForms.forms[form];
    f.heading.textContent = UTF8ToString(text);
    if (form === 0)
        document.title = f.heading.textContent;
});
// clang-format on

std::vector<FormWindow*>& forms()
{
    // The living windows in order of construction. The list does not own them: each constructor
    // adds its window and the destructor takes it out.
    static std::vector<FormWindow*> all;
    return all;
}

int px(int twips) { return twipsToPixels(twips); }

std::string hexColour(Rgb colour)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    // Each part gives two digits, the high four bits first: 192 is 12 and 0, so "c0". A part must
    // lie within 0 to 255, or the index leaves the table.
    for (const int part : { colour.red, colour.green, colour.blue }) {
        text.push_back(digits[part >> 4]);
        text.push_back(digits[part & 15]);
    }
    return text;
}

} // namespace

// The text is read from the page only after the user changed it: the
// handlers read a field hundreds of times a press.
class FormWindow::Field final : public TextBox
{
public:
    Field(int form, std::string name)
        : form_(form)
        , name_(std::move(name))
    {
    }
    // The reference is to the field's own copy, so a later text() or setText() may change what it
    // shows; a caller that needs the old text has to copy it.
    const std::string& text() const override
    {
        // While the number stays the same, this is the only call into the page.
        const int generation = fieldGeneration(form_, name_.c_str());
        if (generation != generation_) {
            char* value = fieldValue(form_, name_.c_str());
            text_ = value;
            std::free(value);
            generation_ = generation;
        }
        return text_;
    }
    void setText(std::string_view text) override
    {
        text_ = text;
        // The current number is taken as seen, so the next text() answers from text_ and does not
        // fetch back what is written here.
        generation_ = fieldGeneration(form_, name_.c_str());
        setFieldValue(form_, name_.c_str(), text_.c_str());
    }

private:
    int form_;
    std::string name_;
    // Mutable because text() is const yet refreshes the copy. An empty text_ and the number 0
    // belong together at the start: until the page's number differs, the field reads as empty.
    mutable std::string text_;
    mutable int generation_ = 0;
};

// The printed lines, one below the other from the top left corner.
class FormWindow::Output final : public PictureBox
{
public:
    Output(int form, std::string name)
        : form_(form)
        , name_(std::move(name))
    {
    }
    void cls() override
    {
        text_.clear();
        setOutputText(form_, name_.c_str(), "");
    }
    void printLine(std::string_view line) override
    {
        // The break goes before a line, not after it, so the text does not end in one: "1" and "2"
        // give two lines and a single break.
        if (!text_.empty())
            text_.push_back('\n');
        text_ += line;
        // The element's whole text is replaced each time, which is why text_ keeps all lines since
        // the last cls().
        setOutputText(form_, name_.c_str(), text_.c_str());
    }

private:
    int form_;
    std::string name_;
    std::string text_;
};

class FormWindow::Label final : public Caption
{
public:
    Label(int form, std::string name)
        : form_(form)
        , name_(std::move(name))
    {
    }
    void setCaption(std::string_view caption) override
    {
        // A string_view need not end in a zero, which the script's side relies on; the temporary
        // string supplies it and lives until the call returns.
        setLabelText(form_, name_.c_str(), std::string(caption).c_str());
    }

private:
    int form_;
    std::string name_;
};

class FormWindow::Title final : public Caption
{
public:
    explicit Title(int form)
        : form_(form)
    {
    }
    void setCaption(std::string_view caption) override
    {
        setTitleText(form_, std::string(caption).c_str());
    }

private:
    int form_;
};

// Builds the form in the page and, beside it, the objects through which its controls are reached.
// The section comes first, because its id goes into each later call and object; the window enters
// forms() last, so it can be found only once it is complete.
FormWindow::FormWindow(const FormDef& form)
    : name_(form.name)
{
    const bool fixed = form.border == FormBorder::FixedDialog;
    // A form without a client origin passes -1 for both instead of a place in pixels.
    const int left = form.clientOrigin ? px(form.clientOrigin->x) : -1;
    const int top = form.clientOrigin ? px(form.clientOrigin->y) : -1;
    id_ = createForm(name_.c_str(), std::string(form.caption).c_str(), px(form.clientWidth),
        px(form.clientHeight), fixed, !form.menu.empty(), left, top);
    title_ = std::make_unique<Title>(id_);
    // createForm already has the caption; setting it again is what carries it to the document's
    // title.
    if (id_ == 0)
        title_->setCaption(form.caption);
    for (const MenuCommandDef& command : form.menu)
        addMenuCommand(
            id_, std::string(command.name).c_str(), std::string(command.caption).c_str());
    // In tab order, each caption just before its control: the page's own
    // order is then the reading and the tab order.
    for (const ControlDef* control : creationOrder(form)) {
        const std::string name(control->name);
        addControl(id_, static_cast<int>(control->kind), name.c_str(), px(control->place.left),
            px(control->place.top), px(control->place.width), px(control->place.height),
            std::string(control->caption).c_str(), std::string(control->captionFor).c_str(),
            control->blackText, control->wraps, std::string(control->picture).c_str(),
            std::string(control->accessibleName).c_str());
        // Only these three kinds get an object to look up by name. Buttons and images exist in the
        // page alone, so asking for one throws in find().
        switch (control->kind) {
        case ControlKind::TextBox:
            fields_.emplace(name, std::make_unique<Field>(id_, name));
            break;
        case ControlKind::PictureBox:
            outputs_.emplace(name, std::make_unique<Output>(id_, name));
            break;
        case ControlKind::Label:
            labels_.emplace(name, std::make_unique<Label>(id_, name));
            break;
        default:
            break;
        }
    }
    for (const LineDef& line : form.lines) {
        // Used as it is, while the line's ends go through px(). Half of it is taken off the top to
        // centre the line on its y: a width of 3 lifts it by 1, as the division drops the rest.
        const int thickness = line.width;
        addLine(id_, px(line.from.x), px(line.from.y) - thickness / 2, px(line.to.x - line.from.x),
            thickness, hexColour(line.colour).c_str());
    }
    setButtons(
        id_, std::string(form.defaultButton).c_str(), std::string(form.cancelButton).c_str());
    const auto order = tabOrder(form);
    // With no control in the tab order firstFocus_ stays empty, and show(true) then acts like
    // show(false).
    if (!order.empty())
        firstFocus_ = order.front()->name;
    forms().push_back(this);
}

FormWindow::~FormWindow()
{
    // Off the list first, so that formWithId can no longer return this window once its section is
    // gone.
    std::erase(forms(), this);
    removeForm(id_);
}

// Shared by the lookups below. The maps compare with std::less<>, so a string_view is searched for
// without making a string. An unknown name throws, as there is no reference to return; a found one
// stays valid as long as the window, since only the constructor fills the maps.
template <typename Map> static auto& find(Map& map, std::string_view name)
{
    const auto found = map.find(name);
    if (found == map.end())
        throw std::out_of_range("no control " + std::string(name));
    return *found->second;
}

TextBox& FormWindow::textBox(std::string_view name) { return find(fields_, name); }

PictureBox& FormWindow::pictureBox(std::string_view name) { return find(outputs_, name); }

Caption& FormWindow::caption() { return *title_; }

Caption& FormWindow::caption(std::string_view name) { return find(labels_, name); }

void FormWindow::show(bool focusFirst) { setShown(id_, 1, focusFirst ? firstFocus_.c_str() : ""); }

void FormWindow::hide() { setShown(id_, 0, ""); }

void FormWindow::handleEvent(std::string_view name)
{
    // An empty name stands for closing, any other for a command. A callback that is not set is
    // skipped.
    if (name.empty()) {
        if (onClose)
            onClose();
    } else if (onCommand) {
        onCommand(name);
    }
}

FormWindow* formWithId(int id)
{
    for (FormWindow* form : forms())
        if (form->id() == id)
            return form;
    // Callers have to expect null: an id finds nothing once its window is destroyed.
    return nullptr;
}

} // namespace runtime::web
