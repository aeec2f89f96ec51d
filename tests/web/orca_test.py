# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen reader Orca speaks of the page, with its speech on, in the
engine that QUOMIRA_BROWSER names (Chromium or Firefox). The page runs in the
browser shown on a virtual X server (with its accessibility tree for
AT-SPI), on a private session bus with the accessibility bus; Orca speaks
through speech-dispatcher and espeak-ng into a PulseAudio sink that goes
nowhere, and logs every utterance as a "SPEECH OUTPUT:" line. The keys are
real X keys (xdotool). Orca must speak each of the three warnings of a press
with empty fields once, its title and its text, and the focus given back
after the last; About's text when About opens; the System Info box once,
and the System Info button that has the focus after it, with no line of the
output box read again as news; the line after a press, and again after a
press that prints the same line; the output box's caption with its line when
it gets the focus, and again when About closes; and, after Exit, that the
program has ended, with no heading to click.

Orca runs in a process namespace of its own, with its own home, runtime
folder and session bus, so that another Orca of this user (a desktop's, or
another run's) neither stops it nor hears its page. QUOMIRA_ORCA_KEEP=1
keeps Orca's log and the others' in their folder (printed) for a look
afterwards."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TOOLS = {'Xvfb': 'xvfb', 'xauth': 'xauth', 'dbus-run-session': 'dbus-bin', 'orca': 'orca', 'unshare': 'util-linux',
         'xdotool': 'xdotool', 'pulseaudio': 'pulseaudio', 'pactl': 'pulseaudio-utils',
         'speech-dispatcher': 'speech-dispatcher', 'espeak-ng': 'espeak-ng'}


def fail(message):
    print('FAIL: orca_test: ' + message, file=sys.stderr)
    sys.exit(1)


def x_server(folder):
    """An Xvfb of its own, on a display number it takes as it binds it
    (-displayfd), so that servers started at once, by this suite or by
    anything else on the machine, never take the same one; only a client
    with its cookie (in folder/auth) may connect. Gives the server and its
    display once it takes connections."""
    auth = os.path.join(folder, 'auth')
    # One MIT-MAGIC-COOKIE-1 for any display number (family and number left
    # open), as the number is known only once the server runs.
    cookie = 'ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 %s\n' % (
        os.urandom(16).hex())
    merged = subprocess.run(['xauth', '-q', '-f', auth, 'nmerge', '-'], input=cookie, text=True,
                            capture_output=True)
    if merged.returncode != 0:
        fail('xauth could not write %s: %s' % (auth, merged.stderr))
    read, write = os.pipe()
    with open(os.path.join(folder, 'xvfb.log'), 'w') as log:
        server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-auth', auth, '-nolisten',
                                   'tcp', '-noreset', '-screen', '0', '1024x768x24'],
                                  pass_fds=(write,), stdout=log, stderr=log)
    os.close(write)
    # The server writes the number, and a new line, once it takes connections.
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    if not number.isdigit():
        server.wait()
        with open(os.path.join(folder, 'xvfb.log')) as log:
            fail('Xvfb ended (status %s) before it took connections: %s' % (
                server.returncode, log.read()[-2000:]))
    return server, ':' + number


def inside_session():
    """Runs this test again in a virtual X server and a session bus of its
    own, unless it already runs in them, and exits with its status."""
    for tool, package in TOOLS.items():
        if not shutil.which(tool):
            fail('%s is missing: make test-web installs the Debian package %s' % (tool, package))
    if os.environ.get('QUOMIRA_ORCA_SESSION'):
        return
    folder = tempfile.mkdtemp(prefix='quomira-orca-x-')
    try:
        server, display = x_server(folder)
        try:
            env = dict(os.environ, QUOMIRA_ORCA_SESSION='1', DISPLAY=display,
                       XAUTHORITY=os.path.join(folder, 'auth'))
            for name in ('AT_SPI_BUS_ADDRESS', 'DBUS_SESSION_BUS_ADDRESS'):
                env.pop(name, None)
            status = subprocess.run(['dbus-run-session', '--', sys.executable] + sys.argv,
                                    env=env).returncode
        finally:
            server.terminate()
            server.wait()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    sys.exit(status)


