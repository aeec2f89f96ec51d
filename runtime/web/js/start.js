// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's first script, and a small one: the forms are painted from the
// markup alone, and the program's script (quomira100.js, which then streams
// its module) is asked for only once they are, so that nothing the first
// paint needs waits behind it. A command clicked before that script has come
// is kept here, and its events run it once the program is ready.
(function () {
  var early = [];
  function keep(event) {
    var target = event.target.closest ? event.target.closest('[data-command]') : null;
    var section = target ? target.closest('section.form') : null;
    if (section)
      early.push([section.id, target.dataset.command]);
  }
  document.addEventListener('click', keep);
  window.webFormsEarly = {
    take: function () {
      document.removeEventListener('click', keep);
      var taken = early;
      early = [];
      return taken;
    },
  };

  var base = document.currentScript ? document.currentScript.src : location.href;
  var asked = false;
  function load() {
    if (asked)
      return;
    asked = true;
    var script = document.createElement('script');
    script.src = new URL('quomira100.js', base).href;
    document.head.appendChild(script);
  }
  // A page that is not drawn (a tab in the background) gets its program a
  // little later all the same.
  setTimeout(load, 500);
  if (typeof PerformanceObserver !== 'function'
      || (PerformanceObserver.supportedEntryTypes || []).indexOf('paint') < 0) {
    load();
    return;
  }
  new PerformanceObserver(function (list, observer) {
    if (list.getEntriesByName('first-contentful-paint').length) {
      observer.disconnect();
      load();
    }
  }).observe({ type: 'paint', buffered: true });
})();
