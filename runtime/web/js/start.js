// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's first script, and a small one: the forms are painted from the
// markup alone, and the program's script (quomira100.js, which then streams
// its module) is asked for only once they are, so that nothing the first
// paint needs waits behind it. A command clicked before that script has come
// is kept here, and its events run it once the program is ready. Where the
// program cannot start, a notice here takes the forms' place.
(function () {
  var early = [];
  function keep(event) {
    var target = event.target.closest ? event.target.closest('[data-command]') : null;
    var section = target ? target.closest('section.form') : null;
    if (section)
      early.push([section.id, target.dataset.command]);
  }
  document.addEventListener('click', keep);

  // A notice in place of the forms, with one button, which takes the focus a
  // frame after it came and is described by the notice's heading and text:
  // a screen reader says the button and the words, and names no focused
  // heading as one to click. The forms go a while after the focus has
  // moved, as a screen reader takes the move in its own time and a move from
  // what is gone by then it takes for none.
  function notice(heading, detail, button, remove) {
    var section = document.createElement('section');
    section.className = 'ended';
    section.setAttribute('aria-labelledby', 'ended-text');
    var title = document.createElement('h1');
    title.id = 'ended-text';
    title.textContent = heading;
    section.appendChild(title);
    var again = document.createElement('button');
    again.type = 'button';
    again.textContent = button;
    again.setAttribute('aria-describedby', 'ended-text');
    if (detail) {
      var text = document.createElement('p');
      text.id = 'ended-detail';
      text.textContent = detail;
      again.setAttribute('aria-describedby', 'ended-text ended-detail');
      section.appendChild(text);
    }
    again.addEventListener('click', function () { location.reload(); });
    section.appendChild(again);
    (document.querySelector('main') || document.body).appendChild(section);
    var focused = false;
    var focusAgain = function () {
      if (!focused) {
        focused = true;
        again.focus();
      }
    };
    requestAnimationFrame(focusAgain);
    var gone = false;
    var removeForms = function () {
      if (gone)
        return;
      gone = true;
      focusAgain();
      remove();
    };
    setTimeout(removeForms, 500);
  }

  // The program cannot start (its script or module failed to load, compile
  // or link, or a form failed to be built): the waiting forms give way to a
  // notice that says what failed, once, and the console keeps the cause.
  var failed = false;
  function cannotStart(what, cause) {
    if (failed)
      return;
    failed = true;
    document.removeEventListener('click', keep);
    early = [];
    if (cause !== undefined)
      console.error(what, cause);
    document.documentElement.dataset.failed = 'true';
    notice(document.title + ' could not start.', what + ' Reload the page to try again.',
           'Reload the page', function () {
             document.querySelectorAll('section.form, dialog').forEach(function (element) {
               element.remove();
             });
           });
  }

  window.webFormsEarly = {
    take: function () {
      document.removeEventListener('click', keep);
      var taken = early;
      early = [];
      return taken;
    },
    notice: notice,
    cannotStart: cannotStart,
  };

  var base = document.currentScript ? document.currentScript.src : location.href;
  var asked = false;
  function load() {
    if (asked)
      return;
    asked = true;
    var script = document.createElement('script');
    script.src = new URL('quomira100.js', base).href;
    script.onerror = function () {
      cannotStart('Its program, quomira100.js, did not load.', script.src);
    };
    // A script that loads but fails as it runs leaves no forms' runtime.
    script.onload = function () {
      if (!window.webForms || !window.webForms.events)
        cannotStart('Its program, quomira100.js, did not run.', script.src);
    };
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
