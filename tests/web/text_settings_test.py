# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page at the text settings and sizes its users have. In each row no
caption, field, line, button or title shows its text cut, the main form,
About and a message box alike; the default font size scales the whole form;
at 320 CSS pixels nothing needs scrolling sideways; with a touch screen
every target is 24 pixels each way at least; in the dark scheme and in
forced colours each control shows where the focus is. Writes screenshots of
each row to OUT_DIR (text-settings-ROW.png). One browser for each set of
its profile's settings, in which each row loads the page afresh."""

import io
import os
import sys

import page
from page import Keys, wait_until

try:
    from PIL import Image, ImageChops
except ImportError:
    page.fail('PIL is missing: install the Debian package python3-pil')

# WCAG 1.4.12's text spacing, as a user style sheet or a bookmarklet sets it
# after the page has loaded.
SPACING = ('* { line-height: 1.5 !important; letter-spacing: 0.12em !important;'
           ' word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }')

CUT = '''
var cut = [];
document.querySelectorAll('label, button, output, input, h1, h2, p').forEach(function (e) {
  // A text for screen readers alone is drawn nowhere.
  if (!e.getClientRects().length || getComputedStyle(e).visibility === 'hidden'
      || e.closest('.visually-hidden'))
    return;
  if (e.tagName === 'INPUT') {
    // A field's own text scrolls; what must fit is a line of its font.
    var line = parseFloat(getComputedStyle(e).lineHeight) || 0;
    if (e.clientHeight + 1 < line)
      cut.push(e.id + ': a line of ' + line + ' px in ' + e.clientHeight + ' px');
    return;
  }
  if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
    cut.push((e.id || e.textContent) + ': ' + e.scrollWidth + 'x' + e.scrollHeight
             + ' px of text in ' + e.clientWidth + 'x' + e.clientHeight);
});
return cut;
'''

TARGETS = '''
return Array.prototype.filter.call(document.querySelectorAll(
    'button, input, [role=menuitem], [tabindex]'), function (e) {
  return e.getClientRects().length;
}).map(function (e) {
  var r = e.getBoundingClientRect();
  return [e.id || e.textContent, Math.round(r.width * 10) / 10, Math.round(r.height * 10) / 10];
});
'''


def options_with(prefs):
    """page.Page's browser with these settings of its profile."""
    make = page.webdriver.ChromeOptions

    def options():
        made = make()
        made.add_experimental_option('prefs', {'webkit': {'webprefs': prefs}})
        return made
    return options


def open_browser(folder, prefs=None):
    saved = page.webdriver.ChromeOptions
    page.webdriver.ChromeOptions = options_with(prefs or {})
    try:
        return page.Page(folder, width=1600, height=1000)
    finally:
        page.webdriver.ChromeOptions = saved


def screenshot(browser):
    return Image.open(io.BytesIO(browser.driver.get_screenshot_as_png())).convert('RGB')


def show_about(browser):
    browser.element('About').click()
    wait_until(lambda: browser.js('var f = document.getElementById("frmAbout");'
                                  ' return f && !f.closest("[hidden]")'), 'About to show')
    wait_until(lambda: browser.js('return document.getElementById("Image1").complete'),
               'the About picture to load')


def press(browser):
    browser.type_field('Y', '6')
    browser.type_field('R', '0.1')
    browser.type_field('A', '100')
    browser.element('Command1').click()
    browser.acknowledge_boxes()


def form_width(browser):
    return browser.js('return document.querySelector("#Form1 .client")'
                      '.getBoundingClientRect().width')


def nothing_cut(checks, browser, what, out):
    """The main form after a press, then About, then its message box."""
    press(browser)
    checks.equal('%s, main form: texts cut' % what, browser.js(CUT), [])
    show_about(browser)
    checks.equal('%s, About: texts cut' % what, browser.js(CUT), [])
    browser.element('cmdSysInfo').click()
    wait_until(browser.open_boxes, 'the System Info box')
    checks.equal('%s, a message box: texts cut' % what, browser.js(CUT), [])
    width = browser.js('return [document.documentElement.scrollWidth, innerWidth]')
    screenshot(browser).save(os.path.join(out, 'text-settings-%s.png' % what.replace(' ', '-')))
    browser.acknowledge_boxes()
    return width


def focus_shown(checks, browser, what):
    """Each control, focused, looks different from itself unfocused."""
    names = browser.js('return Array.prototype.filter.call(document.querySelectorAll('
                       '"#Form1 button, #Form1 input, #Form1 [tabindex], #frmAbout button"),'
                       ' function (e) { return e.getClientRects().length && e.id; })'
                       '.map(function (e) { return e.id; })')
    checks.true('%s: controls to focus' % what, len(names) >= 8)
    # A key first, so that a focus given by a script is drawn as by a key.
    browser.keys(Keys.SHIFT)
    for name in names:
        browser.js('document.activeElement.blur()')
        box = browser.js('var r = document.getElementById(arguments[0]).getBoundingClientRect();'
                         ' return [r.left - 4, r.top - 4, r.right + 4, r.bottom + 4]'
                         '.map(Math.round)', name)
        before = screenshot(browser).crop(box)
        browser.js('document.getElementById(arguments[0]).focus()', name)
        after = screenshot(browser).crop(box)
        changed = sum(1 for p in ImageChops.difference(before, after).getdata() if max(p) > 48)
        perimeter = 2 * (box[2] - box[0] + box[3] - box[1])
        checks.true('%s: the focus on %s changes %d pixels, fewer than its perimeter %d'
                    % (what, name, changed, perimeter), changed >= perimeter)
    # The output box's menu: its Copy item is focused as it opens.
    browser.element('Picture1').click()
    browser.chord(Keys.SHIFT, Keys.F10)
    outline = wait_until(lambda: browser.js(
        'var e = document.activeElement; return e && e.closest(".contextmenu") &&'
        ' [getComputedStyle(e).outlineStyle, parseFloat(getComputedStyle(e).outlineWidth)]'),
        'the Copy item to have the focus')
    checks.true('%s: the focused Copy item has an outline (%r)' % (what, outline),
                outline[0] not in ('none', 'hidden') and outline[1] >= 1)
    browser.keys(Keys.ESCAPE)


