# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's budgets in headless Chromium. Usage: web_bench.py PAGE_DIR RUNS

Prints one line per measurement, for bench/report.py --web:
  size NAME BYTES GZIP_BYTES   the loader with its module, as served
  start page|bare MS           navigation start to the form drawn and ready for input
  press YEAR MS                one press to the printed line, mean of a batch

The bare page is the page's own form as it stands once ready, saved without
its script: the same controls and style, nothing to load or run. The two
pages are opened in turn, RUNS times each, with the cache off."""

import gzip
import os
import shutil
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
import page  # noqa: E402

PRESSES = 2000

BARE = r'''
var root = document.documentElement.cloneNode(true);
root.removeAttribute('data-ready');
root.querySelectorAll('script').forEach(function (s) { s.remove(); });
return '<!DOCTYPE html>\n' + root.outerHTML;
'''

PRESS = r'''
var years = arguments[0], presses = arguments[1];
var field = function (name) { return document.getElementById(name); };
field('Y').value = years; field('R').value = '0.05'; field('A').value = '1000';
var button = field('Command1');
button.click();
var start = performance.now();
for (var i = 0; i < presses; ++i)
  button.click();
var end = performance.now();
return [(end - start) / presses, field('Picture1').textContent, webForms.busy];
'''

# Ready for input: the form painted, and on the page its program started
# (the focus in the first field). The first contentful paint is the form's
# on both pages: nothing else on them is drawn.
READY = r'''
var paint = performance.getEntriesByName('first-contentful-paint')[0];
if (!paint)
  return null;
if (!window.webForms)
  return paint.startTime;
var ready = performance.getEntriesByName('form-ready')[0];
return ready ? Math.max(ready.startTime, paint.startTime) : null;
'''


def main(folder, runs):
    script = os.path.join(folder, 'quomira100.js')
    with open(script, 'rb') as file:
        data = file.read()
    print('size quomira100.js %d %d' % (len(data), len(gzip.compress(data, 9))))

    copy = tempfile.mkdtemp(prefix='quomira-web-bench-')
    try:
        for name in os.listdir(folder):
            shutil.copy(os.path.join(folder, name), copy)
        with page.Page(copy) as browser:
            with open(os.path.join(copy, 'bare.html'), 'w') as file:
                file.write(browser.js(BARE))
            for years in ('6', '100'):
                time, line, busy = browser.js(PRESS, years, PRESSES)
                if not line or busy:
                    page.fail('a press of year %s printed %r (busy: %r)' % (years, line, busy))
                print('press %s %.6f' % (years, time))
            browser.driver.execute_cdp_cmd('Network.enable', {})
            browser.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
            urls = {'page': browser.url,
                    'bare': 'file://' + urllib.parse.quote(os.path.join(copy, 'bare.html'))}
            for _ in range(runs):
                for kind in ('page', 'bare'):
                    browser.driver.get(urls[kind])
                    time = page.wait_until(lambda: browser.js(READY), 'the %s to be ready' % kind)
                    if kind == 'bare' and browser.js('return !!window.webForms'):
                        page.fail('the bare page ran a script')
                    print('start %s %.3f' % (kind, time))
    finally:
        shutil.rmtree(copy)


if __name__ == '__main__':
    main(sys.argv[1], int(sys.argv[2]))
