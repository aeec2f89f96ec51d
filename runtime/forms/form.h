// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/caption.h"
#include "runtime/forms/controls.h"
#include "runtime/forms/form_layout.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

// What a handler may do with a form: reach its controls by name, show it,
// show it modal, hide it and unload it. Each toolkit implements this once for
// any described form; a program writes each form once against it.
namespace runtime {

// A fault of the program in how it builds or names a form: a handler for a
// command the form does not describe, a described command left without a
// handler, a control the form does not have. The message names the form and
// the command or control.
class FormError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// The handler one command of a form runs: a button or a menu item, by the
// name the description gives it.
struct CommandBinding
{
    std::string_view command;
    std::function<void()> handler;
};

// Every event a form handles: its commands, bound by one table, and its load,
// run when it is first shown and after each unload.
struct FormEvents
{
    std::vector<CommandBinding> commands;
    std::function<void()> load = {};
};

class Form
{
public:
    virtual ~Form() = default;

    virtual const FormDef& description() const = 0;

    // The control of that name and kind, which the description must have;
    // FormError otherwise.
    virtual TextBox& textBox(std::string_view name) = 0;
    virtual PictureBox& pictureBox(std::string_view name) = 0;
    // Caption write on the form itself (its title) or on one of its labels.
    virtual Caption& caption() = 0;
    virtual Caption& caption(std::string_view label) = 0;

    // Form show: loads the form if it is not loaded (its load runs and the
    // focus goes to the first control in tab order), then shows it modeless
    // and active, the focus where it was when it was last active.
    virtual void show() = 0;
    // The same, and returns only once the form is hidden or unloaded; while
    // it is shown no other form takes input.
    virtual void showModal() = 0;
    // Hides the form; it stays loaded, its controls as they are.
    virtual void hide() = 0;
    // Form unload: hides the form; the next show loads it anew.
    virtual void unload() = 0;
    virtual bool isLoaded() const = 0;
    virtual bool isVisible() const = 0;
};

// Makes the forms of a program on one toolkit. Building a form checks its
// events against its description and fails with FormError, naming the form
// and the command, when a described command has no handler or a handler
// names no described command.
class Forms
{
public:
    virtual std::unique_ptr<Form> create(const FormDef& form, FormEvents events) = 0;

protected:
    ~Forms() = default;
};

// The form a program starts with; the runtime shows it, and closing it from
// its frame ends the program.
class StartupForm
{
public:
    virtual ~StartupForm() = default;
    virtual Form& form() = 0;
};

} // namespace runtime
