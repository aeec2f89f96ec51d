// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/services.h"
#include "runtime/win32/forms.h"

namespace win32 {

// The About dialog: the program's picture, title, version and author, with OK
// and System Info buttons. One instance serves every opening; each load sets
// its caption, title and version anew from the application object.
class frmAbout final
{
public:
    explicit frmAbout(const runtime::Services& services);

    // Form show: loads the dialog if it is not loaded, then shows it
    // modelessly, without an owner.
    void showForm();

    runtime::win32::FormWindow& window() { return window_; }

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void unload();

    runtime::Services services_;
    runtime::win32::FormWindow window_;
    bool loaded_ = false;
};

} // namespace win32
