# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's forms from the keyboard and the mouse: the state at start, the
tab order, Enter in a field, the modal boxes, the menu bar, the About dialog
with System Info, and Exit with a new start."""

import sys

import page
from page import Keys, wait_until

TEXTS = page.texts()
FORM1 = TEXTS['forms']['Form1']
ABOUT = TEXTS['forms']['frmAbout']
LOADED = TEXTS['aboutLoaded']
SYSINFO = page.box_texts('sysinfo')


def shown(browser, name):
    return browser.js('var e = document.getElementById(arguments[0]);'
                      ' return !!e && !e.hidden && e.getClientRects().length > 0', name)


def text(browser, name):
    return browser.js('return document.getElementById(arguments[0]).textContent', name)


def at_start(browser, checks):
    checks.equal('document title', browser.driver.title, FORM1['caption'])
    checks.equal('title bar', text(browser, 'Form1-title'), FORM1['caption'])
    checks.equal('fields at start', [browser.value(f) for f in 'YRA'], ['', '', ''])
    checks.equal('output box at start', browser.line(), '')
    checks.equal('focus at start', browser.focused(), FORM1['tabOrder'][0])
    checks.equal('menu bar', browser.js(
        'return Array.prototype.map.call(document.querySelectorAll("[role=menubar] [role=menuitem]"),'
        ' function (e) { return [e.id, e.textContent]; })'),
        [[item['name'], item['caption']] for item in FORM1['menu']])
    # Every described control stands on the page, under its name, with its
    # caption.
    for control in FORM1['controls'] + ABOUT['controls']:
        element = browser.js('var e = document.getElementById(arguments[0]);'
                             ' return e && [e.textContent, e.getAttribute("for") || ""]',
                             control['name'])
        checks.true('the page has the control %s' % control['name'], element)
        if element and control['kind'] in ('label', 'commandButton'):
            checks.equal('caption of ' + control['name'], element[0], control['caption'])
        if element and control['kind'] == 'label':
            checks.equal('what %s names' % control['name'], element[1], control['captionFor'])
    checks.true('the About dialog does not exist at start', not shown(browser, 'frmAbout'))
    captions_fit(browser, checks, FORM1)


def captions_fit(browser, checks, form):
    """Every caption of the form, its labels' and buttons', is shown whole
    within its control: the forms' font was made smaller where needed."""
    for control in form['controls']:
        if control['kind'] not in ('label', 'commandButton'):
            continue
        width, height, box_width, box_height = browser.js(
            'var e = document.getElementById(arguments[0]), r = document.createRange();'
            ' r.selectNodeContents(e); var t = r.getBoundingClientRect();'
            ' return [t.width, t.height, e.clientWidth, e.clientHeight]', control['name'])
        checks.true('the caption of %s fits: %.1f x %.1f in %d x %d' % (
            control['name'], width, height, box_width, box_height),
            width <= box_width + 0.5 and height <= box_height + 0.5)


def tab_order(browser, checks):
    # In the described order; Tab from the last control moves on out of the
    # page, Shift+Tab from the first to the menu bar, which stands before it.
    order = FORM1['tabOrder']
    browser.element(order[0]).click()
    seen = [browser.focused()]
    for _ in order[1:]:
        browser.keys(Keys.TAB)
        seen.append(browser.focused())
    checks.equal('Tab order', seen, order)
    browser.keys(Keys.TAB)
    checks.equal('Tab from the last control', browser.focused(), '(outside)')
    browser.js('arguments[0].focus()', browser.element(order[-1]))
    seen = [browser.focused()]
    for _ in order[1:]:
        browser.chord(Keys.SHIFT, Keys.TAB)
        seen.append(browser.focused())
    checks.equal('Shift+Tab order', seen, list(reversed(order)))
    browser.chord(Keys.SHIFT, Keys.TAB)
    checks.equal('Shift+Tab from the first control', browser.focused(), FORM1['menu'][0]['name'])
    browser.keys(Keys.TAB)
    checks.equal('Tab from the menu bar', browser.focused(), order[0])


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
    checks.equal('Tab to the button', browser.tab_to('Command1'), '')
    browser.keys(Keys.ENTER)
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
    checks.equal('the first box', browser.open_boxes(), [page.box_texts('year')])
    # Escape closes a box as OK does, and the handler goes on.
    browser.keys(Keys.ESCAPE)
    wait_until(browser.idle, 'the press to end after Escape')
    checks.equal('fields after Escape', [browser.value(f) for f in 'YRA'], ['0', '0.1', '100'])
    checks.equal('focus back on the button', browser.focused(), 'Command1')


def menu_from_keyboard(browser, checks):
    items = [item['name'] for item in FORM1['menu']]
    browser.element('Y').click()
    browser.keys(Keys.F10)
    checks.equal('F10 goes to the menu bar', browser.focused(), items[0])
    browser.keys(Keys.ARROW_RIGHT)
    checks.equal('Right to the next item', browser.focused(), items[1])
    checks.equal('one item in the Tab order, the one last used', browser.js(
        'return Array.prototype.map.call(document.querySelectorAll("[role=menuitem]"),'
        ' function (e) { return e.tabIndex; })'), [0 if i == 1 else -1 for i in range(len(items))])
    browser.keys(Keys.END)
    checks.equal('End to the last item', browser.focused(), items[-1])
    browser.keys(Keys.HOME)
    checks.equal('Home to the first item', browser.focused(), items[0])
    browser.keys(Keys.ARROW_LEFT)
    checks.equal('Left goes round', browser.focused(), items[-1])
    browser.keys(Keys.ESCAPE)
    checks.equal('Escape back to the field', browser.focused(), 'Y')
    browser.keys(Keys.F10)
    browser.keys(Keys.F10)
    checks.equal('F10 again back to the field', browser.focused(), 'Y')


