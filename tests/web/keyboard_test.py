# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard table (tests/keyboard/keyboard.tsv) on the page: each row that
runs on every front end or on the web, typed with real keys in the engine
that QUOMIRA_BROWSER names (Chromium by default) from a freshly loaded page,
then the active form, the focused control, the boxes shown on the way and
the line compared with the row."""

import os
import sys

import engines
import page
from page import Keys, wait_until

FRONT_END = 'web'

# Every box that opens is recorded, in order, with its title and text.
RECORD_BOXES = r'''
window.keyboardBoxes = [];
new MutationObserver(function () {
  document.querySelectorAll('dialog[open]').forEach(function (dialog) {
    if (dialog.dataset.recorded)
      return;
    dialog.dataset.recorded = '1';
    keyboardBoxes.push([dialog.querySelector('h2').textContent,
                        dialog.querySelector('p').textContent]);
  });
}).observe(document.body, { childList: true, subtree: true, attributes: true });
'''

KEYS = {'Tab': Keys.TAB, 'Enter': Keys.ENTER, 'Escape': Keys.ESCAPE, 'Space': Keys.SPACE,
        'F10': Keys.F10, 'Right': Keys.ARROW_RIGHT, 'Left': Keys.ARROW_LEFT}


def rows(path):
    """The rows of the table that run on the page, as dictionaries by the
    table's own column names."""
    table = []
    header = None
    with open(path, encoding='utf-8') as lines:
        for line in lines:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            cells = line.split('\t')
            if header is None:
                header = cells
                continue
            row = dict(zip(header, cells + [''] * (len(header) - len(cells))))
            if row['only'] in ('', FRONT_END):
                table.append(row)
    if not table:
        page.fail('no row of the keyboard table %s runs on the %s' % (path, FRONT_END))
    return table


def settled(browser):
    return browser.js('return !webForms.events.busy() || !!document.querySelector("dialog[open]")')


def steps(keys):
    """The steps of a row's keys: each word a key, except that "Tab to NAME"
    and "Shift+Tab to NAME" are one step, a walk through the tab order."""
    words = keys.split()
    joined = []
    while words:
        if len(words) >= 3 and words[0] in ('Tab', 'Shift+Tab') and words[1] == 'to':
            joined.append(' '.join(words[:3]))
            words = words[3:]
        elif words[0] == 'to':
            page.fail('"to" follows no Tab in the keys %r' % keys)
        else:
            joined.append(words.pop(0))
    return joined


def send(browser, key):
    if ' to ' in key:
        walked, target = key.split(' to ')
        fault = browser.tab_to(target, back=walked == 'Shift+Tab',
                               after=lambda: wait_until(lambda: settled(browser),
                                                        'the page to settle after %s' % walked))
        return [fault] if fault else []
    if key.startswith('@press:'):
        # As an automation client presses: the element's own click.
        browser.js('document.getElementById(arguments[0]).click()', key[len('@press:'):])
    elif key.startswith('Alt+'):
        browser.chord(Keys.ALT, key[len('Alt+'):].lower())
    elif key.startswith('Shift+'):
        browser.chord(Keys.SHIFT, KEYS[key[len('Shift+'):]])
    elif key in KEYS:
        browser.keys(KEYS[key])
    else:
        page.fail('the keyboard table names a key the page cannot type: %r' % key)
    wait_until(lambda: settled(browser), 'the page to settle after %s' % key)
    return []


def run(browser, row):
    browser.load()
    browser.js(RECORD_BOXES)
    for field in row['fields'].split():
        name, text = field.split('=', 1)
        browser.js('var e = document.getElementById(arguments[0]); e.value = arguments[1];'
                   ' e.dispatchEvent(new Event("input", { bubbles: true }))', name, text)
    faults = []
    for key in steps(row['keys']):
        faults += send(browser, key)
    return {'form': browser.active_form(), 'focus': browser.focused(),
            'boxes': browser.js('return keyboardBoxes'), 'line': browser.line(),
            'walks': faults}


# Access keys go by the letter the user's layout types (the event's key), not
# by the key's place (its code, a US keyboard's letter there): on Colemak the
# key in QWERTY's D place types "s", the one in S's place types "r".
LAYOUT_KEYS = (
    ('Colemak: the key that types s presses System Info', 's', 'KeyD', ['sysinfo']),
    ('Colemak: the key that types S with Shift held presses System Info', 'S', 'KeyD',
     ['sysinfo']),
    ('Colemak: the key in QWERTY\'s S place types r and presses nothing', 'r', 'KeyS', []),
)


def alt_key(browser, key, code):
    """A trusted Alt+key as a keyboard of another layout sends it, with Shift
    for a capital."""
    modifiers = 1 | (8 if key.isupper() else 0)
    for kind in ('keyDown', 'keyUp'):
        browser.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
            'type': kind, 'key': key, 'code': code, 'modifiers': modifiers,
            'windowsVirtualKeyCode': ord(key.upper()), 'nativeVirtualKeyCode': ord(key.upper())})


def layouts(checks, browser):
    for what, key, code, boxes in LAYOUT_KEYS:
        run(browser, {'fields': '', 'keys': 'F10 Right Enter'})
        checks.equal('%s: About is open' % what, browser.active_form(), 'frmAbout')
        alt_key(browser, key, code)
        wait_until(lambda: settled(browser), 'the page to settle after Alt+%s' % key)
        checks.equal('%s: the boxes' % what, browser.js('return keyboardBoxes'),
                     [page.box_texts(box) for box in boxes])


def main(folder):
    table = os.environ.get('QUOMIRA_KEYBOARD_TABLE')
    if not table or not os.path.exists(table):
        page.fail('the keyboard table is missing (QUOMIRA_KEYBOARD_TABLE=%r)' % table)
    checks = page.Checks()
    with engines.open_page(folder) as browser:
        for row in rows(table):
            got = run(browser, row)
            expected = {'form': row['form'], 'focus': row['focus'],
                        'boxes': [page.box_texts(box) for box in row['boxes'].split()],
                        'line': row['line'], 'walks': []}
            for column in ('walks', 'form', 'focus', 'boxes', 'line'):
                checks.equal('%s: row "%s": %s' % (FRONT_END, row['name'], column),
                             got[column], expected[column])
        # Only Chromium's DevTools send a trusted key whose letter and place
        # are another layout's pair; WebDriver's keys are QWERTY's.
        if engines.engine() == 'chromium':
            layouts(checks, browser)
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
