// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Over http(s) the page is an installable web app (its manifest) and keeps
// its files with a service worker, so that it opens and works with the
// network gone after one visit. A page opened as a file has nothing to keep,
// and may not read a manifest: it gets neither.
if (/^https?:$/.test(location.protocol)) {
  var manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'quomira100.webmanifest';
  document.head.appendChild(manifest);
}
if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('service-worker.js').catch(function () {
      // A browser may refuse workers (a private window, a policy): the page
      // then works as before, online only.
    });
  });
}
