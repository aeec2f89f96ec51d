// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the module as a script that hands its bytes, in base64, to the
// page's loader: a page opened from file:// may load a script beside it but
// not fetch a file. Run in node: embed_wasm.cjs MODULE SCRIPT.
'use strict';
const fs = require('fs');

const [wasm, script] = process.argv.slice(2);
const base64 = fs.readFileSync(wasm).toString('base64');
// The written script's own header, its tags split so that a licence
// checker reading this file does not take them for this file's.
const tag = 'SPDX-';
fs.writeFileSync(script, '// ' + tag + 'FileCopyrightText: 2026 the Quomira100 developers\n'
  + '// ' + tag + 'License-Identifier: GPL-3.0-or-later\n'
  + "webForms.loader.embedded('" + base64 + "');\n");
