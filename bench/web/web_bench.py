# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's budgets in Chromium. Usage: web_bench.py PAGE_DIR RUNS

Prints one line per measurement, for bench/report.py --web:
  size NAME BYTES GZIP_BYTES   each script and module of the page, as served
  paint page|bare MS           navigation start to the first contentful paint
  start page|bare MS           navigation start to the form drawn and ready for input
  press YEAR MS                one press to the printed line, mean of a batch
  lighthouse PRESET performance SCORE   Lighthouse's Performance, 0 to 100
  lighthouse PRESET lcp MS     its largest contentful paint, simulated

The bare page is the page's own form as it stands once ready, saved without
its scripts (and without the policy, which would refuse its inline places):
the same controls and style, nothing to load or run. The two pages are
served by a local static host that sends no policy header, and opened in turn in
one Chromium, RUNS times each, with the cache off and the service worker
passed by: a first visit each time. Lighthouse runs on the host of the
tests (tests/web/host.py: the README's headers, the text and the module sent
compressed as static hosts send them) with Debian's Chromium, its mobile and
its desktop settings; it comes from the
npm packages of tests/web/package-lock.json in QUOMIRA_NODE_MODULES
(default build/npm/node_modules, which make bench installs)."""

import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', '..', 'tests', 'web'))
import host  # noqa: E402
import page  # noqa: E402

PRESSES = 2000

BARE = r'''
var root = document.documentElement.cloneNode(true);
root.removeAttribute('data-ready');
root.querySelectorAll('script, meta[http-equiv], link[rel=manifest]').forEach(function (e) {
  e.remove();
});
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
return [(end - start) / presses, field('Picture1').textContent, webForms.events.busy()];
'''

# The first contentful paint, and ready for input: the form painted, and on
# the page its program started (its own form-ready mark). Nothing but the
# form is drawn on either page.
TIMES = r'''
var paint = performance.getEntriesByName('first-contentful-paint')[0];
if (!paint)
  return null;
if (!window.webForms)
  return [paint.startTime, paint.startTime];
var ready = performance.getEntriesByName('form-ready')[0];
return ready ? [paint.startTime, Math.max(ready.startTime, paint.startTime)] : null;
'''


def sizes(folder):
    for name in sorted(os.listdir(folder)):
        if name.endswith(('.js', '.wasm')) and name != 'service-worker.js':
            with open(os.path.join(folder, name), 'rb') as file:
                data = file.read()
            print('size %s %d %d' % (name, len(data), len(gzip.compress(data, 9))))


def lighthouse(url):
    modules = os.environ.get('QUOMIRA_NODE_MODULES') or os.path.join(
        here, '..', '..', 'build', 'npm', 'node_modules')
    cli = os.path.join(modules, 'lighthouse', 'cli', 'index.js')
    if not os.path.exists(cli):
        page.fail('Lighthouse is missing in %s: make bench installs it with npm ci' % modules)
    with tempfile.TemporaryDirectory() as work:
        for preset in ('mobile', 'desktop'):
            out = os.path.join(work, preset + '.json')
            flags = '--headless=new --disable-gpu' + (' --no-sandbox' if os.geteuid() == 0 else '')
            command = ['node', cli, url, '--quiet', '--output=json', '--output-path=' + out,
                       '--only-categories=performance', '--chrome-path=' + page.tool('chromium'),
                       '--chrome-flags=' + flags]
            if preset == 'desktop':
                command.append('--preset=desktop')
            run = subprocess.run(command, capture_output=True, text=True, timeout=300,
                                 env=dict(os.environ, HOME=work))
            if run.returncode != 0 or not os.path.exists(out):
                page.fail('Lighthouse %s ended with %d: %s' % (preset, run.returncode,
                                                               run.stderr[-2000:]))
            with open(out) as report:
                report = json.load(report)
            score = report['categories']['performance']['score']
            lcp = report['audits']['largest-contentful-paint'].get('numericValue')
            if score is None or lcp is None:
                page.fail('Lighthouse %s gave no score or largest paint: %s' % (
                    preset, report.get('runtimeError')))
            print('lighthouse %s performance %d' % (preset, round(score * 100)))
            print('lighthouse %s lcp %.0f' % (preset, lcp))


def main(folder, runs):
    sizes(folder)
    copy = tempfile.mkdtemp(prefix='quomira-web-bench-')
    try:
        for name in os.listdir(folder):
            shutil.copy(os.path.join(folder, name), copy)
        # A host that sends no policy: the bare page keeps its places inline.
        with page.static_server(copy) as base:
            urls = {'page': base + 'index.html', 'bare': base + 'bare.html'}
            with page.Page(copy, url=urls['page']) as browser:
                with open(os.path.join(copy, 'bare.html'), 'w') as file:
                    file.write(browser.js(BARE))
                for years in ('6', '100'):
                    time, line, busy = browser.js(PRESS, years, PRESSES)
                    if not line or busy:
                        page.fail('a press of year %s printed %r (busy: %r)' % (years, line, busy))
                    print('press %s %.6f' % (years, time))
                browser.driver.execute_cdp_cmd('Network.enable', {})
                browser.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
                browser.driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
                for _ in range(runs):
                    for kind in ('page', 'bare'):
                        browser.driver.get(urls[kind])
                        paint, ready = page.wait_until(lambda: browser.js(TIMES),
                                                       'the %s to be ready' % kind)
                        if kind == 'bare' and browser.js('return !!window.webForms'):
                            page.fail('the bare page ran a script')
                        print('paint %s %.3f' % (kind, paint))
                        print('start %s %.3f' % (kind, ready))
        with host.static_host(copy) as served:
            lighthouse(served.url + 'index.html')
    finally:
        shutil.rmtree(copy)


if __name__ == '__main__':
    main(sys.argv[1], int(sys.argv[2]))