inside_session()

import engines  # noqa: E402  (selenium is imported only inside the session)
import page  # noqa: E402
from page import wait_until  # noqa: E402

LINE = '$177.15609999999998'


def launcher():
    for candidate in ('/usr/libexec/at-spi-bus-launcher', '/usr/lib/at-spi2-core/at-spi-bus-launcher'):
        if os.access(candidate, os.X_OK):
            return candidate
    fail('at-spi-bus-launcher is missing: make test-web installs the Debian package at-spi2-core')


def normal(text):
    return ' '.join(text.split()).rstrip('.').strip()


class Orca:
    """Orca and what it needs, each process ended on close."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix='quomira-orca-')
        self.log = os.path.join(self.work, 'orca.log')
        self.processes = []
        self.heard = 0
        # What of the log has been read: the utterances of its whole lines
        # so far, and where the next read starts (the log only grows).
        self.utterances = []
        self.read_to = 0
        home = os.path.join(self.work, 'home')
        env = {'HOME': home, 'XDG_CONFIG_HOME': os.path.join(self.work, 'config'),
               'XDG_DATA_HOME': os.path.join(self.work, 'data'),
               'XDG_CACHE_HOME': os.path.join(self.work, 'cache'),
               'XDG_RUNTIME_DIR': os.path.join(self.work, 'runtime'),
               'GSETTINGS_BACKEND': 'memory', 'PULSE_SERVER': ''}
        for folder in env.values():
            if folder.startswith(self.work):
                os.makedirs(folder, exist_ok=True)
        os.chmod(env['XDG_RUNTIME_DIR'], 0o700)
        env['PULSE_SERVER'] = 'unix:' + os.path.join(env['XDG_RUNTIME_DIR'], 'pulse', 'native')
        os.environ.update(env)
        os.makedirs(os.path.join(env['XDG_DATA_HOME'], 'orca'))
        # Orca runs this at start: its log line by line, and a tick so that
        # SIGINT ends it even when no event comes. Nor does it read a page
        # aloud when one has loaded (Say All): it may begin with the
        # browser's start page, or with this page before the page gives its
        # field the focus. The suite moves the focus by script, which does
        # not stop such a reading as a key does: the reading, cut short by
        # the page's speech, never ends for Orca, or the first key stops it
        # late and Orca puts the caret (and the browser's focus) on the text
        # it was reading, over the box that took the focus meanwhile; either
        # way it says nothing of the box (on a slow machine, none of the
        # first warning).
        with open(os.path.join(env['XDG_DATA_HOME'], 'orca', 'orca-customizations.py'), 'w') as f:
            f.write('from gi.repository import GLib\nimport orca.debug\nimport orca.settings\n'
                    'orca.debug.debugFile.reconfigure(line_buffering=True)\n'
                    'orca.settings.sayAllOnLoad = False\n'
                    'GLib.timeout_add(50, lambda: True)\n')

        # The sound goes to a sink of its own, which plays nowhere.
        self.start(['pulseaudio', '--daemonize=no', '--exit-idle-time=-1', '-n',
                    '--load=module-native-protocol-unix',
                    '--load=module-null-sink sink_name=nowhere', '--log-target=stderr'],
                   'pulseaudio')
        wait_until(lambda: subprocess.run(['pactl', 'info'], capture_output=True).returncode == 0,
                   'PulseAudio to run', timeout=20)
        self.start([launcher(), '--launch-immediately'], 'launcher')
        wait_until(self.bus_is_up, 'the accessibility bus', timeout=20)
        # Orca refuses to start while any other process of this user is named
        # orca: in a process namespace of its own it sees its own alone.
        self.orca = self.start(['unshare', '--user', '--map-current-user', '--pid', '--fork',
                                '--mount-proc', '--kill-child', 'orca', '--debug-file', self.log],
                               'orca')
        deadline = time.monotonic() + 60
        while not self.logged('ORCA: Starting ATSPI registry.'):
            if self.orca.poll() is not None:
                fail('cannot start an Orca of its own (status %d): %s' % (
                    self.orca.returncode, open(os.path.join(self.work, 'orca.out')).read()))
            if time.monotonic() > deadline:
                fail('the Orca of its own did not start in 60 s: '
                     + open(os.path.join(self.work, 'orca.out')).read())
            time.sleep(0.05)

    def start(self, command, name):
        out = open(os.path.join(self.work, name + '.out'), 'w')
        process = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    @staticmethod
    def bus_is_up():
        run = subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.freedesktop.DBus',
                              '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner',
                              'string:org.a11y.Bus'], capture_output=True, text=True)
        return 'boolean true' in run.stdout

    def logged(self, text):
        try:
            with open(self.log, errors='replace') as log:
                return text in log.read()
        except FileNotFoundError:
            return False

    def spoken(self):
        """Every utterance Orca has logged, in order. The log grows to
        about a megabyte and is polled many times a second: each call reads
        only the whole lines written since the last, so that the polls do
        not take the processor from Orca itself."""
        if self.orca.poll() is not None:
            fail('Orca has stopped: ' + open(os.path.join(self.work, 'orca.out')).read())
        with open(self.log, 'rb') as log:
            log.seek(self.read_to)
            new = log.read()
        end = new.rfind(b'\n') + 1
        self.read_to += end
        lines = new[:end].decode(errors='replace').replace('\r\n', '\n').replace('\r', '\n')
        self.utterances += re.findall(r" - SPEECH OUTPUT: '(.*)' *\{", lines)
        return list(self.utterances)

    def mark(self):
        """Where the utterances heard so far end."""
        return self.heard

    def said_since(self, mark):
        return self.spoken()[mark:]

    def once(self, text, mark, what):
        """Orca spoke the text in one utterance alone since the mark."""
        said = [utterance for utterance in self.said_since(mark) if normal(text) in normal(utterance)]
        if len(said) != 1:
            fail('Orca spoke %r %d times (%s), not once:\n  %s' % (
                text, len(said), what, '\n  '.join(self.said_since(mark))))

    def log_end(self):
        """Where Orca's log ends now: a mark for took_as_caret_move."""
        try:
            return os.path.getsize(self.log)
        except FileNotFoundError:
            return 0

    def took_as_caret_move(self, start, name):
        """Whether, since the log's mark start, Orca took the focus's move onto
        the control named name for a move of its own caret. Chromium tells the
        caret's move into a text field before the field's focus; where Orca
        handles the first before the field shows its focus, it makes the field
        its focus without a word, then takes the focus event for the focus it
        has already, says nothing and stays in browse mode (Orca 43); where
        it spoke the field as it took the caret's move, that is no such case."""
        with open(self.log, 'rb') as log:
            log.seek(start)
            text = log.read().decode(errors='replace')
        taken = re.search(r'WEB: Setting context and focus to: \[[^]|]* \| %s\]' % re.escape(name), text)
        if not taken:
            return False
        after = text[taken.end():]
        # Where Orca spoke the field as it took the caret's move, that was all.
        return ('Setting locusOfFocus to existing locusOfFocus' in after
                and not re.search(r" - SPEECH OUTPUT: '[^\n]*%s" % re.escape(name), after))

    def hear(self, texts, what, unless=None):
        """Waits until Orca speaks each of texts, in their order, after what
        was heard so far (two may come in one utterance); what was heard then
        ends with the utterance of the last. With unless, a function, the
        wait ends as soon as it gives true, and hear gives False."""
        texts = [texts] if isinstance(texts, str) else texts

        def said():
            new = self.spoken()[self.heard:]
            at, offset = 0, 0
            for text in map(normal, texts):
                while at < len(new) and text not in normal(new[at])[offset:]:
                    at, offset = at + 1, 0
                if at == len(new):
                    return None
                offset = normal(new[at]).index(text, offset) + len(text)
            return at + 1
        try:
            count = wait_until(lambda: said() or (unless is not None and unless() and -1),
                               'Orca to speak %r (%s)' % (texts, what), timeout=20)
        except SystemExit:
            print('Orca said after the last utterance heard:\n  ' +
                  '\n  '.join(self.spoken()[self.heard:]), file=sys.stderr)
            raise
        if count < 0:
            return False
        self.heard += count
        return True

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                if process is self.orca:
                    # SIGINT to Orca itself: unshare keeps it from its own.
                    with open('/proc/%d/task/%d/children' % (process.pid, process.pid)) as f:
                        for child in f.read().split():
                            os.kill(int(child), signal.SIGINT)
                else:
                    process.send_signal(signal.SIGTERM)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if os.environ.get('QUOMIRA_ORCA_KEEP'):
            print('Orca\'s log and the others\' are kept in ' + self.work)
        else:
            shutil.rmtree(self.work, ignore_errors=True)


