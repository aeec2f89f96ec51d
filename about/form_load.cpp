// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/form_load.h"

#include <string>

namespace about {

// Writes the dialog's three captions through references, so dialogs of different toolkits share
// one load; 1, 0 and 3 give "Version 1.0.3".
void Form_Load(const FrmAboutCaptions& form, const runtime::AppObject& app)
{
    form.frmAbout.setCaption("About " + std::string(app.title));
    form.lblVersion.setCaption("Version " + std::to_string(app.major) + "."
        + std::to_string(app.minor) + "." + std::to_string(app.revision));
    form.lblTitle.setCaption(app.title);
}

} // namespace about
