// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form.h"
#include "runtime/host/services.h"

#include <memory>

namespace about {

// The About dialog: the program's picture, title, version and author, with OK
// and System Info buttons. One instance serves every opening; each load sets
// its caption, title and version anew from the application object.
class frmAbout final
{
public:
    explicit frmAbout(const runtime::Services& services);

    runtime::Form& form() { return *form_; }

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    runtime::Services services_;
    std::unique_ptr<runtime::Form> form_;
};

} // namespace about