def key(*keys):
    subprocess.run(['xdotool', 'key', '--delay', '50'] + list(keys), check=True)


def type_text(text):
    subprocess.run(['xdotool', 'type', '--delay', '20', text], check=True)


def browser_window(browser):
    title = browser.js('return document.title')
    found = wait_until(lambda: subprocess.run(
        ['xdotool', 'search', '--onlyvisible', '--name', title], capture_output=True,
        text=True).stdout.split(), 'the browser window %r' % title)
    return found[-1]


def shown_browser(folder):
    """The page in the engine QUOMIRA_BROWSER names, shown, as a user has it."""
    if engines.engine() == 'firefox':
        return engines.FirefoxPage(folder, width=1000, height=700, shown=True)
    if engines.engine() != 'chromium':
        fail('Orca is tried with Chromium and Firefox, not with %s' % engines.engine())
    # page.Page starts headless.
    options_of = page.webdriver.ChromeOptions

    def shown_options():
        options = options_of()
        original = options.add_argument

        def add(argument):
            if argument != '--headless':
                original(argument)
        options.add_argument = add
        original('--force-renderer-accessibility')
        return options
    page.webdriver.ChromeOptions = shown_options
    return page.Page(folder, width=1000, height=700)


# The name a screen reader gives the focused control: its caption, else its text.
FOCUS_NAME = r'''
var e = document.activeElement;
var label = e.id && document.querySelector('label[for="' + e.id + '"]');
var by = e.getAttribute('aria-labelledby');
return label ? label.textContent : by ? document.getElementById(by).textContent
                                      : e.textContent;
'''


