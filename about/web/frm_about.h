// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/services.h"
#include "runtime/web/forms.h"

namespace web {

// The About dialog on the page: the program's picture, title, version and
// author, with OK and System Info buttons. One instance serves every
// opening; each load sets its caption, title and version anew.
class frmAbout final
{
public:
    explicit frmAbout(const runtime::Services& services);

    // Form show: loads the dialog if it is not loaded, then shows it
    // modelessly, the main form still usable.
    void showForm();

    runtime::web::FormWindow& window() { return window_; }

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void unload();

    runtime::Services services_;
    runtime::web::FormWindow window_;
    bool loaded_ = false;
};

} // namespace web
