// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/caption.h"
#include "runtime/lang/app_object.h"

namespace about {

// The captions of the About dialog that its load sets.
struct FrmAboutCaptions
{
    runtime::Caption& frmAbout;
    runtime::Caption& lblVersion;
    runtime::Caption& lblTitle;
};

// The dialog's load: its caption becomes "About " and the application title,
// the version line "Version " and the three version numbers joined by dots,
// and the title line the application title. Each is set anew.
void Form_Load(const FrmAboutCaptions& form, const runtime::AppObject& app);

} // namespace about
