# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in each engine its users have: Chromium (page.Page), Firefox ESR
through puppeteer-core's WebDriver BiDi (tests/web/firefox_bridge.cjs) and
WebKitGTK through WebKitWebDriver, shown on a virtual X server of its own.
Each gives page.Page's calls, so that a suite runs as it is in every engine;
QUOMIRA_BROWSER (chromium, firefox, webkit) names the one a suite runs in."""

import json
import os
import shutil
import subprocess
import urllib.parse

import page
from page import Keys

PACKAGES = {'firefox': 'firefox-esr', 'webkit': 'webkit2gtk-driver', 'Xvfb': 'xvfb',
            'node': 'nodejs', 'xdotool': 'xdotool'}

# The keys of selenium's names as puppeteer names them.
PUPPETEER_KEYS = {Keys.TAB: 'Tab', Keys.ENTER: 'Enter', Keys.RETURN: 'Enter',
                  Keys.ESCAPE: 'Escape', Keys.SPACE: ' ', Keys.F10: 'F10',
                  Keys.ARROW_RIGHT: 'ArrowRight', Keys.ARROW_LEFT: 'ArrowLeft',
                  Keys.ARROW_UP: 'ArrowUp', Keys.ARROW_DOWN: 'ArrowDown', Keys.HOME: 'Home',
                  Keys.END: 'End', Keys.DELETE: 'Delete', Keys.BACKSPACE: 'Backspace',
                  Keys.SHIFT: 'Shift', Keys.CONTROL: 'Control', Keys.ALT: 'Alt'}


def engine():
    name = os.environ.get('QUOMIRA_BROWSER', 'chromium')
    if name not in ('chromium', 'firefox', 'webkit'):
        page.fail('QUOMIRA_BROWSER=%r names no engine the suite knows (chromium, firefox, webkit)'
                  % name)
    return name


def open_page(folder, **options):
    """The page in the engine QUOMIRA_BROWSER names."""
    return {'chromium': page.Page, 'firefox': FirefoxPage, 'webkit': WebKitPage}[engine()](
        folder, **options)


def need(path, what):
    if not path or not os.access(path, os.X_OK):
        page.fail('%s is missing: install the Debian package %s' % (what, PACKAGES[what]))
    return path


class VirtualDisplay:
    """An X server of its own, on a display number it chooses itself, so that
    two at once never take the same one."""

    def __init__(self, width=1280, height=1024):
        need(shutil.which('Xvfb'), 'Xvfb')
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write), '-screen', '0', '%dx%dx24' % (width, height),
             '-nolisten', 'tcp'], pass_fds=(write,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.process.wait()
            page.fail('Xvfb did not start (status %s)' % self.process.returncode)
        self.display = ':' + number

    def close(self):
        self.process.terminate()
        self.process.wait()


class BridgeElement:
    def __init__(self, browser, name):
        self.browser = browser
        self.name = name

    def click(self):
        self.browser.bridge('click', selector='#' + self.name)

    def get_property(self, name):
        return self.browser.js('return document.getElementById(arguments[0])[arguments[1]]',
                               self.name, name)


class FirefoxPage(page.Page):
    """Firefox ESR with the page open, in a fresh profile of puppeteer's;
    headless unless shown is set: True on the display in DISPLAY, 'own' on a
    virtual X server of its own."""

    def __init__(self, folder, url=None, width=800, height=600, minimum_font_size=0,
                 wait_ready=True, shown=False):
        self.folder = os.path.abspath(folder)
        modules = os.environ.get('QUOMIRA_NODE_MODULES', '')
        if not os.path.isdir(os.path.join(modules, 'puppeteer-core')):
            page.fail('puppeteer-core is missing in QUOMIRA_NODE_MODULES=%r: make test-web'
                      ' installs it by npm ci' % modules)
        # Shown on an X server of its own, unless one is given in DISPLAY.
        self.screen = None
        env = dict(os.environ)
        if shown == 'own':
            self.screen = VirtualDisplay()
            env['DISPLAY'] = self.screen.display
        prefs = {'font.minimum-size.x-western': minimum_font_size} if minimum_font_size else {}
        options = {'executable': need('/usr/bin/firefox-esr', 'firefox'), 'headless': not shown,
                   'width': width, 'height': height, 'modules': modules, 'prefs': prefs}
        self.process = subprocess.Popen(
            [need(shutil.which('node'), 'node'),
             os.path.join(os.path.dirname(os.path.abspath(__file__)), 'firefox_bridge.cjs'),
             json.dumps(options)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
            env=env)
        self.answer('Firefox to start')
        self.url = url or 'file://' + urllib.parse.quote(os.path.join(self.folder, 'index.html'))
        self.load(wait_ready)

    def answer(self, what):
        line = self.process.stdout.readline()
        if not line:
            page.fail('Firefox\'s bridge ended (status %s) while asked for %s'
                      % (self.process.wait(), what))
        answer = json.loads(line)
        if 'error' in answer:
            page.fail('Firefox, asked for %s: %s' % (what, answer['error']))
        return answer['value']

    def bridge(self, op, **request):
        request['op'] = op
        self.process.stdin.write(json.dumps(request) + '\n')
        self.process.stdin.flush()
        return self.answer('%s %r' % (op, request))

    def load(self, wait_ready=True):
        self.bridge('goto', url=self.url)
        if wait_ready:
            self.wait_ready()

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.write(json.dumps({'op': 'close'}) + '\n')
            self.process.stdin.close()
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.screen:
            self.screen.close()

    @property
    def title(self):
        return self.bridge('title')

    def js(self, script, *args):
        return self.bridge('eval', script=script, args=list(args))

    def element(self, name):
        return BridgeElement(self, name)

    @staticmethod
    def actions(keys):
        for key in keys:
            if key in PUPPETEER_KEYS:
                yield ['press', PUPPETEER_KEYS[key]]
            else:
                yield ['type', key]

    def keys(self, *keys):
        self.bridge('keys', actions=list(self.actions(keys)))

    def menu_key(self):
        """The Menu key as X sends it (WebDriver has none), to the window."""
        if not self.screen:
            page.fail('the Menu key needs Firefox shown on a display of its own')
        env = dict(os.environ, DISPLAY=self.screen.display)
        xdotool = need(shutil.which('xdotool'), 'xdotool')
        windows = page.wait_until(lambda: subprocess.run(
            [xdotool, 'search', '--onlyvisible', '--class', 'firefox'], env=env,
            capture_output=True, text=True).stdout.split(), 'Firefox\'s window')
        subprocess.run([xdotool, 'windowfocus', '--sync', windows[-1]], env=env, check=True)
        subprocess.run([xdotool, 'key', 'Menu'], env=env, check=True)

    def chord(self, modifier, key):
        held = PUPPETEER_KEYS[modifier]
        self.bridge('keys', actions=[['down', held]] + list(self.actions([key])) + [['up', held]])


# WebKitGTK's MiniBrowser has no browser chrome for the focus to go to: Tab
# from the page's last tab stop, which the page leaves to the engine, goes
# round to its first. That Tab is told apart as the focus leaving the page.
TAB_LEAVES = r'''
window.addEventListener('keydown', function (event) {
  window.tabLeft = false;
  if (event.code !== 'Tab')
    return;
  var stops = Array.prototype.filter.call(document.querySelectorAll('*'), function (e) {
    return e.tabIndex >= 0 && !e.disabled && e.getClientRects().length
      && !e.closest('[hidden], [inert]');
  });
  var from = document.activeElement;
  window.tabLeft = !event.defaultPrevented && (event.shiftKey ? from === stops[0]
                                               : from === stops[stops.length - 1]);
});
'''


class WebKitPage(page.Page):
    """WebKitGTK's MiniBrowser with the page open, driven by WebKitWebDriver,
    on a virtual X server of its own (GTK draws no window without one)."""

    BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'

    def __init__(self, folder, url=None, width=800, height=600, minimum_font_size=0,
                 wait_ready=True):
        from selenium.webdriver.webkitgtk.options import Options
        self.folder = os.path.abspath(folder)
        self.screen = VirtualDisplay()
        os.environ['DISPLAY'] = self.screen.display
        options = Options()
        options.binary_location = need(self.BROWSER, 'webkit')
        options.add_argument('--automation')
        self.driver = page.webdriver.WebKitGTK(
            executable_path=need(shutil.which('WebKitWebDriver'), 'webkit'), options=options)
        self.driver.set_window_size(width, height)
        self.url = url or 'file://' + urllib.parse.quote(os.path.join(self.folder, 'index.html'))
        self.load(wait_ready)

    def load(self, wait_ready=True):
        self.driver.get(self.url)
        self.js(TAB_LEAVES)
        if wait_ready:
            self.wait_ready()

    def focused(self):
        return '(outside)' if self.js('return !!window.tabLeft') else super().focused()

    def close(self):
        try:
            self.driver.quit()
        finally:
            self.screen.close()

