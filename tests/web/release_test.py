# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as returning users of a static host meet it across releases, in
one browser profile, from a host that can drop a connection, answer errors
and stop (the network gone: the DevTools network emulation does not reach a
service worker's own fetches). Two real builds: the page, and its next
release, whose script and module have a new import and which marks the page
as "next". Each visit opens a new tab and closes the others, as a user comes
back; at every step the page is one release whole (it starts, a press prints
the line, the mark is that release's) and the caches of its scope hold whole
releases only.

- a deploy whose module's connection drops once (before any answer, or
  halfway through its body): the kept release at every step, offline too;
  the new one whole after the network is back;
- after one visit, 503 for every file, and 404 for the module: the kept
  release answers; nothing but the release's own files is kept;
- a deploy caught halfway (the next release's files, the kept module): the
  kept release stays, nothing of the half is kept;
- two copies under one origin: each works offline after both were visited.

Arguments: the page's folder, the next release's folder, and the names of
the parts to run (PARTS; every part when none is named)."""

import hashlib
import os
import shutil
import sys
import tempfile
import time

import page
import release_host
from offline_test import press
from page import wait_until

LINE = '$177.15609999999998'

# Every cache of the origin that holds a file of the scope, as a list of
# [URL, SHA-256] pairs.
CACHED = r'''
var scope = arguments[0];
function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (b) {
    return (b < 16 ? '0' : '') + b.toString(16); }).join('');
}
return caches.keys().then(function (names) {
  return Promise.all(names.map(function (name) {
    return caches.open(name).then(function (cache) {
      return cache.keys().then(function (requests) {
        return Promise.all(requests.map(function (request) {
          return cache.match(request).then(function (response) { return response.arrayBuffer(); })
            .then(function (bytes) { return crypto.subtle.digest('SHA-256', bytes); })
            .then(function (digest) { return [request.url, hex(digest)]; });
        }));
      });
    });
  }));
}).then(function (caches) {
  return caches.filter(function (files) {
    return files.some(function (file) { return file[0].indexOf(scope) === 0; });
  });
});
'''

WORKER = r'''
return navigator.serviceWorker.getRegistration(arguments[0]).then(function (r) {
  return r ? {installing: !!r.installing, waiting: !!r.waiting,
              active: r.active ? r.active.state : ''} : null;
});
'''


def release_files(folder):
    """The files a worker keeps of the release in `folder`, by name, with
    the SHA-256 of each."""
    files = {}
    for name in os.listdir(folder):
        if name != 'service-worker.js':
            with open(os.path.join(folder, name), 'rb') as data:
                files[name] = hashlib.sha256(data.read()).hexdigest()
    return files


class Visitor:
    """One browser profile that comes back to the page, tab after tab."""

    def __init__(self, site, releases):
        self.site = site
        self.releases = releases
        self.browser = page.Page(releases['kept'], url='about:blank', wait_ready=False)

    def close(self):
        self.browser.close()

    def visit(self, path, settle=None):
        """A new tab at the page at `path`, every other tab closed first (so
        that no page of the kept release stays open); `settle`, if given,
        is waited for from a page of the origin outside the scope first."""
        driver = self.browser.driver
        old = driver.window_handles
        driver.switch_to.new_window('tab')
        fresh = driver.current_window_handle
        for handle in old:
            driver.switch_to.window(handle)
            driver.close()
        driver.switch_to.window(fresh)
        if settle:
            driver.get(self.site.url('/'))
            wait_until(lambda: settle(self.worker(path)), 'the worker of %s to settle' % path)
        driver.get(self.site.url(path))
        deadline = time.monotonic() + 10
        while not self.browser.js('var d = document.documentElement.dataset;'
                                  ' return d.ready || d.failed'):
            if time.monotonic() > deadline:
                shown = self.browser.js('return [location.href, document.title,'
                                        ' document.body ? document.body.innerText : ""]')
                logged = [entry['message'] for entry in driver.get_log('browser')]
                page.fail('waited 10 s for the page at %s to start or to say it cannot; it shows'
                          ' %r; the console: %r' % (path, shown, logged))
            time.sleep(0.02)

    def worker(self, path):
        return self.browser.js(WORKER, self.site.url(path))

    def settled(self, path, since, what):
        """The worker at `path` as it is once the module has been asked for
        after the host's request number `since` and no install runs: one
        reading, as the browser may start another try of the update (a
        visit's own) at any time after."""
        def ended():
            worker = self.worker(path)
            asked = path + 'quomira100.wasm' in self.site.requests()[since:]
            return worker if asked and not worker['installing'] else None
        return wait_until(ended, what)

    def whole(self, checks, step, path, release):
        """The page open is `release` ('kept' or 'next') whole, and every
        cache of its scope holds one release whole."""
        browser = self.browser
        started = browser.js('return document.documentElement.dataset.ready || ""')
        checks.equal('%s: the page started' % step, started, 'true')
        if started:
            checks.equal('%s: the release' % step,
                         browser.js('return document.documentElement.dataset.release || "kept"'),
                         release)
            checks.equal('%s: the line after a press' % step, press(browser), LINE)
        return self.kept(checks, step, path)

    def kept(self, checks, step, path):
        """Which releases the caches of the scope hold, each one checked
        whole: the file names and their contents of one release."""
        scope = self.site.url(path)
        # A release being installed is put into its cache file by file; it
        # is read once the install has ended.
        wait_until(lambda: not (self.worker(path) or {}).get('installing'),
                   'the install at %s to end' % path, timeout=60)
        found = []
        for files in self.browser.js(CACHED, scope):
            got = {url[len(scope):]: digest for url, digest in files if url.startswith(scope)}
            whole = [name for name, folder in self.releases.items()
                     if got == release_files(folder)]
            if not whole:
                differ = sorted(name for name in set(got) | set(release_files(
                    self.releases['kept'])) if all(got.get(name) != release_files(f).get(name)
                                                  for f in self.releases.values()))
                checks.true('%s: a cache holds no release whole: %r, of no release or missing: %r'
                            % (step, sorted(got), differ), False)
            checks.true('%s: a cache holds files beyond the scope: %r' % (step, files),
                        len(got) == len(files))
            found += whole
        return sorted(found)


class Prefixed:
    """Checks whose failures start with what the part does."""

    def __init__(self, checks, prefix):
        self.checks = checks
        self.prefix = prefix

    def equal(self, what, got, expected):
        self.checks.equal(self.prefix + what, got, expected)

    def true(self, what, value):
        self.checks.true(self.prefix + what, value)


# More drops than any part makes requests: the fault lasts until heal().
DROPPED_UNTIL_HEALED = 1000


def deploy(checks, kept, next_release, halfway):
    path = '/quomira/'
    checks = Prefixed(checks, 'dropped %s: ' % ('halfway' if halfway else 'before any answer'))
    releases = {'kept': kept, 'next': next_release}
    with release_host.ReleaseHost({path: kept}) as site:
        visitor = Visitor(site, releases)
        try:
            visitor.visit(path)
            wait_until(lambda: (visitor.worker(path) or {}).get('active') == 'activated',
                       'the first visit\'s worker to be active')
            visitor.visit(path)
            checks.equal('a second visit: the caches',
                         visitor.whole(checks, 'a second visit', path, 'kept'), ['kept'])

            site.deploy(path, next_release)
            # The module's connection drops until the host heals: a visit
            # meanwhile may try the update again, and each try fails the same
            # way, so every step below meets one known state.
            site.fail('*/quomira100.wasm', drop=DROPPED_UNTIL_HEALED, halfway=halfway)
            deployed = len(site.requests())
            visitor.visit(path)
            visitor.whole(checks, 'the visit after a deploy', path, 'kept')
            checks.equal('the install of the next release failed: the worker', visitor.settled(
                path, deployed, 'the next release\'s module to be dropped and its install to end'),
                {'installing': False, 'waiting': False, 'active': 'activated'})
            checks.equal('after the dropped module: the caches',
                         visitor.kept(checks, 'after the dropped module', path), ['kept'])

            site.stop()
            visitor.visit(path)
            checks.equal('offline after the dropped module: the caches', visitor.whole(
                checks, 'offline after the dropped module', path, 'kept'), ['kept'])

            site.heal()
            site.start()
            visitor.visit(path)
            visitor.whole(checks, 'the network back', path, 'kept')
            wait_until(lambda: visitor.worker(path)['waiting'],
                       'the next release to be installed and wait', timeout=60)
            checks.equal('the next release installed: the caches',
                         visitor.kept(checks, 'the next release installed', path),
                         ['kept', 'next'])

            visitor.visit(path, settle=lambda worker: worker and not worker['waiting']
                          and worker['active'] == 'activated')
            checks.equal('the next visit: the caches',
                         visitor.whole(checks, 'the next visit', path, 'next'), ['next'])
            site.stop()
            visitor.visit(path)
            checks.equal('the next release offline: the caches',
                         visitor.whole(checks, 'the next release offline', path, 'next'), ['next'])
        finally:
            visitor.close()


def half_deploy(checks, kept, next_release):
    """A deploy caught halfway, the next release's files but the kept
    release's module: nothing of it is taken or kept; once the deploy is
    whole, the next release is."""
    path = '/quomira/'
    half = tempfile.mkdtemp(prefix='quomira-web-half-')
    for name in os.listdir(next_release):
        source = kept if name == 'quomira100.wasm' else next_release
        os.symlink(os.path.join(os.path.abspath(source), name), os.path.join(half, name))
    with release_host.ReleaseHost({path: kept}) as site:
        visitor = Visitor(site, {'kept': kept, 'next': next_release})
        try:
            visitor.visit(path)
            wait_until(lambda: (visitor.worker(path) or {}).get('active') == 'activated',
                       'the first visit\'s worker to be active')
            site.deploy(path, half)
            deployed = len(site.requests())
            visitor.visit(path)
            visitor.whole(checks, 'halfway through a deploy', path, 'kept')
            checks.equal('halfway through a deploy: the worker', visitor.settled(
                path, deployed, 'the install from the half-deployed folder to end'),
                {'installing': False, 'waiting': False, 'active': 'activated'})
            checks.equal('halfway through a deploy: the caches',
                         visitor.kept(checks, 'halfway through a deploy', path), ['kept'])
            site.deploy(path, next_release)
            visitor.visit(path)
            wait_until(lambda: visitor.worker(path)['waiting'],
                       'the whole deploy to be installed and wait', timeout=60)
            visitor.visit(path, settle=lambda worker: worker and not worker['waiting']
                          and worker['active'] == 'activated')
            checks.equal('the deploy whole: the caches', visitor.whole(
                checks, 'the deploy whole', path, 'next'), ['next'])
        finally:
            visitor.close()
            shutil.rmtree(half)


def errors(checks, kept, next_release):
    path = '/quomira/'
    notes = tempfile.mkdtemp(prefix='quomira-web-notes-')
    with open(os.path.join(notes, 'notes.txt'), 'w') as out:
        out.write('not a file of the page\n')
    with release_host.ReleaseHost({path: kept, path + 'notes/': notes}) as site:
        visitor = Visitor(site, {'kept': kept, 'next': next_release})
        try:
            visitor.visit(path)
            wait_until(lambda: (visitor.worker(path) or {}).get('active') == 'activated',
                       'the first visit\'s worker to be active')
            for status, files in ((503, '*'), (500, '*'), (404, '*/quomira100.wasm'),
                                  (502, '*/quomira100.js')):
                site.heal()
                site.fail(files, status=status)
                step = '%d for %s' % (status, 'every file' if files == '*' else files[2:])
                visitor.visit(path)
                visitor.whole(checks, step, path, 'kept')
            site.heal()
            checks.equal('a file of the scope beyond the page is fetched', visitor.browser.js(
                'return fetch("notes/notes.txt").then(function (r) { return r.text(); })'),
                'not a file of the page\n')
            checks.equal('nothing but the page\'s own files is kept',
                         visitor.kept(checks, 'after a file beyond the page', path), ['kept'])
        finally:
            visitor.close()
            shutil.rmtree(notes)


def two_copies(checks, kept, next_release):
    copies = {'/release/': 'kept', '/beta/': 'next'}
    releases = {'kept': kept, 'next': next_release}
    with release_host.ReleaseHost({path: releases[name] for path, name in copies.items()}) as site:
        visitor = Visitor(site, releases)
        try:
            for path in copies:
                visitor.visit(path)
                wait_until(lambda: (visitor.worker(path) or {}).get('active') == 'activated',
                           'the worker of %s to be active' % path)
            site.stop()
            for path, name in copies.items():
                visitor.visit(path)
                checks.equal('offline, the copy at %s: the caches' % path, visitor.whole(
                    checks, 'offline, the copy at %s' % path, path, name), [name])
        finally:
            visitor.close()


# Each part by the name a test gives it, with the words its failures start
# with; each runs in a browser profile of its own, from a host of its own,
# so that the parts run side by side.
PARTS = {
    'drop_before_answer': ('a deploy, the module\'s connection dropped before any answer',
                           lambda *folders: deploy(*folders, halfway=False)),
    'drop_halfway': ('a deploy, the module\'s connection dropped halfway through',
                     lambda *folders: deploy(*folders, halfway=True)),
    'half_deploy': ('a deploy caught halfway', half_deploy),
    'host_errors': ('errors of the host', errors),
    'two_copies': ('two copies on one origin', two_copies),
}


def main(kept, next_release, names):
    checks = page.Checks()
    for name in names:
        if name not in PARTS:
            page.fail('no part of the release suite is named %r (%s)' % (name, ', '.join(PARTS)))
    for name in names or PARTS:
        what, part = PARTS[name]
        # A wait that fails ends its part (having said what it waited for);
        # the other parts still run.
        try:
            part(checks, kept, next_release)
        except SystemExit:
            checks.failures.append('%s: ended by the wait above' % what)
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