# Where Orca took the focus's move into a field for a move of its caret
# (Orca.took_as_caret_move), a race of Orca's with the order of Chromium's
# events and no fault of the page's, the focus goes back to the button and
# into the field again, at most this many times, each said on standard error.
MOVES_AGAIN = 2


def focus_field(orca, browser, field, caption):
    """The focus moved into the field by script, and its caption heard."""
    for again in range(MOVES_AGAIN + 1):
        start = orca.log_end()
        browser.js('document.getElementById(arguments[0]).focus()', field)
        if orca.hear(caption, 'the focus in the field %s' % field,
                     unless=lambda: again < MOVES_AGAIN and orca.took_as_caret_move(start, caption)):
            return
        print('Orca took the move of the focus into the field %s for a move of its caret and said '
              'nothing: the focus goes to the button and into the field again (%d of %d)'
              % (field, again + 1, MOVES_AGAIN), file=sys.stderr)
        browser.js('document.getElementById("Command1").focus()')
        orca.hear('Calculate Quomira', 'the focus on the button, before the field %s again' % field)


def box_spoken_once(orca, browser, what):
    """The box now open, heard with its title and text: the mark before it,
    its text (which no other utterance holds) and the boxes open."""
    mark = orca.mark()
    boxes = wait_until(browser.open_boxes, what + ' to open')
    title, prompt = boxes[0]
    orca.hear([title, prompt], '%s %r with its text' % (what, title))
    return mark, prompt, boxes


