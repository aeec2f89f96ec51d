// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/forms/form_base.h"

#include "runtime/lang/event_handler.h"

#include <algorithm>
#include <vector>

namespace runtime {

namespace {

// The forms of the program that have been active, the most recent last.
std::vector<FormBase*>& activations()
{
    static std::vector<FormBase*> forms;
    return forms;
}

// What may take input now: nothing while a box is open; while a handler
// runs, only the form it shows modal, if any.
struct InputState
{
    int handlers = 0; // handlers running, one inside another's modal form
    int boxes = 0;
    const FormBase* modal = nullptr;
};

InputState& input()
{
    static InputState state;
    return state;
}

} // namespace

FormBase::FormBase(const FormDef& form, FormEvents events, MessageBoxes& boxes)
    : form_(form)
    , events_(std::move(events))
    , boxes_(boxes)
{
    checkEvents(form_, events_);
}

FormBase::~FormBase()
{
    std::erase(activations(), this);
    if (input().modal == this)
        input().modal = nullptr;
}

void FormBase::show()
{
    if (!loaded_) {
        loaded_ = true;
        const std::vector<const ControlDef*> order = tabOrder(form_);
        focused_ = order.empty() ? std::string() : std::string(order.front()->name);
        if (events_.load)
            runEventHandler(boxes_, events_.load);
    }
    showWindow();
    activated();
    restoreFocus();
}

void FormBase::showModal()
{
    show();
    InputState& state = input();
    const FormBase* outer = state.modal;
    state.modal = this;
    runEventsUntil([this] { return !windowVisible(); });
    state.modal = outer;
}

void FormBase::hide()
{
    if (!windowVisible())
        return;
    hideWindow();
    leave();
}

void FormBase::unload()
{
    loaded_ = false;
    hide();
}

void FormBase::leave()
{
    // The form that was active before this one gets the activation back,
    // with its focus where it was.
    std::vector<FormBase*>& forms = activations();
    std::erase(forms, this);
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
        if ((*form)->windowVisible()) {
            (*form)->activateWindow();
            (*form)->activated();
            (*form)->restoreFocus();
            return;
        }
    }
}

bool FormBase::takesInput() const
{
    const InputState& state = input();
    if (state.boxes > 0)
        return false;
    if (state.modal)
        return state.modal == this;
    return state.handlers == 0;
}

void FormBase::commandChosen(std::string_view command)
{
    if (!takesInput())
        return;
    for (const CommandBinding& binding : events_.commands) {
        if (binding.command != command)
            continue;
        // Counted down however the handler ends, the program's end included.
        struct Running
        {
            Running() { ++input().handlers; }
            ~Running() { --input().handlers; }
        } running;
        runEventHandler(boxes_, binding.handler);
        return;
    }
}

void FormBase::closeRequested()
{
    if (!takesInput())
        return;
    if (endOnClose_) {
        endOnClose_();
        return;
    }
    unload();
}

void FormBase::focusEntered(std::string_view control)
{
    for (const ControlDef* candidate : tabOrder(form_))
        if (candidate->name == control)
            focused_ = control;
}

void FormBase::activated()
{
    std::vector<FormBase*>& forms = activations();
    std::erase(forms, this);
    forms.push_back(this);
}

void FormBase::restoreFocus()
{
    if (!focused_.empty())
        focusControl(focused_);
}

bool FormBase::keyPressed(KeyPress key)
{
    const KeyAction action = keyAction(form_, key, focused_, tabEnds());
    switch (action.kind) {
    case KeyAction::Pass:
        return false;
    case KeyAction::Nothing:
        return true;
    case KeyAction::Press:
        if (action.focusFirst && takesInput()) {
            focused_ = action.control;
            focusControl(action.control);
        }
        commandChosen(action.control);
        return true;
    case KeyAction::Focus:
        focused_ = action.control;
        focusControl(action.control);
        return true;
    case KeyAction::OpenMenu:
        if (takesInput())
            openMenu();
        return true;
    }
    return false;
}

FormBase* FormBase::activeForm()
{
    const std::vector<FormBase*>& forms = activations();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form)
        if ((*form)->windowVisible())
            return *form;
    return nullptr;
}

FormBase::BoxScope::BoxScope()
    : owner_(activeForm())
{
    ++input().boxes;
}

FormBase::BoxScope::~BoxScope()
{
    --input().boxes;
    // The owner may have gone while the box was open (the program ended).
    const std::vector<FormBase*>& forms = activations();
    if (owner_ && std::find(forms.begin(), forms.end(), owner_) != forms.end()
        && owner_->windowVisible()) {
        owner_->activateWindow();
        owner_->activated();
        owner_->restoreFocus();
    }
}

} // namespace runtime
