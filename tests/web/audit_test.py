# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's audits with the tools web users' testers run. axe-core, put
into the page by the DevTools protocol (the page itself loads nothing), must
report no violation and no item to check by hand in every state a user
meets: fresh, after a result, with a warning, About, System Info and the
output box's menu open, after Exit; in the light and in the dark scheme, and
in the narrow layout of a phone.
Lighthouse on Debian's Chromium must give Accessibility, Best Practices and
SEO 100 with its desktop and its mobile settings (their Performance is
measured by make bench). The npm packages are those of package-lock.json,
installed by make test-web; QUOMIRA_NODE_MODULES names their folder."""

import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

import host
import page
from page import Keys, wait_until


def node_modules():
    folder = os.environ.get('QUOMIRA_NODE_MODULES', '')
    for package in ('axe-core', 'lighthouse'):
        if not os.path.isdir(os.path.join(folder, package)):
            page.fail('%s is missing in QUOMIRA_NODE_MODULES=%r: make test-web installs it'
                      ' with npm ci from tests/web/package-lock.json' % (package, folder))
    return folder


def axe_report(browser, source):
    """Violations and incomplete items, one line each with the elements."""
    if not browser.js('return !!window.axe'):
        browser.js(source)
    results = browser.js('return axe.run(document)')
    lines = []
    for kind in ('violations', 'incomplete'):
        for rule in results[kind]:
            for node in rule['nodes']:
                lines.append('%s %s (%s) at %s: %s' % (
                    kind, rule['id'], rule['help'], ' '.join(map(str, node['target'])),
                    (node.get('failureSummary') or '').replace('\n', ' ')))
    return lines


def open_box(browser):
    wait_until(browser.open_boxes, 'a box to open')


def shown(name):
    return lambda browser: wait_until(
        lambda: browser.js('var e = document.getElementById(arguments[0]);'
                           ' return e && !e.closest("[hidden]")', name), name + ' to show')


# Each state: how to reach it from the one before. The boxes are closed with
# Enter before the next state.
def states():
    def fresh(browser):
        pass

    def result(browser):
        browser.type_field('Y', '6')
        browser.type_field('R', '0.1')
        browser.type_field('A', '100')
        browser.element('Command1').click()
        browser.acknowledge_boxes()
        wait_until(browser.line, 'the line')

    def warning(browser):
        for field in 'YRA':
            browser.type_field(field, '')
        browser.element('Command1').click()
        open_box(browser)

    def output_menu(browser):
        browser.acknowledge_boxes()
        browser.element('Picture1').click()
        browser.chord(Keys.SHIFT, Keys.F10)
        wait_until(lambda: browser.js('return !!document.querySelector(".contextmenu")'),
                   'the output box\'s menu')

    def about(browser):
        browser.keys(Keys.ESCAPE)
        browser.element('About').click()
        shown('frmAbout')(browser)
        wait_until(lambda: browser.js('return document.getElementById("Image1").complete'),
                   'the About picture')

    def sysinfo(browser):
        browser.element('cmdSysInfo').click()
        open_box(browser)

    def ended(browser):
        browser.acknowledge_boxes()
        browser.element('cmdOK').click()
        wait_until(lambda: browser.js('return document.getElementById("frmAbout") === null'
                                      ' || !!document.getElementById("frmAbout").closest'
                                      '("[hidden]")'), 'About to close')
        browser.element('Exit').click()
        wait_until(lambda: browser.js('return !document.getElementById("Form1")'),
                   'the forms to go')

    return [('fresh', fresh), ('after a result', result), ('a warning open', warning),
            ('the output box\'s menu open', output_menu), ('About open', about),
            ('System Info open', sysinfo), ('after Exit', ended)]


def axe_audits(checks, folder, source):
    # The wide layout in both schemes, and the narrow one (a phone), where the
    # forms flow and the menus and boxes open over them; one browser for each
    # width, the page loaded afresh in it for each scheme.
    for layout, width, schemes in (('wide', 800, ('light', 'dark')), ('narrow', 360, ('light',))):
        with page.Page(folder, width=width, height=800) as browser:
            for number, scheme in enumerate(schemes):
                if number:
                    browser.load()
                browser.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
                    'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})
                for name, reach in states():
                    reach(browser)
                    # A box or form that closed stays a moment for screen
                    # readers, unseen: the state is audited once it has gone.
                    wait_until(lambda: browser.js('return !document.querySelector(".closing")'),
                               'what closed before "%s" to go' % name)
                    for line in axe_report(browser, source):
                        checks.true('axe, %s scheme, %s layout, %s: %s' % (
                            scheme, layout, name, line), False)


def lighthouse(checks, folder, modules, meanwhile):
    """Lighthouse with each preset, one after the other, while meanwhile()
    runs; the scores are checked once both have ended."""
    categories = ['accessibility', 'best-practices', 'seo']
    with host.static_host(folder) as server, tempfile.TemporaryDirectory() as work:
        def run(preset):
            out = os.path.join(work, preset + '.json')
            flags = '--headless=new --disable-gpu' + (' --no-sandbox' if os.geteuid() == 0 else '')
            # The full-page screenshot only illustrates a report for people
            # to read: no audit of these categories scores it.
            command = ['node', os.path.join(modules, 'lighthouse', 'cli', 'index.js'),
                       server.url + 'index.html', '--quiet', '--output=json',
                       '--output-path=' + out, '--only-categories=' + ','.join(categories),
                       '--disable-full-page-screenshot',
                       '--chrome-path=' + page.tool('chromium'), '--chrome-flags=' + flags]
            if preset == 'desktop':
                command.append('--preset=desktop')
            return out, subprocess.run(command, capture_output=True, text=True, timeout=240,
                                       env=dict(os.environ, HOME=work))

        with concurrent.futures.ThreadPoolExecutor(max_workers=1) as pool:
            runs = [(preset, pool.submit(run, preset)) for preset in ('desktop', 'mobile')]
            meanwhile()
            for preset, ran in runs:
                out, ran = ran.result()
                if ran.returncode != 0 or not os.path.exists(out):
                    checks.true('Lighthouse %s ended with %d: %s' % (preset, ran.returncode,
                                                                     ran.stderr[-2000:]), False)
                    continue
                with open(out) as report:
                    report = json.load(report)
                for category in categories:
                    result = report['categories'][category]
                    score = round((result['score'] or 0) * 100)
                    failing = [ref['id'] for ref in result['auditRefs'] if ref['weight'] > 0
                               and (report['audits'][ref['id']]['score'] or 0) < 1]
                    print('Lighthouse %s %s: %d' % (preset, category, score))
                    checks.equal('Lighthouse %s %s (failing: %s)' % (
                        preset, category, ', '.join(failing) or 'none'), score, 100)


def main(folder):
    checks = page.Checks()
    modules = node_modules()
    with open(os.path.join(modules, 'axe-core', 'axe.min.js')) as source:
        source = source.read()
    # Lighthouse's browsers and axe-core's run side by side.
    lighthouse(checks, folder, modules, lambda: axe_audits(checks, folder, source))
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
