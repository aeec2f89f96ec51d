# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tab leaves the page after the last control of the form's tab order, also
where that order ends on another control than the order on the screen: the
main form with its output box, second on the screen, moved to the end of its
tab order (tests/web/crossed_form.h), Tab pressed with real keys.

Arguments: the page's folder, the next release's, the folder of the program
whose form fails to be built, the folder of the program with crossed orders."""

import os
import sys
import urllib.parse

import page
from page import Keys

FORM1 = page.texts()['forms']['Form1']


def main(folder, crossed):
    checks = page.Checks()
    # The crossed form's tab order: Form1's, the output box moved last.
    order = [name for name in FORM1['tabOrder'] if name != 'Picture1'] + ['Picture1']
    url = 'file://' + urllib.parse.quote(os.path.join(os.path.abspath(crossed), 'index.html'))
    with page.Page(crossed, url=url) as browser:
        checks.equal('the focus at start', browser.focused(), order[0])
        seen = [browser.focused()]
        for _ in order[1:]:
            browser.keys(Keys.TAB)
            seen.append(browser.focused())
        checks.equal('Tab order', seen, order)
        browser.keys(Keys.TAB)
        checks.equal('Tab from the last control of the tab order', browser.focused(),
                     '(outside)')
        browser.js('arguments[0].focus()', browser.element(order[-1]))
        seen = [browser.focused()]
        for _ in order[1:]:
            browser.chord(Keys.SHIFT, Keys.TAB)
            seen.append(browser.focused())
        checks.equal('Shift+Tab order', seen, list(reversed(order)))
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[4])
