// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page reports of each form, by the form's number: the script's
// events (events.js) call these. A command runs a handler, which may wait in
// a message box: it comes in through an export of its own, which the page
// calls asynchronously; everything else returns at once. While a handler
// waits, the page reports nothing: the loader lets one call into the module
// wait at a time, and whatever the user could do meanwhile (a box is modal)
// the forms would drop.

#include "runtime/web/form_window.h"
#include "runtime/web/keys.h"

#include <emscripten.h>
#include <emscripten/bind.h>

using emscripten::val;
using runtime::web::FormWindow;
using runtime::web::formWindow;
using runtime::web::toKeyPress;

namespace {

std::string formKey(int id, const val& event)
{
    FormWindow* form = formWindow(id);
    return form ? form->key(toKeyPress(event)) : "pass";
}

void formFocus(int id, const std::string& control)
{
    if (FormWindow* form = formWindow(id))
        form->focusEntered(control);
}

void formActivated(int id)
{
    if (FormWindow* form = formWindow(id))
        form->activated();
}

void formRestoreFocus(int id)
{
    if (FormWindow* form = formWindow(id))
        form->restoreFocus();
}

void formRefit(int id)
{
    if (FormWindow* form = formWindow(id))
        form->refit();
}

void formClose(int id)
{
    try {
        if (FormWindow* form = formWindow(id))
            form->closeRequested();
    } catch (const runtime::web::ProgramEnded&) {
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(quomira_forms)
{
    emscripten::function("formKey", &formKey);
    emscripten::function("formFocus", &formFocus);
    emscripten::function("formActivated", &formActivated);
    emscripten::function("formRestoreFocus", &formRestoreFocus);
    emscripten::function("formClose", &formClose);
    emscripten::function("formRefit", &formRefit);
}

// A click of a button or a menu item, by the form and the command's name.
// The page is told when the handler has ended: at once where it showed no
// box, so that the next click runs too.
extern "C" EMSCRIPTEN_KEEPALIVE void webFormCommand(int id, const char* command)
{
    try {
        if (FormWindow* form = formWindow(id))
            form->commandChosen(command);
    } catch (const runtime::web::ProgramEnded&) {
    }
    val::global("webForms")["events"].call<void>("commandEnded");
}
