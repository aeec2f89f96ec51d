// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_base.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A toolkit without windows: each form keeps its fields, output lines and
// captions in memory and says where its focus and the activation are, so
// that the forms' behaviour can be driven and read without a display.
class FakeForm final : public runtime::FormBase
{
public:
    FakeForm(const runtime::FormDef& form, runtime::FormEvents events, runtime::MessageBoxes& boxes,
        std::string& active)
        : FormBase(form, std::move(events), boxes)
        , active_(active)
    {
        for (const runtime::ControlDef& control : form.controls) {
            if (control.kind == runtime::ControlKind::TextBox)
                fields_[std::string(control.name)];
            if (control.kind == runtime::ControlKind::PictureBox)
                outputs_[std::string(control.name)];
            if (control.kind == runtime::ControlKind::Label)
                labels_.emplace(std::string(control.name), Text { std::string(control.caption) });
        }
    }

    runtime::TextBox& textBox(std::string_view name) override
    {
        return find(fields_, name, "text box");
    }
    runtime::PictureBox& pictureBox(std::string_view name) override
    {
        return find(outputs_, name, "picture box");
    }
    runtime::Caption& caption() override { return title_; }
    runtime::Caption& caption(std::string_view label) override
    {
        return find(labels_, label, "label");
    }

    // What the user sees.
    bool visible = false;
    std::string focus; // the control with the keyboard focus while active
    std::string menuOpen; // "" or the menu item the keyboard is on
    const runtime::PlainPictureBox& output(std::string_view name)
    {
        return find(outputs_, name, "picture box");
    }
    const std::string& title() const { return title_.text; }
    const std::string& label(std::string_view name) { return find(labels_, name, "label").text; }

    // Runs while a modal form waits for its end; the test's own script.
    std::function<void()> modalEvents;

protected:
    void showWindow() override
    {
        visible = true;
        active_ = std::string(description().name);
    }
    void hideWindow() override
    {
        visible = false;
        if (active_ == description().name)
            active_.clear();
    }
    bool windowVisible() const override { return visible; }
    void focusControl(std::string_view control) override { focus = control; }
    void activateWindow() override { active_ = std::string(description().name); }
    void openMenu() override { menuOpen = description().menu.front().name; }
    void runEventsUntil(const std::function<bool()>& done) override
    {
        if (modalEvents)
            modalEvents();
        // A fake has no event loop: what is still open at the end is an
        // error of the test, not a wait.
        if (!done())
            throw runtime::FormError("the modal form " + std::string(description().name)
                + " was still shown when its events ran out");
    }

private:
    struct Text final : runtime::Caption
    {
        explicit Text(std::string initial = {})
            : text(std::move(initial))
        {
        }
        void setCaption(std::string_view caption) override { text = caption; }
        std::string text;
    };

    template <typename Map>
    typename Map::mapped_type& find(Map& map, std::string_view name, std::string_view kind)
    {
        const auto found = map.find(std::string(name));
        if (found == map.end())
            runtime::noSuchControl(description(), name, kind);
        return found->second;
    }

    std::string& active_;
    std::map<std::string, runtime::PlainTextBox> fields_;
    std::map<std::string, runtime::PlainPictureBox> outputs_;
    std::map<std::string, Text> labels_;
    Text title_;
};

// Makes fake forms and keeps track of them by name.
class FakeForms final : public runtime::Forms
{
public:
    explicit FakeForms(runtime::MessageBoxes& boxes)
        : boxes_(boxes)
    {
    }

    std::unique_ptr<runtime::Form> create(
        const runtime::FormDef& form, runtime::FormEvents events) override
    {
        auto made = std::make_unique<FakeForm>(form, std::move(events), boxes_, active);
        made_.push_back(made.get());
        return made;
    }

    // The form made under that name; null if none was.
    FakeForm* form(std::string_view name) const
    {
        for (FakeForm* form : made_)
            if (form->description().name == name)
                return form;
        return nullptr;
    }

    // The name of the active form, "" if none is.
    std::string active;

private:
    runtime::MessageBoxes& boxes_;
    std::vector<FakeForm*> made_;
};
