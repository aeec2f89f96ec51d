// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/web/form_window.h"

#include "runtime/web/markup.h"

#include <algorithm>
#include <vector>

using emscripten::val;

namespace runtime::web {

namespace {

// The smallest size of a caption and of the printed line, in CSS pixels.
constexpr double smallestPixels = smallestCaptionPoints * 96 / 72;

std::vector<FormWindow*>& forms()
{
    static std::vector<FormWindow*> all;
    return all;
}

int nextId()
{
    static int next = 0;
    return next++;
}

val text(std::string_view text) { return val(std::string(text)); }

// What the page's script is told of a form: its name, the number of its
// events, and each control by name and kind, each command by name.
val describe(const FormDef& form, int id)
{
    val description = val::object();
    description.set("name", text(form.name));
    description.set("id", id);
    val controls = val::array();
    for (const ControlDef& control : form.controls) {
        val entry = val::object();
        entry.set("name", text(control.name));
        entry.set("kind", val(kindName(control.kind)));
        controls.call<void>("push", entry);
    }
    description.set("controls", controls);
    val commands = val::array();
    for (const std::string_view command : describedCommands(form))
        commands.call<void>("push", text(command));
    description.set("commands", commands);
    return description;
}

} // namespace

// The text is read from the page only after the user changed it: the
// handlers read a field hundreds of times a press, and the page counts each
// change in the field's `edits`.
class FormWindow::Field final : public TextBox
{
public:
    explicit Field(val field)
        : field_(std::move(field))
    {
    }
    const std::string& text() const override
    {
        const int edits = field_["edits"].as<int>();
        if (edits != edits_) {
            text_ = field_["element"]["value"].as<std::string>();
            edits_ = edits;
        }
        return text_;
    }
    void setText(std::string_view text) override
    {
        text_ = text;
        field_["element"].set("value", text_);
        edits_ = field_["edits"].as<int>();
    }

private:
    val field_;
    mutable std::string text_;
    mutable int edits_ = -1;
};

// The printed lines, one below the other from the top left corner. A line
// too wide for the box is shown smaller, or cut with a visible mark, by the
// core's rule; the element keeps the whole text for screen readers and Copy.
class FormWindow::Output final : public PictureBox
{
public:
    Output(val page, std::string name)
        : page_(std::move(page))
        , name_(std::move(name))
    {
    }
    void cls() override
    {
        text_.clear();
        show(false);
    }
    void printLine(std::string_view line) override
    {
        if (!text_.empty())
            text_.push_back('\n');
        text_ += line;
        show(true);
    }

    void refit() { show(false); }

private:
    // A cleared box needs no measure; a line is measured once at each size
    // the rule asks about. A line just printed is news to the page.
    void show(bool printed)
    {
        LineFit fit;
        if (!text_.empty()) {
            val box = page_.call<val>("lineBox", name_);
            double measuredSize = -1;
            int measuredWidth = 0;
            fit = fitLine(box["size"].as<double>(), 0.5, smallestPixels, box["width"].as<int>(),
                [&](double size) {
                    if (size != measuredSize) {
                        measuredWidth = page_.call<int>("lineWidth", name_, text_, size);
                        measuredSize = size;
                    }
                    return measuredWidth;
                });
        }
        val shown = val::object();
        shown.set("name", name_);
        shown.set("text", text_);
        shown.set("size", fit.size);
        shown.set("cut", fit.cut);
        shown.set("printed", printed);
        page_.call<void>("showLine", shown);
    }

