// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Firefox ESR for the page's Python suites, through puppeteer-core's
// WebDriver BiDi (Debian has no geckodriver). One request a line on standard
// input, as JSON, one answer a line on standard output:
//   {"op": "goto", "url": U}                  the page at U
//   {"op": "eval", "script": S, "args": [..]}  S run as a function's body with
//                                              `arguments`, its value back
//   {"op": "keys", "actions": [[KIND, KEY]]}  real keys: press, down, up, type
//   {"op": "click", "selector": S}            the mouse on S's middle
//   {"op": "title"}, {"op": "close"}
// Each answer is {"value": V} or {"error": TEXT}. The browser's options come
// from the command line as one JSON object: executable, headless, width,
// height, modules (the folder that holds puppeteer-core).
'use strict';

const path = require('path');
const readline = require('readline');

const options = JSON.parse(process.argv[2]);
const puppeteer = require(path.join(options.modules, 'puppeteer-core'));

async function main() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: options.executable,
    headless: options.headless,
    defaultViewport: { width: options.width, height: options.height },
    args: ['--width=' + options.width, '--height=' + options.height],
    extraPrefsFirefox: options.prefs || {},
  });
  // Each load in a new tab: the one Firefox starts with is never given the
  // focus (document.hasFocus() stays false and no focus event comes), nor is
  // a tab whose focus went on to the browser's own controls (Tab from the
  // page's last control), and the forms follow the focus by those events.
  let page = null;
  async function freshTab() {
    const old = await browser.pages();
    page = await browser.newPage();
    for (const other of old)
      await other.close();
  }
  const ops = {
    goto: async (request) => {
      await freshTab();
      await page.goto(request.url);
      return null;
    },
    // Evaluated as the browser's own script, which the page's policy does
    // not bind; the arguments are written into it as JSON.
    eval: (request) => page.evaluate('(function () {' + request.script + '\n}).apply(null, '
                                     + JSON.stringify(request.args || []) + ')'),
    // Firefox answers an action before the page has had its events: each
    // key is done once the page has seen it come up and has run what that
    // does (a button pressed by Space acts after its keyup). Each round trip
    // to the browser costs it more than the page's work for a key: the
    // count is read as the counter is put in, and the page itself waits
    // for the keyups and a turn of its event loop after them.
    keys: async (request) => {
      for (const [kind, key] of request.actions) {
        const ups = kind === 'type' ? [...key].length : kind === 'down' ? 0 : 1;
        const before = await page.evaluate(
          '(function () { if (!window.bridgeKeyups) { window.bridgeKeyups = { count: 0 };'
          + ' window.addEventListener("keyup", function () {'
          + ' ++window.bridgeKeyups.count; }, true); }'
          + ' return window.bridgeKeyups.count; })()');
        if (kind === 'type')
          await page.keyboard.type(key);
        else
          await page.keyboard[kind](key);
        await page.evaluate('new Promise(function (done, failed) {'
          + ' var deadline = Date.now() + 10000;'
          + ' (function check() {'
          + '   if (window.bridgeKeyups.count >= ' + (before + ups) + ')'
          + '     setTimeout(function () { done(null); }, 0);'
          + '   else if (Date.now() > deadline)'
          + '     failed(new Error("waited 10 s for the page to see ' + ups + ' key(s) come up"));'
          + '   else'
          + '     setTimeout(check, 10);'
          + ' })(); })');
      }
      return null;
    },
    click: (request) => page.click(request.selector).then(() => null),
    title: () => page.title(),
  };
  process.stdout.write(JSON.stringify({ value: 'ready' }) + '\n');
  const lines = readline.createInterface({ input: process.stdin });
  for await (const line of lines) {
    const request = JSON.parse(line);
    if (request.op === 'close')
      break;
    let answer;
    try {
      const value = await ops[request.op](request);
      answer = { value: value === undefined ? null : value };
    } catch (error) {
      answer = { error: String(error && error.message || error) };
    }
    process.stdout.write(JSON.stringify(answer) + '\n');
  }
  await browser.close();
}

main().catch((error) => {
  process.stdout.write(JSON.stringify({ error: String(error && error.stack || error) }) + '\n');
  process.exit(1);
});
