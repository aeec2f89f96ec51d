# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Offline and installable: over http the page registers its service worker,
which keeps every file of the page's folder; with the network cut (the DevTools
protocol) and the host gone, the page loads again and a press made from the
keyboard prints the line. Chromium finds the page installable from its
manifest. The host's headers keep other origins from framing it. From
file:// the page registers nothing and works as before."""

import contextlib
import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading

import host
import page
from page import Keys, wait_until

LINE = '$177.15609999999998'

KEPT = ('return caches.keys().then(function (names) { return Promise.all(names.map('
        'function (n) { return caches.open(n).then(function (c) { return c.keys(); }); })); })'
        '.then(function (lists) { return [].concat.apply([], lists).map(function (k) {'
        ' return k.url; }); })')


def press(browser):
    """Types the inputs, presses Calculate with Enter and gives the line."""
    browser.type_field('Y', '6')
    browser.type_field('R', '0.1')
    browser.type_field('A', '100')
    browser.js('document.getElementById("Command1").focus()')
    browser.keys(Keys.ENTER)
    wait_until(lambda: browser.line(), 'the line after the press')
    wait_until(browser.idle, 'the press to end')
    return browser.line()


def offline(checks, folder):
    with host.static_host(folder) as server:
        with page.Page(folder, url=server.url + 'index.html') as browser:
            # The first visit came from the network; the worker, once
            # active, answers the next.
            wait_until(lambda: browser.js(
                'return navigator.serviceWorker.getRegistration().then(function (r) {'
                ' return !!(r && r.active && r.active.state === "activated"); })'),
                'the service worker to be active')
            files = sorted(server.url + name for name in os.listdir(folder)
                           if name != 'service-worker.js')
            kept = wait_until(lambda: browser.js(KEPT), 'the worker to keep the files')
            checks.equal('the files kept', sorted(set(kept)), files)

            installable = browser.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})
            checks.equal('installability errors', installable.get('installabilityErrors'), [])
            manifest = browser.driver.execute_cdp_cmd('Page.getAppManifest', {})
            checks.equal('manifest errors', manifest.get('errors'), [])

            browser.driver.execute_cdp_cmd('Network.enable', {})
            browser.driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
                'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
            server.stop()
            browser.js('document.documentElement.removeAttribute("data-ready")')
            browser.driver.refresh()
            wait_until(lambda: browser.js('return document.documentElement.dataset.ready'),
                       'the page to show its form offline')
            checks.true('offline: the worker answers the page',
                        browser.js('return !!navigator.serviceWorker.controller'))
            checks.equal('offline: the line after a press', press(browser), LINE)
            for entry in browser.driver.get_log('browser'):
                checks.true('offline: the console logs %s' % entry['message'],
                            entry['level'] not in ('SEVERE', 'WARNING'))
            checks.true('the host has gone: a file never kept fails', browser.js(
                'return fetch("nothing-here").then(function () { return false; },'
                ' function () { return true; })'))


@contextlib.contextmanager
def framing_page(url):
    """A page of another origin, with no policy of its own, that frames url."""
    folder = tempfile.mkdtemp(prefix='quomira-web-framer-')
    with open(os.path.join(folder, 'frame.html'), 'w') as out:
        out.write('<!DOCTYPE html><title>frame</title><iframe id="framed" src="%s"></iframe>'
                  % url)
    server = http.server.ThreadingHTTPServer(
        ('localhost', 0), functools.partial(page.QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        yield 'http://localhost:%d/frame.html' % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()
        shutil.rmtree(folder)


def framing(checks, folder):
    """A page of another origin that frames the page gets nothing shown."""
    with host.static_host(folder) as server:
        with page.Page(folder, url=server.url + 'index.html') as browser:
            response = browser.js('return fetch("index.html").then(function (r) {'
                                  ' return [r.headers.get("content-security-policy"),'
                                  ' r.headers.get("x-content-type-options")]; })')
            checks.equal('the headers of index.html', response,
                         [host.HEADERS['Content-Security-Policy'], 'nosniff'])
            with framing_page(server.url + 'index.html') as framer:
                browser.driver.get(framer)
                wait_until(lambda: browser.js('return document.readyState === "complete"'),
                           'the framing page to load')
            # A refused frame holds Chromium's own error page instead.
            browser.driver.switch_to.frame(browser.element('framed'))
            framed = browser.js('return [location.href, !!document.getElementById("Form1"),'
                                ' document.querySelectorAll("script[src]").length]')
            browser.driver.switch_to.default_content()
            checks.equal('the page framed by another origin: its address, a form, its scripts',
                         framed[1:], [False, 0])


def from_file(checks, folder):
    with page.Page(folder) as browser:
        checks.equal('file://: the line', press(browser), LINE)
        checks.equal('file://: no service worker', browser.js(
            'return !!(navigator.serviceWorker && navigator.serviceWorker.controller)'), False)
        for entry in browser.driver.get_log('browser'):
            checks.true('file://: the console logs %s' % entry['message'],
                        entry['level'] not in ('SEVERE', 'WARNING'))


def main(folder):
    checks = page.Checks()
    for part in (offline, framing, from_file):
        part(checks, folder)
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
