// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's program with a start-up form that fails to be built: Form1 with
// none of its commands bound, which the runtime refuses with a FormError.

#include "app/form1_layout.h"
#include "app/project.h"
#include "runtime/web/startup.h"

#include <memory>

namespace {

class Unbound final : public runtime::StartupForm
{
public:
    explicit Unbound(const runtime::Services& services)
        : form_(services.forms.create(form1::form, {}))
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
        return std::make_unique<Unbound>(services);
    };
    runtime::web::startProgram(project);
}
