# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A static host as host.py serves the page (its headers, gzip), for the
tests of the page's start and of its releases: each path below the root
serves a folder that a deploy may swap for another; a file may be answered
with an error status, have its connection dropped (before any answer, or
halfway through its body) a number of times, or be held back until the test
lets it go; the host
stops (the network gone) and starts again at the same address."""

import http.server
import os
import socket
import threading

import host


class Handler(host.Handler):
    site = None

    def translate_path(self, path):
        name = path.split('?', 1)[0].split('#', 1)[0]
        for prefix, folder in self.site.mounts():
            if name.startswith(prefix):
                return os.path.join(folder, name[len(prefix):] or 'index.html')
        return os.path.join(os.devnull, 'nothing')

    def do_GET(self):
        name = self.path.split('?', 1)[0]
        fault = self.site.fault(name)
        if fault and fault[0] == 'status':
            self.send_error(fault[1])
            return
        if fault and fault[0] == 'hold':
            fault[1].wait(60)
        if fault and fault[0] == 'drop' and not fault[2]:
            # No answer at all: the connection goes.
            self.connection.shutdown(socket.SHUT_RDWR)
            self.close_connection = True
            return
        self.dropping = bool(fault and fault[0] == 'drop')
        super().do_GET()

    def copyfile(self, source, outputfile):
        if not getattr(self, 'dropping', False):
            return super().copyfile(source, outputfile)
        # The headers said the whole length; half of it comes, then the
        # connection goes.
        data = source.read()
        outputfile.write(data[:len(data) // 2])
        outputfile.flush()
        self.connection.shutdown(socket.SHUT_RDWR)
        self.close_connection = True
        return None


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A connection the host dropped on purpose.
        pass


class ReleaseHost:
    """The host at http://127.0.0.1:PORT/; `url(path)` gives a folder's
    address. deploy(path, folder) serves another folder there."""

    def __init__(self, folders):
        self.lock = threading.Lock()
        self.folders = {}
        self.faults = {}
        self.asked = []
        for path, folder in folders.items():
            self.deploy(path, folder)
        self.port = 0
        self.server = None
        self.start()

    def url(self, path):
        return 'http://127.0.0.1:%d%s' % (self.port, path)

    def mounts(self):
        with self.lock:
            return sorted(self.folders.items(), key=lambda item: -len(item[0]))

    def deploy(self, path, folder):
        with self.lock:
            self.folders[path] = os.path.abspath(folder)

    def fail(self, path, status=None, drop=0, halfway=False, hold=None):
        """From now on the file at `path` (a full path, */NAME for NAME in
        every folder, or * for every file) is answered with `status`, has its
        connection dropped `drop` times (before any answer, or `halfway`
        through the body), or waits for the event `hold`."""
        with self.lock:
            if status:
                self.faults[path] = ['status', status]
            elif drop:
                self.faults[path] = ['drop', drop, halfway]
            elif hold:
                self.faults[path] = ['hold', hold]

    def heal(self):
        with self.lock:
            self.faults = {}

    def fault(self, path):
        with self.lock:
            self.asked.append(path)
            for pattern, fault in self.faults.items():
                if (path == pattern or pattern == '*'
                        or (pattern.startswith('*/') and path.endswith(pattern[1:]))):
                    if fault[0] == 'drop':
                        fault[1] -= 1
                        if fault[1] < 0:
                            continue
                    return tuple(fault)
            return None

    def requests(self):
        with self.lock:
            return list(self.asked)

    def start(self):
        handler = type('ReleaseHandler', (Handler,), {'site': self})
        self.server = Server(('127.0.0.1', self.port), handler)
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
