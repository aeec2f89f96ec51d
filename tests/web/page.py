# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in headless Chromium, driven by selenium through chromedriver.

Every test opens build/web/index.html (from file:// or from a local static
server) in a browser of its own with a fresh profile, and waits for
conditions with a bounded time, naming what it waited for."""

import contextlib
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

PACKAGES = {'chromium': 'chromium', 'chromedriver': 'chromium-driver'}


def texts():
    """What the page is built from, as tests/web/page_texts.cpp writes it: the
    forms' descriptions, About's loaded texts, the boxes' titles and texts."""
    path = os.environ.get('QUOMIRA_PAGE_TEXTS')
    if not path or not os.path.exists(path):
        fail('the page\'s texts are missing (QUOMIRA_PAGE_TEXTS=%r): make web writes them' % path)
    with open(path, encoding='utf-8') as data:
        return json.load(data)


def box_texts(name):
    """A box as [title, prompt], by its name in the page's texts."""
    box = texts()['boxes'][name]
    return [box['title'], box['prompt']]


def fail(message):
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.common.action_chains import ActionChains
except ImportError:
    fail('selenium is missing: install the Debian package python3-selenium')


def tool(name):
    # Debian's /usr/bin/chromium is a launcher script; the browser itself
    # lies beside its libraries.
    candidates = {'chromium': ['/usr/lib/chromium/chromium', shutil.which('chromium')],
                  'chromedriver': [shutil.which('chromedriver'), '/usr/bin/chromedriver']}[name]
    for path in candidates:
        if path and os.access(path, os.X_OK):
            return path
    fail('%s is missing: install the Debian package %s' % (name, PACKAGES[name]))


