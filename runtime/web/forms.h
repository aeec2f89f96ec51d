// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/caption.h"
#include "runtime/controls.h"
#include "runtime/form_layout.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace runtime::web {

// A form built as elements of the page from its description: a section with
// its title bar and menu bar, each control at its place. Hidden until shown.
class FormWindow
{
public:
    explicit FormWindow(const FormDef& form);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // A click of a button or a menu command, by its name.
    std::function<void(std::string_view)> onCommand;
    // Closed from its title bar.
    std::function<void()> onClose;

    TextBox& textBox(std::string_view name);
    PictureBox& pictureBox(std::string_view name);
    // The form's own caption, or a label's.
    Caption& caption();
    Caption& caption(std::string_view name);

    // Shows the form; on its first showing the focus goes to the first
    // control in tab order.
    void show(bool focusFirst);
    void hide();

    // The event the page reports for this form.
    void handleEvent(std::string_view name);
    int id() const { return id_; }

private:
    class Field;
    class Output;
    class Label;
    class Title;

    int id_;
    std::string name_;
    std::string firstFocus_;
    std::map<std::string, std::unique_ptr<Field>, std::less<>> fields_;
    std::map<std::string, std::unique_ptr<Output>, std::less<>> outputs_;
    std::map<std::string, std::unique_ptr<Label>, std::less<>> labels_;
    std::unique_ptr<Title> title_;
};

// The form that a page event names, if it is still there.
FormWindow* formWithId(int id);

} // namespace runtime::web
