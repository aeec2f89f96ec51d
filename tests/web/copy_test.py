# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Copy on the focused output box: Ctrl+C, and Copy in its context menu
opened by the mouse, by Shift+F10 and by the Menu key. The line is read back
from the browser's clipboard. A line too wide for the box is shown smaller,
or, where the user's minimum font size keeps it from shrinking, visibly cut;
screen readers and Copy still get the whole line."""

import sys

import page
from page import Keys, ActionChains, wait_until

READ = '''var done = arguments[arguments.length - 1];
navigator.clipboard.readText().then(done, function (e) { done('unreadable: ' + e); });'''
CLEAR = '''var done = arguments[arguments.length - 1];
navigator.clipboard.writeText('(nothing copied)').then(function () { done(true); },
  function (e) { done('unwritable: ' + e); });'''


def menu_items(browser):
    return browser.js('return Array.prototype.map.call('
                      'document.querySelectorAll(".contextmenu [role=menuitem]"),'
                      ' function (e) { return e.textContent; })')


def main(folder):
    checks = page.Checks()
    # One browser for each minimum font size; the page loaded afresh for
    # each part.
    with page.Page(folder) as browser:
        grant_clipboard(browser)
        presses = (('Ctrl+C', '1', '$110', lambda: browser.chord(Keys.CONTROL, 'c')),
                   ('Copy from the right click menu', '2', '$121',
                    lambda: ActionChains(browser.driver).context_click(
                        browser.element('Picture1')).perform()),
                   ('Copy from Shift+F10', '3', '$133.1',
                    lambda: browser.chord(Keys.SHIFT, Keys.F10)),
                   ('Copy from the Menu key', '4', '$146.41',
                    lambda: browser.js('document.activeElement.dispatchEvent(new KeyboardEvent('
                                       '"keydown", {key: "ContextMenu", bubbles: true}))')))
        browser.type_field('R', '0.1')
        browser.type_field('A', '100')
        for how, years, line, copy in presses:
            checks.equal(how + ': clipboard cleared',
                         browser.driver.execute_async_script(CLEAR), True)
            browser.type_field('Y', years)
            browser.element('Command1').click()
            browser.acknowledge_boxes()
            browser.chord(Keys.SHIFT, Keys.TAB)
            checks.equal(how + ': focus on the output box', browser.focused(), 'Picture1')
            copy()
            if how != 'Ctrl+C':
                wait_until(lambda: menu_items(browser), how + ': the context menu')
                checks.equal(how + ': the menu', menu_items(browser), ['Copy'])
                checks.equal(how + ': focus in the menu', browser.focused(), 'Copy')
                browser.keys(Keys.ENTER)
                checks.equal(how + ': the menu closes', menu_items(browser), [])
                checks.equal(how + ': focus back on the box', browser.focused(), 'Picture1')
            checks.equal(how + ': clipboard', browser.driver.execute_async_script(READ), line)
            checks.equal(how + ': focus stays on the box', browser.focused(), 'Picture1')
        # Escape leaves the menu without copying.
        browser.driver.execute_async_script(CLEAR)
        browser.chord(Keys.SHIFT, Keys.F10)
        wait_until(lambda: menu_items(browser), 'the context menu for Escape')
        browser.keys(Keys.ESCAPE)
        checks.equal('Escape closes the menu', menu_items(browser), [])
        checks.equal('Escape copies nothing', browser.driver.execute_async_script(READ),
                     '(nothing copied)')
        browser.load()
        long_line(browser, checks, 'at the default font', cut=False)
        refused(browser, folder, checks)
    with page.Page(folder, minimum_font_size=18) as browser:
        grant_clipboard(browser)
        long_line(browser, checks, 'at a minimum font size of 18 px', cut=True)
    checks.done()


def grant_clipboard(browser):
    browser.driver.execute_cdp_cmd('Browser.grantPermissions', {
        'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})


SHOWN = """var e = document.getElementById('Picture1'), s = getComputedStyle(e);
return [e.textContent, e.classList.contains('cut'), s.textOverflow,
        e.scrollWidth > e.clientWidth, parseFloat(s.fontSize)];"""


def long_line(browser, checks, how, cut):
    """The line of six years at 0.1 on 1e300, too wide for the box at the
    box's own font size: shown smaller, or cut where the browser's minimum
    font size keeps it from shrinking."""
    line = '$1.7715610000000002e+300'
    start = browser.js('return parseFloat(getComputedStyle('
                       'document.getElementById("Picture1")).fontSize)')
    browser.type_field('Y', '6')
    browser.type_field('R', '0.1')
    browser.type_field('A', '1e300')
    browser.element('Command1').click()
    browser.acknowledge_boxes()
    text, marked, overflow, wider, size = browser.js(SHOWN)
    checks.equal(how + ': the box holds the whole line', text, line)
    checks.equal(how + ': the line is marked as cut', marked, cut)
    checks.equal(how + ': the cut is shown with an ellipsis', overflow,
                 'ellipsis' if cut else 'clip')
    if not cut:
        checks.true(how + ': the line fits the box', not wider)
        checks.true(how + ': the line is shown smaller (%s px, from %s px)' % (size, start),
                    size < start)
    browser.chord(Keys.SHIFT, Keys.TAB)
    browser.chord(Keys.CONTROL, 'c')
    checks.equal(how + ': Copy copies the whole line',
                 browser.driver.execute_async_script(READ), line)


REFUSAL = """var n = document.querySelector('.copy-refused');
if (!n) return null;
var r = n.getBoundingClientRect(), b = document.getElementById('Picture1').getBoundingClientRect();
return [n.getAttribute('role'), n.textContent, Math.abs(r.top - b.bottom) < 2 && r.left < b.right
        && r.right > b.left];"""


# The asynchronous clipboard's answers, watched: window.writeRefused is set
# once a write has been refused.
WATCH_WRITES = """var write = navigator.clipboard.writeText.bind(navigator.clipboard);
navigator.clipboard.writeText = function (text) {
  var written = write(text);
  written.catch(function () { window.writeRefused = true; });
  return written;
};"""


def refused(browser, folder, checks):
    """The asynchronous clipboard's write denied: the old call copies; where
    the browser refuses that too (the page's document.execCommand made to
    answer false, as a browser that keeps it from the page does), the page
    says so in words just below the box, and the words go when the focus
    leaves it. The clipboard is read once the copy has been tried: a page
    that may read it may write it too. The page from a static host, as
    the permissions are an origin's, loaded afresh for each case."""
    with page.static_server(folder) as base:
        origin = base.split('/quomira/')[0]
        browser.url = base + 'index.html'

        def permit(name, setting):
            browser.driver.execute_cdp_cmd('Browser.setPermission', {
                'permission': {'name': name}, 'setting': setting, 'origin': origin})
        for how, old_call, copied in (('the old call copies', True, True),
                                      ('the old call refused as well', False, False)):
            browser.load()
            permit('clipboard-read', 'granted')
            browser.driver.execute_async_script(CLEAR)
            permit('clipboard-read', 'denied')
            permit('clipboard-write', 'denied')
            checks.equal(how + ': the write is denied', browser.driver.execute_async_script(
                'var done = arguments[0]; navigator.clipboard.writeText("x").then('
                'function () { done("written"); }, function () { done("denied"); })'), 'denied')
            browser.js(WATCH_WRITES)
            if not old_call:
                browser.js('document.execCommand = function () { return false; }')
            browser.type_field('Y', '1')
            browser.type_field('R', '0.1')
            browser.type_field('A', '100')
            browser.element('Command1').click()
            browser.acknowledge_boxes()
            browser.chord(Keys.SHIFT, Keys.TAB)
            browser.chord(Keys.CONTROL, 'c')
            wait_until(lambda: browser.js('return !!window.writeRefused'),
                       how + ': the write refused')
            said = browser.js(REFUSAL)
            if copied:
                checks.equal(how + ': nothing said', said, None)
            else:
                checks.equal(how + ': said as an alert, in words, just below the box', said,
                             ['alert', 'Not copied: the browser refused the clipboard.', True])
                browser.keys(Keys.TAB)
                checks.equal(how + ': the words go with the focus', browser.js(REFUSAL), None)
            permit('clipboard-read', 'granted')
            checks.equal(how + ': the clipboard', browser.driver.execute_async_script(READ),
                         '$110' if copied else '(nothing copied)')


if __name__ == '__main__':
    main(sys.argv[1])
