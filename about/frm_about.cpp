// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/frm_about.h"

#include "about/form_load.h"
#include "about/frm_about_layout.h"
#include "about/sysinfo.h"

namespace about {

// Joins the About dialog's layout to its behaviour without naming a toolkit: the form factory
// builds the form, and button names select the handlers. The handlers capture this, so the object
// must stay at its address while the form can call them.
frmAbout::frmAbout(const runtime::Services& services)
    : services_(services)
    , form_(services.forms.create(frm_about::form,
          {
              .commands = {
                  { "cmdOK", [this] { cmdOK_Click(); } },
                  { "cmdSysInfo", [this] { cmdSysInfo_Click(); } },
              },
              .load = [this] { Form_Load(); },
          }))
{
}

void frmAbout::Form_Load()
{
    // Uses form_, which is set only once create() has returned, so the load must not run before
    // then.
    about::Form_Load({ form_->caption(), form_->caption("lblVersion"), form_->caption("lblTitle") },
        services_.app);
}

void frmAbout::cmdOK_Click() { form_->unload(); }

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo(services_.registry, services_.shell, services_.boxes);
}

} // namespace about
