# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page from file:// and from a static host: it works from both, asks for
nothing beyond its own folder (the DevTools network log), states so in its
Content-Security-Policy, and logs no error. From a host the module is
streamed from quomira100.wasm; from file://, where a page may not fetch,
quomira100.wasm.js carries it."""

import os
import sys

import page
from page import wait_until

POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"


def exercise(browser):
    browser.type_field('Y', '6')
    browser.type_field('R', '0.1')
    browser.type_field('A', '100')
    browser.element('Command1').click()
    browser.acknowledge_boxes()
    line = browser.line()
    browser.element('About').click()
    wait_until(lambda: browser.js('var i = document.getElementById("Image1");'
                                  ' return i && i.complete'), 'the About picture to load')
    return line


def main(folder):
    checks = page.Checks()
    base_file = 'file://' + os.path.abspath(folder) + '/'
    with page.static_server(folder) as base_http:
        for how, base, url, module, not_asked in (
                ('file://', base_file, None, 'quomira100.wasm.js', 'quomira100.wasm'),
                ('a static host', base_http, base_http + 'index.html', 'quomira100.wasm',
                 'quomira100.wasm.js')):
            with page.Page(folder, url=url, network_log=True) as browser:
                checks.equal(how + ': the line', exercise(browser), '$177.15609999999998')
                checks.equal(how + ': the policy', browser.js(
                    'var m = document.querySelector("meta[http-equiv=Content-Security-Policy]");'
                    ' return m && m.content'), POLICY)
                requests = browser.requests()
                for name in ('index.html', 'start.js', 'quomira100.js', 'forms.css', 'places.css',
                             'image1.jpg', 'quomira100.png', module):
                    checks.true('%s: %s was asked for' % (how, name), base + name in requests)
                checks.true('%s: %s was not asked for' % (how, not_asked),
                            base + not_asked not in requests)
                for request in requests:
                    checks.true('%s: %s lies beyond the page\'s folder %s' % (how, request, base),
                                request.startswith(base))
                for entry in browser.driver.get_log('browser'):
                    checks.true('%s: the console logs %s' % (how, entry['message']),
                                entry['level'] not in ('SEVERE', 'WARNING'))
    # Painted before the module is ready, from the markup alone; a press
    # made meanwhile runs once it is.
    with page.static_server(folder, module_delay=1.5) as base_http:
        with page.Page(folder, url=base_http + 'index.html', wait_ready=False) as browser:
            wait_until(lambda: browser.js('return document.readyState === "complete"'
                                          ' || !!document.getElementById("Command1")'),
                       'the markup of the form')
            checks.true('the form is shown before the module is ready', browser.js(
                'return !document.documentElement.dataset.ready'
                ' && document.getElementById("Form1").getClientRects().length > 0'))
            checks.equal('the focus is in the first field before the module is ready',
                         browser.focused(), 'Y')
            for name, text in (('Y', '6'), ('R', '0.1'), ('A', '100')):
                browser.js('var e = document.getElementById(arguments[0]); e.value = arguments[1]',
                           name, text)
            browser.element('Command1').click()
            checks.true('the press came before the module was ready',
                        not browser.js('return document.documentElement.dataset.ready'))
            browser.wait_ready()
            wait_until(lambda: browser.line(), 'the early press to run')
            checks.equal('the press made before the module was ready', browser.line(),
                         '$177.15609999999998')
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