def about_dialog(browser, checks):
    browser.keys(Keys.F10, Keys.ARROW_RIGHT, Keys.ENTER)
    wait_until(lambda: shown(browser, 'frmAbout'), 'the About dialog to show')
    checks.equal('About caption', text(browser, 'frmAbout-title'), LOADED['frmAbout'])
    checks.equal('About title line', text(browser, 'lblTitle'), LOADED['lblTitle'])
    checks.equal('About version line', text(browser, 'lblVersion'), LOADED['lblVersion'])
    author = [c['caption'] for c in ABOUT['controls'] if c['name'] == 'lblDescription']
    checks.equal('About author', [text(browser, 'lblDescription')], author)
    captions_fit(browser, checks, ABOUT)
    # Read in the core's reading order: the texts Tab never reaches by their
    # place, then the buttons in tab order, so that the browser's Tab and the
    # form's agree.
    for form in (FORM1, ABOUT):
        checks.equal('%s read in its reading order' % form['name'], browser.js(
            'return Array.prototype.map.call(document.querySelectorAll('
            '"#" + arguments[0] + " .client .control"), function (e) { return e.id; })',
            form['name']), form['readingOrder'])
    checks.equal('About picture', browser.js(
        'var i = document.getElementById("Image1");'
        ' return [i.complete, i.naturalWidth, i.naturalHeight]'), [True, 182, 62])
    order = ABOUT['tabOrder']
    checks.equal('focus on the first button when the dialog opens', browser.focused(), order[0])
    browser.keys(Keys.TAB)
    checks.equal('Tab to the next button', browser.focused(), order[1])
    browser.keys(Keys.TAB)
    checks.equal('Tab goes round in the dialog', browser.focused(), order[0])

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
            # The access key moves the focus to its button, as a click does.
            browser.chord(Keys.ALT, 's')
        else:
            browser.element('cmdSysInfo').click()
        boxes = browser.acknowledge_boxes()
        checks.equal('System Info by %s' % how, [box[:2] for box in boxes], [SYSINFO])
        checks.true('the dialog stays after System Info by %s' % how, shown(browser, 'frmAbout'))
        checks.equal('focus back after System Info by %s' % how, browser.focused(), 'cmdSysInfo')

    # Escape, Enter and the title bar's close button each close it; it loads
    # anew when shown again.
    # Form1 gets its focus back, on the control that had it, however the
    # dialog closes.
    for how, close in (('Escape', lambda: browser.keys(Keys.ESCAPE)),
                       ('Enter', lambda: browser.keys(Keys.ENTER)),
                       ('a click on OK', lambda: browser.element('cmdOK').click()),
                       ('the title bar', lambda: browser.driver.find_element(
                           page.By.CSS_SELECTOR, '#frmAbout .close').click())):
        browser.element('R').click()
        browser.element('About').click()
        wait_until(lambda: shown(browser, 'frmAbout'), 'the dialog to show before ' + how)
        browser.js('document.getElementById("cmdOK").focus()')
        close()
        wait_until(lambda: not shown(browser, 'frmAbout'), 'the dialog to close by ' + how)
        checks.equal('Form1 has its focus back after closing by ' + how, browser.focused(), 'R')
        checks.equal('Form1 is active after closing by ' + how, browser.active_form(), 'Form1')
        browser.element('About').click()
        wait_until(lambda: shown(browser, 'frmAbout'), 'the dialog to show after ' + how)
        checks.equal('loaded anew after closing by ' + how, text(browser, 'lblVersion'),
                     LOADED['lblVersion'])
        checks.equal('caption set anew, not appended, after ' + how,
                     text(browser, 'frmAbout-title'), LOADED['frmAbout'])


def exit_and_start_again(browser, checks):
    checks.true('the About dialog is open before Exit', shown(browser, 'frmAbout'))
    browser.element('Exit').click()
    # The text comes first, with the focus; the forms go a frame later.
    wait_until(lambda: browser.js('return !!document.querySelector(".ended")'
                                  ' && !document.querySelector("section.form")'),
               'the page to say the program has ended and its forms to go')
    checks.equal('no form after Exit', browser.js(
        'return document.querySelectorAll("section.form").length'), 0)
    checks.equal('the page says so, in its heading, which takes no focus', browser.js(
        'var h = document.querySelector(".ended h1#ended-text");'
        ' return h && [h.textContent, h.hasAttribute("tabindex")]'), [TEXTS['appTitle'] + ' has ended.', False])
    checks.equal('the focus on Start again, which that text describes, so that both are read',
                 [browser.focused(), browser.js(
                     'return document.activeElement.getAttribute("aria-describedby")')],
                 ['Start again', 'ended-text'])
    browser.keys(Keys.ENTER)
    wait_until(lambda: browser.js('return document.documentElement.dataset.ready'
                                  ' && !document.querySelector(".ended")'),
               'the page to start again')
    checks.equal('started again: empty fields', [browser.value(f) for f in 'YRA'], ['', '', ''])
    checks.equal('started again: focus on the first control', browser.focused(),
                 FORM1['tabOrder'][0])


def main(folder):
    checks = page.Checks()
    with page.Page(folder) as browser:
        for step in (at_start, tab_order, enter_and_escape_press_nothing, boxes_are_modal,
                     menu_from_keyboard, about_dialog, exit_and_start_again):
            step(browser, checks)
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
