# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The output box's menu from the keyboard, in the engine that QUOMIRA_BROWSER
names: the Menu key and Shift+F10 on the focused box open the page's menu
alone (every contextmenu event the engine sends on the way is the page's,
its default prevented, so the engine's own menu never comes over it), in
the form's region, on no caption, in the wide layout and the narrow one;
Escape closes it and gives the focus back to the box."""

import sys

import engines
import page
from page import Keys, wait_until

# Every contextmenu event, recorded once the page's own listeners have run.
RECORD = r'''
window.contextMenus = [];
window.addEventListener('contextmenu', function (event) {
  contextMenus.push([event.target.id || event.target.textContent, event.defaultPrevented]);
});
'''

MENU = r'''
var menu = document.querySelector('.contextmenu');
if (!menu)
  return null;
var box = menu.getBoundingClientRect();
var covered = Array.prototype.filter.call(document.querySelectorAll('label.control'),
  function (label) {
    var r = label.getBoundingClientRect();
    return r.width && box.left < r.right && r.left < box.right && box.top < r.bottom
      && r.top < box.bottom;
  }).map(function (label) { return label.id; });
var form = menu.closest('section.form');
return { items: Array.prototype.map.call(menu.querySelectorAll('[role=menuitem]'),
                                         function (e) { return e.textContent; }),
         form: form ? form.id : null, covered: covered };
'''


def main(folder):
    checks = page.Checks()
    for layout, width in (('wide', 800), ('narrow', 360)):
        # Firefox shown, so that X can send it the Menu key.
        shown = {'shown': 'own'} if engines.engine() == 'firefox' else {}
        with engines.open_page(folder, width=width, height=700, **shown) as browser:
            browser.type_field('Y', '6')
            browser.type_field('R', '0.1')
            browser.type_field('A', '100')
            browser.element('Command1').click()
            browser.acknowledge_boxes()
            browser.js(RECORD)
            ways = [('Shift+F10', lambda: browser.chord(Keys.SHIFT, Keys.F10))]
            # WebDriver names no Menu key: it comes from X where the page can
            # be given it.
            if hasattr(browser, 'menu_key'):
                ways.append(('the Menu key', browser.menu_key))
            for how, press in ways:
                what = '%s layout, %s' % (layout, how)
                browser.js('document.getElementById("Picture1").focus()')
                browser.js('contextMenus = []')
                press()
                menu = wait_until(lambda: browser.js(MENU), what + ': the page\'s menu')
                checks.equal(what + ': the menu', menu['items'], ['Copy'])
                checks.equal(what + ': in the form\'s region', menu['form'], 'Form1')
                checks.equal(what + ': the captions it covers', menu['covered'], [])
                checks.equal(what + ': the focus in the menu', browser.focused(), 'Copy')
                checks.equal(what + ': contextmenu events left to the engine',
                             [event for event in browser.js('return contextMenus')
                              if not event[1]], [])
                browser.keys(Keys.ESCAPE)
                checks.equal(what + ': Escape closes the menu', browser.js(MENU), None)
                checks.equal(what + ': the focus back on the box', browser.focused(), 'Picture1')
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
