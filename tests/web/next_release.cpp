// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's program as its next release might be: the same program with one
// change in main that gives its script and module a new import, so that the
// module of one release does not link with the script of the other, and a
// mark on the page that tells the two apart.

#include "app/project.h"
#include "runtime/web/startup.h"

#include <emscripten.h>

EM_JS(void, markNextRelease, (), { document.documentElement.dataset.release = 'next'; })

int main()
{
    markNextRelease();
    runtime::web::startProgram(quomira100Project());
}
