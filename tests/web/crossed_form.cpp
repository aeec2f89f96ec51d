// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program whose start-up form's tab order ends on another control than its
// order on the screen (tests/web/crossed_form.h), its commands doing nothing
// but Exit.

#include "tests/web/crossed_form.h"
#include "app/project.h"
#include "runtime/lang/program_end.h"
#include "runtime/web/startup.h"

#include <memory>

namespace {

class Crossed final : public runtime::StartupForm
{
public:
    explicit Crossed(const runtime::Services& services)
        : form_(services.forms.create(crossed::form,
            { .commands = {
                  { "Command1", [] {} },
                  { "Exit", [] { runtime::endProgram(); } },
                  { "About", [] {} },
              } }))
    {
    }
    runtime::Form& form() override { return *form_; }

private:
    std::unique_ptr<runtime::Form> form_;
};

} // namespace

int main()
{
    runtime::ProjectDescription project = quomira100Project();
    project.startupForm =
        [](const runtime::Services& services) -> std::unique_ptr<runtime::StartupForm> {
        return std::make_unique<Crossed>(services);
    };
    runtime::web::startProgram(project);
}
