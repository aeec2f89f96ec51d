// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/web/frm_about.h"

#include "about/form_load.h"
#include "about/frm_about_layout.h"
#include "about/handlers.h"
#include "runtime/event_handler.h"

namespace web {

// Runs the About dialog in a web form window built from the shared layout. Button presses arrive
// as control names and are passed to the handlers; closing and OK both end in unload(), which
// makes the next showForm() load again. The callbacks capture this, so the object must not move.
frmAbout::frmAbout(const runtime::Services& services)
    : services_(services)
    , window_(frm_about::form)
{
    window_.onCommand = [this](std::string_view name) {
        // A name that matches neither button is ignored.
        if (name == "cmdOK")
            cmdOK_Click();
        else if (name == "cmdSysInfo")
            cmdSysInfo_Click();
    };
    // Closed from its title bar: unloaded, with no handler of the program run.
    window_.onClose = [this] { unload(); };
}

void frmAbout::showForm()
{
    // Kept before loaded_ changes, because show() below is told whether this opening loaded the
    // dialog.
    const bool loading = !loaded_;
    if (loading) {
        loaded_ = true;
        runtime::runEventHandler(services_.boxes, [this] { Form_Load(); });
    }
    window_.show(loading);
}

void frmAbout::Form_Load()
{
    about::Form_Load(
        { window_.caption(), window_.caption("lblVersion"), window_.caption("lblTitle") },
        services_.app);
}

void frmAbout::cmdOK_Click() { unload(); }

void frmAbout::cmdSysInfo_Click() { about::cmdSysInfo_Click(services_); }

void frmAbout::unload()
{
    loaded_ = false;
    window_.hide();
}

} // namespace web
