// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form.h"
#include "runtime/forms/form_rules.h"
#include "runtime/forms/message_box.h"
#include "runtime/lang/program_end.h"

#include <string>
#include <string_view>

namespace runtime {

// How every form behaves, whatever toolkit draws it: when it loads, where its
// focus goes, which events run and which are dropped, what its keys do. A
// toolkit's form derives from this, supplies the mechanism below (make a
// window visible, put the focus on a control...) and reports what the user
// did; it decides nothing of its own.
class FormBase : public Form
{
public:
    FormBase(const FormDef& form, FormEvents events, MessageBoxes& boxes);
    ~FormBase() override;
    FormBase(const FormBase&) = delete;
    FormBase& operator=(const FormBase&) = delete;

    const FormDef& description() const final { return form_; }
    void show() final;
    void showModal() final;
    void hide() final;
    void unload() final;
    bool isLoaded() const final { return loaded_; }
    bool isVisible() const final { return windowVisible(); }

    // What the toolkit reports.

    // The user chose a command: clicked a button or a menu item. Its handler
    // runs, unless a handler is already waiting in a message box, or in
    // another form shown modal: then the event is dropped, as the box or
    // that form is modal.
    void commandChosen(std::string_view command);
    // The user closed the form from its frame: it unloads, with no handler
    // of the program run; the start-up form's close ends the program.
    void closeRequested();
    // A control of this form got the keyboard focus.
    void focusEntered(std::string_view control);
    // The form's window became the active one.
    void activated();
    // A key while the focus is in this form: carries out what `keyAction`
    // decides, and tells whether the form took the key (false: the toolkit
    // lets the control or the platform have it).
    bool keyPressed(KeyPress key);

    // The control that has the focus while the form is active, and gets it
    // back when the form is active again ("" before the first show).
    const std::string& focusedControl() const { return focused_; }
    // Puts the focus back on the remembered control of an active form.
    void restoreFocus();

    // Closing this form from its frame ends the program. The end is taken
    // where the start-up form is chosen, not in the form core, so that a
    // program that only shows boxes (the command line) needs no toolkit's end.
    void endProgramOnClose() { endOnClose_ = &endProgram; }

    // The form that is active, or else the one that was active last and is
    // still shown; null if there is none. A message box belongs to it.
    static FormBase* activeForm();
    // Whether events of this form may run now (see commandChosen).
    bool takesInput() const;

    // While a message box is open: no event runs, and when it closes the
    // form that was active is active again with its focus where it was.
    // MessageBoxes::msgBox holds one around every box, and only it can.
    class BoxScope
    {
    public:
        ~BoxScope();
        BoxScope(const BoxScope&) = delete;
        BoxScope& operator=(const BoxScope&) = delete;
        // The form the box is owned by, centred on and modal to; may be null.
        FormBase* owner() const { return owner_; }

    private:
        friend class MessageBoxes;
        BoxScope();

        FormBase* owner_;
    };

protected:
    // The mechanism of each toolkit.

    // Makes the window visible, in front and active.
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    virtual bool windowVisible() const = 0;
    // Puts the keyboard focus on the control.
    virtual void focusControl(std::string_view control) = 0;
    // Brings the window to the front and makes it active, without moving
    // its focus.
    virtual void activateWindow() = 0;
    // Puts the keyboard in the menu bar, on its first item.
    virtual void openMenu() = 0;
    // Runs events until `done` says so, for a modal form.
    virtual void runEventsUntil(const std::function<bool()>& done) = 0;
    // How Tab ends at the last control on this toolkit.
    virtual TabEnds tabEnds() const { return TabEnds::WrapAround; }

private:
    void leave();

    const FormDef& form_;
    FormEvents events_;
    MessageBoxes& boxes_;
    bool loaded_ = false;
    void (*endOnClose_)() = nullptr;
    std::string focused_;
};

} // namespace runtime
