// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/services.h"
#include "runtime/web/forms.h"
#include "runtime/web/startup.h"

#include <memory>

namespace web {

class frmAbout;

// The main form on the page: the years, rate and amount fields, the
// Calculate button, the output box and the menu bar with Exit and About.
class Form1 final : public runtime::web::StartupForm
{
public:
    explicit Form1(const runtime::Services& services);
    ~Form1() override;

    runtime::web::FormWindow& window() override { return window_; }

private:
    void Command1_Click();
    void Exit_Click();
    void About_Click();

    runtime::Services services_;
    runtime::web::FormWindow window_;
    std::unique_ptr<frmAbout> about_;
};

} // namespace web
