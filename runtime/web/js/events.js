// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user does on the forms, reported to the program: clicks of
// commands and of a title bar's close button, the focus entering a control.
// The listeners stand from the start, before the module is ready: a command
// chosen meanwhile runs once it is.
webForms.events = (function () {
  var ready = false;
  var queue = [];
  var running = 0;
  var idleWaiters = [];
  var appTitle = '';

  function settled() {
    --running;
    if (running)
      return;
    var waiters = idleWaiters;
    idleWaiters = [];
    waiters.forEach(function (resolve) { resolve(); });
  }

  // A command by the name of its form. A handler that waits in a message
  // box is suspended; while it is, nothing reaches the program: the module
  // takes one waiting call at a time, and the forms would drop the command
  // anyway, as the box is modal.
  function command(formName, name) {
    var form = webForms.building.form(formName);
    if (!ready || !form) {
      queue.push([formName, name]);
      return;
    }
    if (running)
      return;
    ++running;
    webForms.building.fieldsChanged();
    Module.ccall('webFormCommand', null, ['number', 'string'], [form.id, name], { async: true })
      .catch(function (error) { settled(); throw error; });
  }

  // Whether no handler runs; `idle()` resolves once none does.
  function busy() { return running > 0; }
  function idle() {
    return running ? new Promise(function (resolve) { idleWaiters.push(resolve); })
                   : Promise.resolve();
  }

  function formOf(element) {
    var section = element && element.closest ? element.closest('section.form') : null;
    return section ? webForms.building.form(section.id) : null;
  }

  document.addEventListener('click', function (event) {
    var target = event.target.closest ? event.target.closest('[data-command], [data-close]') : null;
    var section = target ? target.closest('section.form') : null;
    if (!section)
      return;
    if (target.hasAttribute('data-close')) {
      var form = formOf(target);
      if (ready && form && !running)
        Module.formClose(form.id);
      return;
    }
    command(section.id, target.dataset.command);
  });

  document.addEventListener('focusin', function (event) {
    var form = formOf(event.target);
    if (!ready || !form || running)
      return;
    webForms.building.raise(form);
    Module.formActivated(form.id);
    if (event.target.id)
      Module.formFocus(form.id, event.target.id);
  });

  // What was clicked before this script came (start.js kept it).
  if (window.webFormsEarly)
    window.webFormsEarly.take().forEach(function (chosen) { queue.push(chosen); });

  return {
    command: command,
    // The program's word that the handler of a command has ended.
    commandEnded: settled,
    busy: busy,
    // Whether the program takes reports now.
    open: function () { return ready && !running; },
    idle: idle,
    isReady: function () { return ready; },

    // A form's captions and line fitted again, once no handler runs.
    refit: function (form) {
      if (!ready)
        return;
      idle().then(function () {
        if (ready && !running)
          Module.formRefit(form.id);
      });
    },
    appTitle: function () { return appTitle; },
    setAppTitle: function (title) { appTitle = title; },

    // The start-up form has its focus: what was chosen meanwhile runs now,
    // one command after the other.
    ready: function () {
      ready = true;
      performance.mark('form-ready');
      document.documentElement.dataset.ready = 'true';
      var waiting = queue;
      queue = [];
      (function next() {
        if (!waiting.length)
          return;
        var chosen = waiting.shift();
        command(chosen[0], chosen[1]);
        idle().then(next);
      })();
    },

    // Program end: every form goes, and the page says so and offers a new
    // start, which has the focus.
    end: function () {
      ready = false;
      window.webFormsEarly.notice(appTitle + ' has ended.', '', 'Start again', function () {
        webForms.building.removeAll();
        webForms.boxes.removeAll();
        webForms.clipboard.removeMenus();
      });
    },

    // The program could not start: `what` says in words what failed.
    cannotStart: function (what, cause) {
      ready = false;
      window.webFormsEarly.cannotStart(what, cause);
    },
  };
})();
