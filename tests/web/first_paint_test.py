# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The first paint, made from the markup before the program is there, in the
engine that QUOMIRA_BROWSER names: with the module held back 4 s by the host,
no caption of the main form is cut while the page waits for it, nor once the
program has fitted them."""

import sys

import engines
import page
from page import wait_until

CUT = '''
return Array.prototype.filter.call(document.querySelectorAll('#Form1 label.control'),
  function (e) { return e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1; })
  .map(function (e) { return e.textContent + ': ' + e.scrollWidth + ' px of text in '
                               + e.clientWidth; });
'''


def main(folder):
    checks = page.Checks()
    with page.static_server(folder, module_delay=4) as url:
        with engines.open_page(folder, url=url, wait_ready=False) as browser:
            wait_until(lambda: browser.js('return document.readyState !== "loading"'
                                          ' && !!document.querySelector("#Form1 label")'),
                       'the page\'s markup')
            checks.true('the program is still held back', not browser.js(
                'return document.documentElement.dataset.ready'))
            checks.equal('captions cut before the program is there', browser.js(CUT), [])
            browser.wait_ready()
            checks.equal('captions cut once the program has fitted them', browser.js(CUT), [])
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
