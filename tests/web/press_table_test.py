# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window-press table typed into the page with real keys and pressed from
the keyboard, in the engine that QUOMIRA_BROWSER names: the line, the boxes
(title, prompt, order) and the repaired fields, against the native quomira on
the same texts."""

import sys

import engines
import page
from page import Keys

AMOUNT = page.box_texts('amount')
YEAR = page.box_texts('year')
RATE = page.box_texts('rate')
OVERFLOW = page.box_texts('overflow')
APP_TITLE = page.texts()['appTitle']

# name, years, rate, amount, line, boxes, fields after the press
ROWS = [
    ('year 1 is exactly 110', '1', '0.1', '100', '$110', [], ['1', '0.1', '100']),
    ('year 6 sums products', '6', '0.1', '100', '$177.15609999999998', [], ['6', '0.1', '100']),
    ('year 7 from the chain', '7', '0.1', '100', '$194.87170999999998', [], ['7', '0.1', '100']),
    ('year 100', '100', '0.05', '1000', '$131501.25784630346', [], ['100', '0.05', '1000']),
    ('year with a leading zero prints nothing', '05', '0.1', '100', '', [], ['05', '0.1', '100']),
    ('all fields empty: three warnings, three zeros', '', '', '', '', [AMOUNT, YEAR, RATE],
     ['0', '0', '0']),
    ('amount of letters: warned, then 0', '1', '0.1', 'lots', '$0', [AMOUNT], ['1', '0.1', '0']),
    ('year of letters: set to 0, then warned', 'x', '0.1', '100', '', [YEAR], ['0', '0.1', '100']),
    ('year and rate out of range: both warned, in order', '101', '3', '100', '', [YEAR, RATE],
     ['101', '3', '100']),
    ('overflow: the line before it stays, the error is reported', '7', '2', '1e300',
     '$2.1870000000000003e+303', [OVERFLOW], ['7', '2', '1e300']),
    ('overflow before the year: no line', '20', '2', '1e300', '', [OVERFLOW], ['20', '2', '1e300']),
]


# What the page shows while each box is open: the box, the fields Y, R, A and
# the output box. The amount is warned about before it is set to "0", the year
# and rate after both are; a line printed before a run-time error stays.
ORDER_ROWS = [
    ('all fields empty', '', '', '', [(AMOUNT, ['', '', ''], ''), (YEAR, ['0', '0', '0'], ''),
                                      (RATE, ['0', '0', '0'], '')]),
    ('amount of letters', '1', '0.1', 'lots', [(AMOUNT, ['1', '0.1', 'lots'], '')]),
    ('overflow after the line', '7', '2', '1e300',
     [(OVERFLOW, ['7', '2', '1e300'], '$2.1870000000000003e+303')]),
]


def main(folder):
    quomira = page.native_quomira()
    checks = page.Checks()
    with engines.open_page(folder) as browser:
        for name, years, rate, amount, line, boxes, fields in ROWS:
            browser.type_field('Y', years)
            browser.type_field('R', rate)
            browser.type_field('A', amount)
            # From the amount field on to the button, as the tab order goes.
            checks.equal(name + ': Tab to the button', browser.tab_to('Command1'), '')
            browser.keys(Keys.SPACE)
            seen = browser.acknowledge_boxes()
            native_line, native_boxes = page.native_press(quomira, years, rate, amount)
            checks.equal(name + ': line', browser.line(), line)
            checks.equal(name + ': line against quomira', browser.line(), native_line)
            checks.equal(name + ': boxes', [box[:2] for box in seen], boxes)
            checks.equal(name + ': boxes against quomira',
                         [page.as_cli_box(*box[:2]) for box in seen], native_boxes)
            for box in seen:
                checks.equal(name + ': buttons in the box %r' % box[0], box[3], 1)
                # The output box is cleared before any check warns.
                if box[0] != APP_TITLE:
                    checks.equal(name + ': output box while %r is open' % box[0], box[2], '')
            checks.equal(name + ': fields after', [browser.value(f) for f in 'YRA'], fields)
            checks.equal(name + ': focus after the press', browser.focused(), 'Command1')
        for name, years, rate, amount, expected in ORDER_ROWS:
            browser.type_field('Y', years)
            browser.type_field('R', rate)
            browser.type_field('A', amount)
            browser.element('Command1').click()
            seen = browser.acknowledge_boxes()
            checks.equal(name + ': boxes with the fields and the line while each is open',
                         [(box[:2], box[4], box[2]) for box in seen], expected)
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
