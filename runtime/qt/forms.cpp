// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/forms.h"

#include "runtime/qt/form_build.h"
#include "runtime/qt/form_window.h"

#include <QIcon>

namespace runtime::qt {

// The path is built once: an icon named "app" gives ":/pictures/app.png". An empty name leaves
// icon_ empty, which create() takes as no icon.
FormWindows::FormWindows(MessageBoxes& boxes, std::string_view icon)
    : boxes_(boxes)
    , icon_(icon.empty() ? QString()
                         : QLatin1String(picturesFolder) + toQString(icon) + QLatin1String(".png"))
{
}

std::unique_ptr<Form> FormWindows::create(const FormDef& form, FormEvents events)
{
    // Each window is handed the same boxes_, held here by reference, so it must outlive this
    // object.
    return std::make_unique<FormWindow>(form, std::move(events), boxes_,
        QLatin1String(picturesFolder), icon_.isEmpty() ? QIcon() : QIcon(icon_));
}

} // namespace runtime::qt