def wait_until(condition, what, timeout=10.0):
    """Polls condition() until it gives a true value, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            fail('waited %.0f s for %s' % (timeout, what))
        time.sleep(0.02)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    module_delay = 0.0

    def log_message(self, *args):
        pass

    def do_GET(self):
        if self.path.endswith(('.wasm', '/quomira100.js')) and self.module_delay:
            time.sleep(self.module_delay)
        super().do_GET()


@contextlib.contextmanager
def static_server(folder, module_delay=0.0):
    """The page's folder as any static host would serve it, below a path of
    its own, so that a request beyond the folder is told apart; the module
    and the program's script are sent `module_delay` seconds late, as over a
    slow network."""
    root = tempfile.mkdtemp(prefix='quomira-web-host-')
    os.symlink(os.path.abspath(folder), os.path.join(root, 'quomira'))
    handler = functools.partial(type('Handler', (QuietHandler,), {'module_delay': module_delay}),
                                directory=root)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield 'http://127.0.0.1:%d/quomira/' % server.server_address[1]
    finally:
        server.shutdown()
        shutil.rmtree(root)


class Page:
    """One browser with the page open."""

    def __init__(self, folder, url=None, width=800, height=600, minimum_font_size=0,
                 wait_ready=True, unthrottled_frames=False, network_log=False):
        """unthrottled_frames: a frame drawn as soon as one is asked for,
        not at the next tick of a 60 Hz clock, for a suite that makes
        thousands of presses, each box of which comes a frame after it is
        shown. network_log: the DevTools events kept for requests(), which
        the driver otherwise neither asks for nor holds."""
        self.folder = os.path.abspath(folder)
        self.profile = tempfile.mkdtemp(prefix='quomira-web-profile-')
        options = webdriver.ChromeOptions()
        options.binary_location = tool('chromium')
        for argument in ['--headless', '--disable-gpu', '--no-first-run',
                         '--disable-background-networking', '--disable-component-update',
                         '--disable-sync', '--user-data-dir=' + self.profile,
                         '--window-size=%d,%d' % (width, height)]:
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        if unthrottled_frames:
            options.add_argument('--disable-frame-rate-limit')
        if minimum_font_size:
            options.add_experimental_option(
                'prefs', {'webkit.webprefs.minimum_font_size': minimum_font_size})
        self.network_log = network_log
        options.set_capability('goog:loggingPrefs', dict(
            {'browser': 'ALL'}, **({'performance': 'ALL'} if network_log else {})))
        self.driver = webdriver.Chrome(service=Service(tool('chromedriver')), options=options)
        self.url = url or 'file://' + urllib.parse.quote(os.path.join(self.folder, 'index.html'))
        # What the browser's start page asked for is no request of the page.
        self.driver.get('about:blank')
        if network_log:
            self.driver.get_log('performance')
        self.load(wait_ready)

    def load(self, wait_ready=True):
        """The page loaded afresh."""
        self.driver.get(self.url)
        if wait_ready:
            self.wait_ready()

    def wait_ready(self):
        wait_until(lambda: self.js('return document.documentElement.dataset.ready'),
                   'the page to show its form')

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def focused(self):
        """The id (else the text) of the element with the focus; "(outside)"
        when no element of the page has it."""
        return self.js('var e = document.activeElement;'
                       ' if (!e || e === document.body || e === document.documentElement)'
                       '   return "(outside)";'
                       ' return e.id || e.textContent')

    def active_form(self):
        return self.js('var f = document.querySelector("section.form.active:not([hidden])");'
                       ' return f ? f.id : ""')

    def keys(self, *keys):
        """Real key events to whatever has the focus."""
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def value(self, name):
        return self.element(name).get_property('value')

    def line(self):
        return self.js('return document.getElementById("Picture1").textContent')

    def open_boxes(self):
        return self.js('return Array.prototype.map.call(document.querySelectorAll("dialog[open]"),'
                       ' function (d) { return [d.querySelector("h2").textContent,'
                       ' d.querySelector("p").textContent]; })')

    def idle(self):
        return self.js('return !webForms.events.busy()')

    def tab_to(self, name, back=False, after=lambda: None):
        """Presses Tab (Shift+Tab when back) until the control `name` of the
        active form has the focus, each press checked to move the focus on to
        the next control of the form's described tab order, round from its
        last to its first; after() runs after each press. Gives '' or what
        went wrong."""
        form = self.active_form()
        order = texts()['forms'].get(form, {}).get('tabOrder', [])
        key = 'Shift+Tab' if back else 'Tab'
        if name not in order:
            return '%s to %s: %s has no such control in its tab order' % (key, name, form)
        while True:
            here = self.focused()
            if here not in order:
                return '%s to %s: the focus is on %s, outside %s\'s tab order' % (
                    key, name, here, form)
            expected = order[(order.index(here) + (-1 if back else 1)) % len(order)]
            if back:
                self.chord(Keys.SHIFT, Keys.TAB)
            else:
                self.keys(Keys.TAB)
            after()
            got = self.focused()
            if got != expected:
                return "%s from %s went to %s, but %s's tab order goes on to %s" % (
                    key, here, got, form, expected)
            if got == name:
                return ''

    def type_field(self, name, text):
        """Clicks into the field, selects what it holds and types the text."""
        self.element(name).click()
        self.chord(Keys.CONTROL, 'a')
        self.keys(Keys.DELETE)
        if text:
            self.keys(text)

    def acknowledge_boxes(self):
        """Closes every box the running handler shows with Enter, in order,
        until the handler has ended. Gives for each box its title, its prompt,
        and, while it was open, the output box's text, the number of buttons
        and the texts of the fields Y, R and A."""
        seen = []

        def step():
            boxes = self.open_boxes()
            if boxes:
                assert len(boxes) == 1, 'more than one box open: %r' % boxes
                seen.append(boxes[0] + [self.line(), self.js(
                    'return document.querySelectorAll("dialog[open] button").length'),
                    [self.value(f) for f in 'YRA']])
                focus = self.js('return document.activeElement.textContent')
                assert focus == 'OK', 'the focus is on %r, not on OK, in the box' % focus
                self.keys(Keys.ENTER)
                wait_until(lambda: self.open_boxes() != boxes or self.idle(),
                           'the box %r to close' % boxes[0])
                return False
            return self.idle()

        wait_until(step, 'the press to end', timeout=20)
        return seen

    def requests(self):
        """Every URL asked for since the page was opened, from the DevTools
        network log, but for those of the browser's own chrome:// pages."""
        if not self.network_log:
            fail('the page\'s requests are read from a browser opened with network_log=True')
        urls = []
        for entry in self.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message['method'] == 'Network.requestWillBeSent':
                params = message['params']
                if not params.get('documentURL', '').startswith('chrome://'):
                    urls.append(params['request']['url'])
        return urls


def native_quomira():
    path = os.environ.get('QUOMIRA_NATIVE')
    if not path or not os.access(path, os.X_OK):
        fail('the native quomira is missing (QUOMIRA_NATIVE=%r): make test-web builds it' % path)
    return path


def native_press(quomira, years, rate, amount):
    """The line and the boxes the native quomira gives for the same texts, the
    boxes as "TITLE: PROMPT"."""
    run = subprocess.run([quomira, '--', years, rate, amount], capture_output=True, text=True)
    if run.returncode not in (0, 1, 3):
        fail('quomira %r %r %r ended with %d: %s' % (years, rate, amount, run.returncode,
                                                     run.stderr))
    lines = run.stdout.splitlines()
    return (lines[0] if lines else ''), run.stderr.splitlines()


def as_cli_box(title, prompt):
    """A box as the command line writes it: the error's blank line is a space."""
    return title + ': ' + prompt.replace('\n\n', ' ')


class Checks:
    """Collects failures so that one run reports every row that differs."""

    def __init__(self):
        self.failures = []

    def equal(self, what, got, expected):
        if got != expected:
            self.failures.append('%s: got %r, expected %r' % (what, got, expected))

    def true(self, what, value):
        if not value:
            self.failures.append(what)

    def done(self):
        for failure in self.failures:
            print('FAIL: ' + failure, file=sys.stderr)
        if self.failures:
            sys.exit(1)
        print('ok')