    val page_;
    std::string name_;
    std::string text_;
};

// A label's caption, or with no name the form's own.
class FormWindow::Text final : public Caption
{
public:
    Text(val page, std::string name)
        : page_(std::move(page))
        , name_(std::move(name))
    {
    }
    void setCaption(std::string_view caption) override
    {
        page_.call<void>("setCaption", name_, std::string(caption));
    }

private:
    val page_;
    std::string name_;
};

FormWindow::FormWindow(const FormDef& form, FormEvents events, MessageBoxes& boxes)
    : FormBase(form, std::move(events), boxes)
    , id_(nextId())
    , page_(val::global("webForms")["building"].call<val>("attach", describe(form, id_)))
{
    if (page_.isNull())
        throw FormError("the page holds no markup for the form " + std::string(form.name));
    title_ = std::make_unique<Text>(page_, "");
    for (const ControlDef& control : form.controls) {
        const std::string name(control.name);
        switch (control.kind) {
        case ControlKind::TextBox:
            fields_.emplace(name, std::make_unique<Field>(page_["fields"][name]));
            break;
        case ControlKind::PictureBox:
            outputs_.emplace(name, std::make_unique<Output>(page_, name));
            break;
        case ControlKind::Label:
            labels_.emplace(name, std::make_unique<Text>(page_, name));
            break;
        default:
            break;
        }
    }
    forms().push_back(this);
}

FormWindow::~FormWindow()
{
    std::erase(forms(), this);
    page_.call<void>("detach");
}

namespace {

template <typename Map>
auto& find(const FormDef& form, Map& map, std::string_view name, std::string_view kind)
{
    const auto found = map.find(name);
    if (found == map.end())
        noSuchControl(form, name, kind);
    return *found->second;
}

} // namespace

TextBox& FormWindow::textBox(std::string_view name)
{
    return find(description(), fields_, name, "text box");
}

PictureBox& FormWindow::pictureBox(std::string_view name)
{
    return find(description(), outputs_, name, "picture box");
}

Caption& FormWindow::caption() { return *title_; }

Caption& FormWindow::caption(std::string_view label)
{
    return find(description(), labels_, label, "label");
}

std::string FormWindow::key(KeyPress key)
{
    const KeyAction action = keyAction(description(), key, focusedControl(), tabEnds());
    // A press runs as a click does, after the key's event: its handler may
    // wait in a message box, which a key's event cannot.
    if (action.kind == KeyAction::Press) {
        if (action.focusFirst) {
            focusEntered(action.control);
            focusControl(action.control);
        }
        return std::string(action.control);
    }
    return keyPressed(key) ? "taken" : "pass";
}

void FormWindow::showWindow()
{
    page_.call<void>("show");
    if (!fitted_) {
        fitted_ = true;
        fitCaptions();
    }
}

void FormWindow::refit()
{
    if (!fitted_)
        return;
    fitCaptions();
    for (auto& output : outputs_)
        output.second->refit();
}

void FormWindow::hideWindow() { page_.call<void>("hide"); }

bool FormWindow::windowVisible() const { return page_.call<bool>("visible"); }

void FormWindow::focusControl(std::string_view control)
{
    page_.call<void>("focus", std::string(control));
}

void FormWindow::activateWindow() { page_.call<void>("activate"); }

void FormWindow::openMenu() { page_.call<void>("openMenu"); }

void FormWindow::runEventsUntil(const std::function<bool()>&)
{
    // The handler that shows the form would wait, and while one waits the
    // page can run no other: the form could never be closed.
    throw FormError("the page cannot show the form " + std::string(description().name)
        + " modal: its events could not run while the handler that shows it waits");
}

TabEnds FormWindow::tabEnds() const
{
    return description().border == FormBorder::FixedDialog ? TabEnds::WrapAround
                                                           : TabEnds::LeaveForm;
}

// The captions keep their places and sizes; where one does not fit at the
// page's font, the form's font is made smaller by the core's rule, the page
// measuring each text in its own fonts.
void FormWindow::fitCaptions()
{
    val measure = page_.call<val>("captionFont");
    const double size = fittingCaptionSize(
        description(), measure["size"].as<double>(), 0.5,
        [this](const ControlDef& control, std::string_view text, double candidate) {
            val measured =
                page_.call<val>("measure", std::string(control.name), std::string(text), candidate);
            return TextSize { measured["width"].as<int>(), measured["height"].as<int>() };
        },
        96, smallestPixels);
    page_.call<void>("setCaptionSize", size);
}

FormWindow* formWindow(int id)
{
    for (FormWindow* form : forms())
        if (form->id() == id)
            return form;
    return nullptr;
}

std::unique_ptr<Form> FormWindows::create(const FormDef& form, FormEvents events)
{
    return std::make_unique<FormWindow>(form, std::move(events), boxes_);
}

} // namespace runtime::web
