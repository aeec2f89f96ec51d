# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's forms from the keyboard and the mouse: the state at start, the
tab order, Enter in a field, the modal boxes, the menu bar, the About dialog
with System Info, and Exit with a new start."""

import sys

import page
from page import Keys, wait_until

SYSINFO = ['Quomira100', 'System Information Is Unavailable At This Time']


def shown(browser, name):
    return browser.js('var e = document.getElementById(arguments[0]);'
                      ' return !!e && !e.hidden && e.getClientRects().length > 0', name)


def text(browser, name):
    return browser.js('return document.getElementById(arguments[0]).textContent', name)


def at_start(browser, checks):
    checks.equal('document title', browser.driver.title, 'Quomira 1.00')
    checks.equal('title bar', text(browser, 'Form1-title'), 'Quomira 1.00')
    checks.equal('fields at start', [browser.value(f) for f in 'YRA'], ['', '', ''])
    checks.equal('output box at start', browser.line(), '')
    checks.equal('focus at start', browser.focused(), 'Y')
    checks.equal('menu bar', browser.js(
        'return Array.prototype.map.call(document.querySelectorAll("[role=menubar] [role=menuitem]"),'
        ' function (e) { return e.textContent; })'), ['Exit', 'About'])
    checks.true('the About dialog does not exist at start', not shown(browser, 'frmAbout'))


def tab_order(browser, checks):
    order = ['Y', 'R', 'A', 'Picture1', 'Command1', 'Y']
    browser.element('Y').click()
    seen = [browser.focused()]
    for _ in order[1:]:
        browser.keys(Keys.TAB)
        seen.append(browser.focused())
    checks.equal('Tab order', seen, order)
    seen = [browser.focused()]
    for _ in order[1:]:
        browser.chord(Keys.SHIFT, Keys.TAB)
        seen.append(browser.focused())
    checks.equal('Shift+Tab order', seen, list(reversed(order)))


def enter_and_escape_press_nothing(browser, checks):
    browser.type_field('Y', '1')
    browser.type_field('R', '0.1')
    browser.type_field('A', '100')
    for field in 'YRA':
        for key, name in ((Keys.ENTER, 'Enter'), (Keys.ESCAPE, 'Escape')):
            browser.element(field).click()
            browser.keys(key)
            checks.equal('%s in %s: no box' % (name, field), browser.acknowledge_boxes(), [])
            checks.equal('%s in %s: no line' % (name, field), browser.line(), '')
            checks.equal('%s in %s: the field keeps its text' % (name, field),
                         [browser.value(f) for f in 'YRA'], ['1', '0.1', '100'])
    browser.element('Command1').click()
    browser.acknowledge_boxes()
    checks.equal('the button itself presses', browser.line(), '$110')
    # Enter on the focused button presses it, as a click does.
    browser.type_field('Y', '2')
    browser.keys(Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB, Keys.ENTER)
    browser.acknowledge_boxes()
    checks.equal('Enter on the button presses', browser.line(), '$121')


def boxes_are_modal(browser, checks):
    browser.type_field('Y', '')
    browser.element('Command1').click()
    wait_until(browser.open_boxes, 'the amount box to open')
    # Nothing under the box takes the mouse while it is open.
    under = browser.js('var r = document.getElementById("About").getBoundingClientRect();'
                       ' var e = document.elementFromPoint(r.left + 3, r.top + 3);'
                       ' return e && e.id')
    checks.true('the menu takes no click while a box is open (%r is hit)' % under,
                under != 'About')
    checks.equal('the output box is cleared before the box', browser.line(), '')
    checks.equal('the first box', browser.open_boxes(), [['Error: Enter year', 'Enter year (1-100)']])
    # Escape closes a box as OK does, and the handler goes on.
    browser.keys(Keys.ESCAPE)
    wait_until(browser.idle, 'the press to end after Escape')
    checks.equal('fields after Escape', [browser.value(f) for f in 'YRA'], ['0', '0.1', '100'])
    checks.equal('focus back on the button', browser.focused(), 'Command1')


def menu_from_keyboard(browser, checks):
    browser.element('Y').click()
    browser.keys(Keys.F10)
    checks.equal('F10 goes to the menu bar', browser.focused(), 'Exit')
    browser.keys(Keys.ARROW_RIGHT)
    checks.equal('Right to About', browser.focused(), 'About')
    browser.keys(Keys.ESCAPE)
    checks.equal('Escape back to the field', browser.focused(), 'Y')


def about_dialog(browser, checks):
    browser.keys(Keys.F10, Keys.ARROW_RIGHT, Keys.ENTER)
    wait_until(lambda: shown(browser, 'frmAbout'), 'the About dialog to show')
    checks.equal('About caption', text(browser, 'frmAbout-title'), 'About Quomira100')
    checks.equal('About title line', text(browser, 'lblTitle'), 'Quomira100')
    checks.equal('About version line', text(browser, 'lblVersion'), 'Version 1.0.0')
    checks.equal('About author', text(browser, 'lblDescription'),
                 'Author: the Quomira100 developers')
    checks.equal('About picture', browser.js(
        'var i = document.getElementById("Image1");'
        ' return [i.complete, i.naturalWidth, i.naturalHeight]'), [True, 182, 62])
    checks.equal('focus on OK when the dialog opens', browser.focused(), 'cmdOK')
    browser.keys(Keys.TAB)
    checks.equal('Tab to System Info', browser.focused(), 'cmdSysInfo')
    browser.keys(Keys.TAB)
    checks.equal('Tab back to OK', browser.focused(), 'cmdOK')

    # About again shows the one dialog, not loaded again.
    browser.js('document.getElementById("lblVersion").textContent = "kept"')
    browser.element('About').click()
    checks.equal('one About dialog', browser.js(
        'return document.querySelectorAll("#frmAbout").length'), 1)
    checks.equal('About again does not load again', text(browser, 'lblVersion'), 'kept')

    # The main form takes input while the dialog is open.
    browser.type_field('Y', '1')
    browser.element('Command1').click()
    browser.acknowledge_boxes()
    checks.equal('a press with the About dialog open', browser.line(), '$110')

    # Alt+S and a click on System Info: the box, then the dialog stays.
    for how in ('Alt+S', 'click'):
        if how == 'Alt+S':
            browser.js('document.getElementById("cmdOK").focus()')
            browser.chord(Keys.ALT, 's')
            back = 'cmdOK'
        else:
            browser.element('cmdSysInfo').click()
            back = 'cmdSysInfo'
        boxes = browser.acknowledge_boxes()
        checks.equal('System Info by %s' % how, [box[:2] for box in boxes], [SYSINFO])
        checks.true('the dialog stays after System Info by %s' % how, shown(browser, 'frmAbout'))
        checks.equal('focus back after System Info by %s' % how, browser.focused(), back)

    # Escape, Enter and the title bar's close button each close it; it loads
    # anew when shown again.
    for how, close in (('Escape', lambda: browser.keys(Keys.ESCAPE)),
                       ('Enter', lambda: browser.keys(Keys.ENTER)),
                       ('the title bar', lambda: browser.driver.find_element(
                           page.By.CSS_SELECTOR, '#frmAbout .close').click())):
        browser.js('document.getElementById("cmdOK").focus()')
        close()
        wait_until(lambda: not shown(browser, 'frmAbout'), 'the dialog to close by ' + how)
        browser.element('About').click()
        wait_until(lambda: shown(browser, 'frmAbout'), 'the dialog to show after ' + how)
        checks.equal('loaded anew after closing by ' + how, text(browser, 'lblVersion'),
                     'Version 1.0.0')
        checks.equal('caption set anew, not appended, after ' + how,
                     text(browser, 'frmAbout-title'), 'About Quomira100')


def exit_and_start_again(browser, checks):
    checks.true('the About dialog is open before Exit', shown(browser, 'frmAbout'))
    browser.element('Exit').click()
    wait_until(lambda: browser.js('return !!document.querySelector(".ended")'),
               'the page to say the program has ended')
    checks.equal('no form after Exit', browser.js(
        'return document.querySelectorAll("section.form").length'), 0)
    checks.equal('the page says so', browser.js(
        'return document.querySelector(".ended p").textContent'), 'Quomira100 has ended.')
    checks.equal('focus on Start again', browser.focused(), 'Start again')
    browser.keys(Keys.ENTER)
    wait_until(lambda: browser.js('return document.documentElement.dataset.ready'
                                  ' && !document.querySelector(".ended")'),
               'the page to start again')
    checks.equal('started again: empty fields', [browser.value(f) for f in 'YRA'], ['', '', ''])
    checks.equal('started again: focus in Y', browser.focused(), 'Y')


def main(folder):
    checks = page.Checks()
    with page.Page(folder) as browser:
        for step in (at_start, tab_order, enter_and_escape_press_nothing, boxes_are_modal,
                     menu_from_keyboard, about_dialog, exit_and_start_again):
            step(browser, checks)
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
