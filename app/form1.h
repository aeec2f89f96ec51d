// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/frm_about.h"
#include "calc/form1_controls.h"
#include "runtime/forms/form.h"
#include "runtime/host/services.h"

#include <memory>

namespace app {

// The main window: the years, rate and amount fields, the Calculate button,
// the output box and the menu bar with Exit and About. Written once; each
// toolkit builds it from its description.
class Form1 final : public runtime::StartupForm
{
public:
    explicit Form1(const runtime::Services& services);
    ~Form1() override;

    runtime::Form& form() override { return *form_; }
    // The About dialog, once About has made it; null before.
    about::frmAbout* about() const { return about_.get(); }

private:
    void Command1_Click();
    void Exit_Click();
    void About_Click();

    runtime::Services services_;
    std::unique_ptr<runtime::Form> form_;
    calc::Form1Controls controls_;
    std::unique_ptr<about::frmAbout> about_;
};

} // namespace app
