# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's folder served as the README asks a static host to serve it:
below a path of its own, with the headers that a <meta> policy cannot give
(no framing by another origin) and that stop content sniffing, its text and
its module compressed for a browser that takes gzip, as static hosts do."""

import contextlib
import functools
import gzip
import http.server
import io
import os
import shutil
import tempfile
import threading

# What the README's static-host section gives; the policy is the page's own
# with frame-ancestors, which only a header can carry.
HEADERS = {
    'Content-Security-Policy':
        "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; frame-ancestors 'none'",
    'X-Content-Type-Options': 'nosniff',
}
TYPES = {'.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
         '.js': 'text/javascript', '.svg': 'image/svg+xml'}
COMPRESSED = ('.html', '.css', '.js', '.wasm', '.webmanifest', '.svg')


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)

    def send_head(self):
        path = self.translate_path(self.path)
        if (not os.path.isfile(path) or not path.endswith(COMPRESSED)
                or 'gzip' not in self.headers.get('Accept-Encoding', '')):
            return super().send_head()
        with open(path, 'rb') as file:
            data = gzip.compress(file.read(), mtime=0)
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(data)))
        self.send_header('Vary', 'Accept-Encoding')
        self.end_headers()
        return io.BytesIO(data)

    def end_headers(self):
        for name, value in HEADERS.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, *args):
        pass


class Host:
    """A running server; stop() ends it, as a network that has gone."""

    def __init__(self, folder, address='127.0.0.1'):
        self.root = tempfile.mkdtemp(prefix='quomira-web-host-')
        os.symlink(os.path.abspath(folder), os.path.join(self.root, 'quomira'))
        self.server = http.server.ThreadingHTTPServer(
            (address, 0), functools.partial(Handler, directory=self.root))
        self.url = 'http://%s:%d/quomira/' % (address, self.server.server_address[1])
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.running = True

    def stop(self):
        if self.running:
            self.server.shutdown()
            self.server.server_close()
            self.running = False


@contextlib.contextmanager
def static_host(folder, address='127.0.0.1'):
    host = Host(folder, address)
    try:
        yield host
    finally:
        host.stop()
        shutil.rmtree(host.root)


if __name__ == '__main__':
    # python3 tests/web/host.py build/web: the page as a static host serves it.
    import sys
    import time
    with static_host(sys.argv[1]) as running:
        print('Serving %s at %sindex.html (Ctrl+C ends)' % (sys.argv[1], running.url), flush=True)
        try:
            while True:
                time.sleep(3600)
        except KeyboardInterrupt:
            pass