def run(orca, folder):
    browser = shown_browser(folder)
    try:
        window = browser_window(browser)
        subprocess.run(['xdotool', 'windowfocus', '--sync', window])

        # A press with every field empty: three warnings, each spoken whole
        # and once; the focus given back after the last is spoken.
        browser.js('document.getElementById("Command1").focus()')
        orca.hear('Calculate Quomira', 'the focus on the button')
        key('Return')
        last = None
        for number in range(3):
            shown = box_spoken_once(orca, browser, 'warning %d' % (number + 1))
            if last:
                orca.once(last[1], last[0], 'the warning while it was open')
            last = shown
            key('Return')
            wait_until(lambda: browser.open_boxes() != shown[2],
                       'the warning %r to close' % shown[2][0][0])
        wait_until(browser.idle, 'the press to end')
        orca.hear('Calculate Quomira', 'the focus given back to the button after the warnings')
        orca.once(last[1], last[0], 'the last warning while it was open')

        # A press that prints the line: spoken when it is printed, and again
        # by a press that prints it again; then with the output box's caption
        # when the box gets the focus.
        # Each field is typed into once Orca has spoken its focus: before
        # that, Orca may take the keys for its own commands.
        for field, text in (('Y', '6'), ('R', '0.1'), ('A', '100')):
            caption = browser.js('return document.querySelector("label[for=" + arguments[0] + "]")'
                                 '.textContent', field)
            focus_field(orca, browser, field, caption)
            key('ctrl+a')
            type_text(text)
            wait_until(lambda: browser.value(field) == text, '%r in the field %s' % (text, field))
        browser.js('document.getElementById("Command1").focus()')
        orca.hear('Calculate Quomira', 'the focus on the button')
        key('Return')
        orca.hear(LINE, 'the line after the press')
        key('Return')
        orca.hear(LINE, 'the same line after the next press')
        key('shift+Tab')
        orca.hear(['Results', LINE], 'the output box\'s caption and line on focus')

        # About, by the menu, spoken with its text; then its System Info box,
        # once, and the button that has the focus after it, with no line read
        # again as news.
        key('F10')
        orca.hear('Exit', 'the menu\'s first item')
        key('Right')
        orca.hear('About', 'the menu\'s About')
        key('Return')
        texts = wait_until(lambda: browser.js(
            'var f = document.getElementById("frmAbout");'
            ' return f && !f.hidden && ["lblTitle", "lblVersion", "lblDescription"].map('
            'function (n) { return document.getElementById(n).textContent; })'), 'About to open')
        orca.hear(texts, 'About\'s text when it opens')
        # To System Info by Tab: in browse mode Orca may take the S of Alt+S
        # for its own command.
        key('Tab')
        orca.hear('System Info', 'the focus on System Info')
        key('Return')
        mark, prompt, boxes = box_spoken_once(orca, browser, 'the System Info box')
        key('Return')
        wait_until(lambda: not browser.open_boxes(), 'the System Info box to close')
        orca.hear(browser.js(FOCUS_NAME), 'the focus given back after the System Info box')
        orca.once(prompt, mark, 'the System Info box while it was open')
        news = [u for u in orca.said_since(mark) if LINE in u]
        if news:
            fail('Orca read the unchanged line as news around the System Info box: %r' % news)

        # About closed: the focus given back in the main form is spoken.
        key('Escape')
        wait_until(lambda: browser.js('var f = document.getElementById("frmAbout");'
                                      ' return !f || !!f.closest("[hidden]")'), 'About to close')
        orca.hear(browser.js(FOCUS_NAME), 'the focus given back after About')

        # Exit: the page says that the program has ended.
        key('F10')
        orca.hear('Exit', 'the menu\'s first item')
        mark = orca.mark()
        key('Return')
        ended = wait_until(lambda: browser.js('var e = document.querySelector(".ended");'
                                              ' return e && e.textContent'), 'the end of the program')
        orca.hear('has ended', 'the end of the program (%r)' % ended)
        said = [u for u in orca.said_since(mark) if 'has ended' in u]
        if any('heading' in u or 'clickable' in u for u in said):
            fail('Orca calls the end a heading to click: %r' % said)
    finally:
        browser.close()


def main(folder):
    orca = Orca()
    try:
        run(orca, folder)
        # Speech on: the utterances went to speech-dispatcher, not only to the log.
        if not orca.logged('SPEECH DISPATCHER: Speaking'):
            fail('Orca spoke nothing through speech-dispatcher: its speech is off')
        print('Orca said:\n  ' + '\n  '.join(orca.spoken()))
    finally:
        orca.close()
    print('ok')


if __name__ == '__main__':
    main(sys.argv[1])
