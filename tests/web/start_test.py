# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's start, from a host that can hold a file back or answer an
error: a command clicked after the program's script has run and before its
module is ready runs once it is; and a page that cannot start says so in
words, in place of its forms, with the focus on the notice: its module or
script missing, a module or a script of another release, a damaged
module, a script that does not run, a start-up form that fails to be built. The console keeps the cause.
Every case in one browser, the page loaded afresh from an emptied cache.

Arguments: the page's folder, the next release's, the folder of the program
whose form fails to be built."""

import os
import shutil
import sys
import tempfile
import threading

import page
import release_host
from page import wait_until

LINE = '$177.15609999999998'


def fill(browser):
    for name, text in (('Y', '6'), ('R', '0.1'), ('A', '100')):
        browser.js('var e = document.getElementById(arguments[0]); e.value = arguments[1]',
                   name, text)


def between_script_and_module(checks, browser, folder):
    """The module held back by the host until the program's script has run
    and the click is made."""
    held = threading.Event()
    with release_host.ReleaseHost({'/quomira/': folder}) as site:
        site.fail('*/quomira100.wasm', hold=held)
        try:
            fresh_page(browser, site.url('/quomira/index.html'))
            wait_until(lambda: browser.js('return !!(window.webForms && webForms.events)')
                       and '/quomira/quomira100.wasm' in site.requests(),
                       'the program\'s script to run and ask for its module')
            fill(browser)
            browser.element('Command1').click()
            checks.true('the click came before the module was ready', not browser.js(
                'return document.documentElement.dataset.ready'))
            held.set()
            browser.wait_ready()
            wait_until(browser.line, 'the command clicked before the module to run')
            checks.equal('the command clicked between the script and the module',
                         browser.line(), LINE)
        finally:
            held.set()


def fresh_page(browser, url):
    """The page at url in the one browser of the test, loaded afresh: the
    page before it gone, nothing of it in the browser's cache (a host of a
    case before may have had the same port) or left in its console."""
    browser.driver.get('about:blank')
    browser.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
    browser.driver.get_log('browser')
    browser.url = url
    browser.load(wait_ready=False)


def mixed_folder(folder, replacements):
    """A folder with the page's files, some of them replaced: NAME -> bytes."""
    mixed = tempfile.mkdtemp(prefix='quomira-web-mixed-')
    for name in os.listdir(folder):
        os.symlink(os.path.join(os.path.abspath(folder), name), os.path.join(mixed, name))
    for name, data in replacements.items():
        os.remove(os.path.join(mixed, name))
        with open(os.path.join(mixed, name), 'wb') as out:
            out.write(data)
    return mixed


def notice(browser, what):
    """The page's notice once it shows one: its heading, the text read with
    it, the focused element's id, whether a form is left, data-ready."""
    wait_until(lambda: browser.js('return !!document.getElementById("ended-text")'
                                  ' && !document.querySelector("section.form")'),
               'the page to say that it cannot start (%s)' % what, timeout=10)
    return browser.js(
        'var h = document.getElementById("ended-text");'
        ' var d = document.getElementById("ended-detail");'
        ' return {heading: h.textContent, text: d ? d.textContent : "",'
        ' focus: document.activeElement.textContent,'
        ' button: document.querySelector(".ended button").textContent,'
        ' ready: document.documentElement.dataset.ready || ""}')


def cannot_start(checks, browser, folder, next_release, unbuilt):
    with open(os.path.join(next_release, 'quomira100.wasm'), 'rb') as data:
        other_module = data.read()
    with open(os.path.join(folder, 'quomira100.wasm'), 'rb') as data:
        module = data.read()
    made = [mixed_folder(folder, {'quomira100.wasm': other_module}),
            mixed_folder(next_release, {'quomira100.wasm': module}),
            mixed_folder(folder, {'quomira100.wasm': module[:4096]}),
            mixed_folder(folder, {'quomira100.js': b'var webForms = {;\n'})]
    # What fails, how the host serves it, the words the notice names it
    # with, and the words the console gives its cause in.
    cases = (
        ('the module missing', folder, '*/quomira100.wasm', 'quomira100.wasm, did not load',
         '404'),
        ('the program\'s script missing', folder, '*/quomira100.js',
         'quomira100.js, did not load', 'quomira100.js'),
        ('a module of another release', made[0], None, 'they are of two releases', 'LinkError'),
        # The next release's script has the imports of the kept module and
        # more: the two link, and the program fails as it starts.
        ('a script of another release', made[1], None,
         'Its program stopped with an error as it started', 'RuntimeError'),
        ('a damaged module', made[2], None, 'quomira100.wasm, could not be compiled',
         'CompileError'),
        ('a script that does not run', made[3], None, 'quomira100.js, did not run',
         'SyntaxError'),
        ('a start-up form that fails to be built', unbuilt, None, 'Its form could not be built',
         'has no handler for its command'),
    )
    try:
        for what, served, missing, words, cause in cases:
            with release_host.ReleaseHost({'/quomira/': served}) as site:
                if missing:
                    site.fail(missing, status=404)
                fresh_page(browser, site.url('/quomira/index.html'))
                said = notice(browser, what)
                checks.equal(what + ': the heading', said['heading'],
                             browser.js('return document.title') + ' could not start.')
                checks.true('%s: the notice says %r and "Reload the page": %r'
                            % (what, words, said['text']),
                            words in said['text'] and 'Reload the page' in said['text'])
                checks.equal(what + ': the focus on the button', said['focus'], 'Reload the page')
                checks.equal(what + ': the button', said['button'], 'Reload the page')
                checks.equal(what + ': the page never was ready', said['ready'], '')
                logged = [entry['message'] for entry in browser.driver.get_log('browser')
                          if entry['level'] == 'SEVERE']
                checks.true('%s: the console keeps %r: %r' % (what, cause, logged),
                            any(cause in message for message in logged))
    finally:
        for mixed in made:
            shutil.rmtree(mixed)


def main(folder, next_release, unbuilt):
    checks = page.Checks()
    with page.Page(folder, url='about:blank', wait_ready=False) as browser:
        between_script_and_module(checks, browser, folder)
        cannot_start(checks, browser, folder, next_release, unbuilt)
    checks.done()


if __name__ == '__main__':
    main(*sys.argv[1:4])
