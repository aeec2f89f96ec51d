// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_base.h"

#include <emscripten/val.h>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace runtime::web {

// Any described form on the page: it takes over the form's markup, which the
// page already holds (written from the same description when the page was
// built), and carries out what the core decides on it. The page side is the
// script object `webForms.building.attach` gives for the form.
class FormWindow final : public FormBase
{
public:
    FormWindow(const FormDef& form, FormEvents events, MessageBoxes& boxes);
    ~FormWindow() override;

    TextBox& textBox(std::string_view name) override;
    PictureBox& pictureBox(std::string_view name) override;
    Caption& caption() override;
    Caption& caption(std::string_view label) override;

    // The number by which the page names this form in its events.
    int id() const { return id_; }

    // What a key does here, by the core's rule: "pass" (the browser's own),
    // "taken", or the name of the command it presses, which the page then
    // runs as it runs a click.
    std::string key(KeyPress key);

    // The page's text settings changed: the captions and the lines are
    // fitted again, from the form's own font size.
    void refit();

protected:
    void showWindow() override;
    void hideWindow() override;
    bool windowVisible() const override;
    void focusControl(std::string_view control) override;
    void activateWindow() override;
    void openMenu() override;
    // A page runs one handler at a time: a modal form is a fault.
    void runEventsUntil(const std::function<bool()>& done) override;
    // A page's Tab moves on past the last control, as anywhere on the web; a
    // dialog keeps it among its own buttons.
    TabEnds tabEnds() const override;

private:
    class Field;
    class Output;
    class Text;

    void fitCaptions();

    int id_;
    emscripten::val page_;
    bool fitted_ = false;
    std::map<std::string, std::unique_ptr<Field>, std::less<>> fields_;
    std::map<std::string, std::unique_ptr<Output>, std::less<>> outputs_;
    std::map<std::string, std::unique_ptr<Text>, std::less<>> labels_;
    std::unique_ptr<Text> title_;
};

// The page's forms, by the number the page names them with; null once gone.
FormWindow* formWindow(int id);

// Makes the page's forms, each on the markup the page holds for it.
class FormWindows final : public Forms
{
public:
    explicit FormWindows(MessageBoxes& boxes)
        : boxes_(boxes)
    {
    }
    std::unique_ptr<Form> create(const FormDef& form, FormEvents events) override;

private:
    MessageBoxes& boxes_;
};

// Thrown by the program's end, to leave the running handler at once; the
// page's events catch it. The forms have gone with the program; what they
// owned stays until the page is left or started again.
struct ProgramEnded
{
};

} // namespace runtime::web
