// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/web/project.h"

#include "app/version_info.h"
#include "app/web/form1.h"
#include "runtime/web/message_box.h"
#include "runtime/web/system.h"

runtime::web::ProjectDescription quomira100Project()
{
    static constexpr runtime::AppObject app { "Quomira100", QUOMIRA_VERSION_MAJOR,
        QUOMIRA_VERSION_MINOR, QUOMIRA_VERSION_REVISION };
    return {
        .app = app,
        .executableName = "Quomira100",
        .startupForm =
            [] {
                // The services live as long as the page. A browser has no
                // system information tool: the registry names none.
                static runtime::web::DialogMessageBoxes boxes(app.title);
                static runtime::web::NoRegistry registry;
                static runtime::web::NoShell shell;
                return std::make_unique<web::Form1>(
                    runtime::Services { app, boxes, registry, shell });
            },
    };
}
