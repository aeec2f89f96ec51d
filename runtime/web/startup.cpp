// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/web/startup.h"

#include "runtime/forms/form.h"
#include "runtime/lang/program_end.h"
#include "runtime/web/form_window.h"
#include "runtime/web/message_box.h"

#include <emscripten/val.h>

using emscripten::val;

namespace runtime::web {

namespace {

// Builds the services and the start-up form, shows the form, and only then reports ready to the
// page. Ending the program tells the page first and then unwinds the running handler with
// ProgramEnded. The start-up form is held in a function's static, so it outlives startProgram's
// return.
std::unique_ptr<StartupForm>& startupForm()
{
    static std::unique_ptr<StartupForm> form;
    return form;
}

} // namespace

void startProgram(const ProjectDescription& project)
{
    // The services live as long as the page.
    static ToolkitMessageBoxes boxes(project.app.title);
    static FormWindows forms(boxes);
    val::global("webForms")["events"].call<void>("setAppTitle", std::string(project.app.title));
    try {
        startupForm() = startForms(project, boxes, forms);
    } catch (const ProgramEnded&) {
        return;
    } catch (const FormError& error) {
        // A fault of the program's forms: the page says it cannot start, and
        // the console keeps which form and what.
        val::global("webForms")["events"].call<void>(
            "cannotStart", std::string("Its form could not be built."), std::string(error.what()));
        return;
    }
    val::global("webForms")["events"].call<void>("ready");
}

} // namespace runtime::web

void runtime::endProgram()
{
    val::global("webForms")["events"].call<void>("end");
    throw runtime::web::ProgramEnded {};
}
