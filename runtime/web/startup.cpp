// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/web/startup.h"

#include "runtime/error.h"
#include "runtime/web/forms.h"
#include "runtime/web/system.h"

#include <emscripten.h>
#include <string>

namespace runtime::web {

namespace {

// Thrown by the program end, to leave the running handler at once.
struct ProgramEnded
{
};

std::unique_ptr<StartupForm>& startupForm()
{
    static std::unique_ptr<StartupForm> form;
    return form;
}

// clang-format off
EM_JS(void, setAppTitle, (const char* title), {
    webForms.appTitle = UTF8ToString(title);
});
EM_JS(void, markReady, (), {
    performance.mark('form-ready');
    document.documentElement.dataset.ready = 'true';
});
EM_JS(void, endPage, (), {
    webForms.end();
});
// clang-format on

} // namespace

void startProgram(const ProjectDescription& project)
{
    setAppTitle(std::string(project.app.title).c_str());
    startupForm() = project.startupForm();
    startupForm()->window().show(true);
    markReady();
}

void NoShell::startProgram(std::string_view, int)
{
    throw RuntimeError(RuntimeError::FileNotFound);
}

} // namespace runtime::web

void runtime::endProgram()
{
    runtime::web::endPage();
    throw runtime::web::ProgramEnded {};
}

// Every click on a form arrives here, by the form and the control's name.
extern "C" EMSCRIPTEN_KEEPALIVE void webFormEvent(int form, const char* name)
{
    try {
        if (auto* window = runtime::web::formWithId(form))
            window->handleEvent(name);
    } catch (const runtime::web::ProgramEnded&) {
        // The forms have gone with the program; what they owned stays until
        // the page is left or started again.
    }
}