def browsers(folder):
    """open(prefs): the page loaded afresh in a browser of those settings of
    its profile, at none of the emulations a row before it set; one browser
    for each set of settings, all closed by close()."""
    opened = {}

    def open_page(prefs=None):
        key = tuple(sorted((prefs or {}).items()))
        browser = opened.get(key)
        if browser is None:
            browser = opened[key] = open_browser(folder, prefs)
            return browser
        for command, arguments in (('Emulation.clearDeviceMetricsOverride', {}),
                                   ('Emulation.setEmulatedMedia', {'features': []}),
                                   ('Emulation.setTouchEmulationEnabled', {'enabled': False})):
            browser.driver.execute_cdp_cmd(command, arguments)
        browser.load()
        return browser

    def close():
        for browser in opened.values():
            browser.close()
    return open_page, close


def rows(checks, open_page, out):
    browser = open_page()
    nothing_cut(checks, browser, 'default', out)
    normal_width = form_width(browser)
    browser = open_page({'default_font_size': 24})
    checks.true('a default font of 24 px scales the form by 1.5: %.1f px against %.1f px'
                % (form_width(browser), normal_width),
                abs(form_width(browser) / normal_width - 1.5) < 0.02)
    nothing_cut(checks, browser, 'default font 24 px', out)
    browser = open_page({'minimum_font_size': 18})
    nothing_cut(checks, browser, 'minimum font 18 px', out)
    browser = open_page()
    browser.js('var s = new CSSStyleSheet(); s.replaceSync(arguments[0]);'
               ' document.adoptedStyleSheets = [s];', SPACING)
    nothing_cut(checks, browser, 'text spacing', out)

    for what, prefs, spacing in (('320 px', {}, False),
                                 ('320 px, minimum font 18 px, text spacing',
                                  {'minimum_font_size': 18}, True)):
        browser = open_page(prefs)
        browser.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 320, 'height': 640, 'deviceScaleFactor': 1, 'mobile': False})
        if spacing:
            browser.js('var s = new CSSStyleSheet(); s.replaceSync(arguments[0]);'
                       ' document.adoptedStyleSheets = [s];', SPACING)
        scroll, width = nothing_cut(checks, browser, what, out)
        checks.true('%s: the page is %d px wide in a window of %d' % (what, scroll, width),
                    scroll <= width)

    # About at the largest text a user may set in a desktop's window: inside
    # the window, nothing to scroll sideways, its focused OK in view.
    browser = open_page({'minimum_font_size': 24})
    what = '1280 px, minimum font 24 px, text spacing'
    browser.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': 1280, 'height': 800, 'deviceScaleFactor': 1, 'mobile': False})
    browser.js('var s = new CSSStyleSheet(); s.replaceSync(arguments[0]);'
               ' document.adoptedStyleSheets = [s];', SPACING)
    browser.js('document.getElementById("About").click()')
    wait_until(lambda: browser.focused() == 'cmdOK', 'About\'s OK to have the focus')
    about, focus, scroll, room = browser.js(
        'function at(e) { var r = e.getBoundingClientRect();'
        ' return [r.left, r.top, r.right, r.bottom].map(Math.round); }'
        ' return [at(document.getElementById("frmAbout")), at(document.activeElement),'
        ' document.documentElement.scrollWidth, [innerWidth, innerHeight]]')
    checks.true('%s: About at %r, not inside the window %r' % (what, about, room),
                about[0] >= 0 and about[2] <= room[0])
    checks.true('%s: the page is %d px wide in a window of %d' % (what, scroll, room[0]),
                scroll <= room[0])
    checks.true('%s: the focused OK at %r, out of the window %r' % (what, focus, room),
                focus[0] >= 0 and focus[1] >= 0 and focus[2] <= room[0]
                and focus[3] <= room[1])
    checks.equal('%s: texts cut' % what, browser.js(CUT), [])

    browser = open_page()
    browser.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                   {'enabled': True, 'maxTouchPoints': 1})
    checks.true('a touch screen is a coarse pointer',
                browser.js('return matchMedia("(pointer: coarse)").matches'))
    for name, width, height in browser.js(TARGETS):
        checks.true('touch: %s is %.1f x %.1f px, under 24' % (name, width, height),
                    width >= 24 and height >= 24)
    show_about(browser)
    for name, width, height in browser.js(TARGETS):
        checks.true('touch, About: %s is %.1f x %.1f px, under 24' % (name, width, height),
                    width >= 24 and height >= 24)

    for what, features in (('dark', [{'name': 'prefers-color-scheme', 'value': 'dark'}]),
                           ('forced colours', [{'name': 'forced-colors', 'value': 'active'}])):
        browser = open_page()
        browser.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': features})
        nothing_cut(checks, browser, what, out)
        focus_shown(checks, browser, what)


def main(folder, out):
    checks = page.Checks()
    os.makedirs(out, exist_ok=True)
    open_page, close = browsers(folder)
    try:
        rows(checks, open_page, out)
    finally:
        close()
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
