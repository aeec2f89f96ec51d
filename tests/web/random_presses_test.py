# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A few thousand random presses through the page's own Calculate handler,
called from the test: the line, the boxes in their order and the repaired
fields, against the native quomira on the same texts."""

import concurrent.futures
import random
import sys

import page

PRESSES = 3000

# A press clicks the real button; every box that opens is recorded and closed
# with its OK button, and the next press waits until the handler has ended.
RUN = r'''
var cases = arguments[0], done = arguments[arguments.length - 1];
var boxes = [];
var observer = new MutationObserver(function () {
  document.querySelectorAll('dialog[open]').forEach(function (dialog) {
    if (dialog.dataset.seen)
      return;
    dialog.dataset.seen = '1';
    boxes.push(dialog.querySelector('h2').textContent + ': '
               + dialog.querySelector('p').textContent.replace('\n\n', ' '));
    dialog.querySelector('button').click();
  });
});
observer.observe(document.body, { childList: true, subtree: true, attributes: true });
var results = [];
var field = function (name) { return document.getElementById(name); };
(async function () {
  for (var i = 0; i < cases.length; ++i) {
    field('Y').value = cases[i][0];
    field('R').value = cases[i][1];
    field('A').value = cases[i][2];
    boxes = [];
    field('Command1').click();
    await webForms.events.idle();
    results.push([field('Picture1').textContent, boxes,
                  [field('Y').value, field('R').value, field('A').value]]);
  }
  observer.disconnect();
  done(results);
})();
'''


def number(rng):
    style = rng.randrange(6)
    magnitude = 10 ** rng.uniform(-8, 8)
    value = rng.choice([1, -1]) * magnitude if rng.random() < 0.2 else magnitude
    if style == 0:
        return repr(value)
    if style == 1:
        return '%.3f' % value
    if style == 2:
        return '%g' % value
    if style == 3:
        return '%.17e' % value
    if style == 4:
        return str(rng.randrange(0, 3000))
    return '{:,.2f}'.format(value)


def texts(rng, special):
    return rng.choice(special) if rng.random() < 0.35 else number(rng)


YEARS = ['1', '6', '7', '99', '100', '0', '101', '05', ' 7', '7 ', '7.0', '+5', '1e1', '50.5',
         '-3', '', 'x', '1,000']
RATES = ['0', '-1', '2', '2.0001', '0.001', '.001', '0.0009', 'abc', '', '1e-3', '0.05', '0.1',
         '1,000', '$0.5', ' 0.5 ']
AMOUNTS = ['1e308', '1e300', '1e261', '1.05e261', 'lots', '', '-5', '$1,000.50', '4.9e-324', '0',
           '-0', '1e-310', '100', '1,234,567.5', '12,34']


def cases(seed):
    rng = random.Random(seed)
    out = []
    for _ in range(PRESSES):
        years = rng.choice(YEARS) if rng.random() < 0.5 else str(rng.randrange(1, 101))
        out.append([years, texts(rng, RATES), texts(rng, AMOUNTS)])
    return out


def main(folder):
    quomira = page.native_quomira()
    checks = page.Checks()
    inputs = cases(20261222)
    # The native quomira answers the same texts meanwhile.
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        natives = pool.map(lambda texts: page.native_press(quomira, *texts), inputs)
        with page.Page(folder, unthrottled_frames=True) as browser:
            browser.driver.set_script_timeout(300)
            results = browser.driver.execute_async_script(RUN, inputs)
        natives = list(natives)
    checks.equal('presses made', len(results), len(inputs))
    printed = 0
    for (years, rate, amount), (line, boxes, fields), (native_line, native_boxes) in zip(
            inputs, results, natives):
        what = 'press %r %r %r' % (years, rate, amount)
        checks.equal(what + ': line', line, native_line)
        checks.equal(what + ': boxes', boxes, native_boxes)
        # A field that is no number is set to "0"; any other stays as typed.
        for text, after in zip((years, rate, amount), fields):
            checks.true(what + ': field %r became %r' % (text, after),
                        after == text or after == '0')
        printed += bool(line)
    # The inputs must reach both ends of the table: lines and no lines.
    checks.true('some presses print a line (%d of %d)' % (printed, len(inputs)),
                0 < printed < len(inputs))
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
