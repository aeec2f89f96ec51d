// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes: modal dialogs named by their title and described by their
// prompt, the focus on OK, which Tab and Shift+Tab do not leave. The program
// waits until one is closed, by OK, Enter or Escape; it then gives the focus
// back itself.
//
// A box is built whole and put on the page once: a dialog shown with
// showModal() is moved into the top layer after it was added, and a screen
// reader hears it added twice. It is modal by its own means instead: a
// backdrop takes the pointer, the keys stay on OK and the rest of the page
// is left as it is (made inert, its nodes would come back to a screen
// reader as new when the box goes, the live line read again as news). Its
// role is dialog, not alertdialog: Chromium sends an alert's event besides
// the focus, and Orca then reads the box twice; as a dialog taking the focus
// both Chromium and Firefox have it read once, with its title and text.
webForms.boxes = (function () {
  var count = 0;

  function show(box) {
    var id = 'msgbox-' + ++count;
    var before = document.activeElement;
    var backdrop = document.createElement('div');
    backdrop.className = 'msgbox-backdrop';
    var dialog = document.createElement('dialog');
    dialog.className = 'msgbox';
    if (box.owner)
      dialog.dataset.owner = box.owner;
    dialog.setAttribute('role', 'dialog');
    dialog.setAttribute('aria-modal', 'true');
    dialog.setAttribute('aria-labelledby', id + '-title');
    dialog.setAttribute('aria-describedby', id + '-prompt');
    var bar = document.createElement('div');
    bar.className = 'titlebar';
    var heading = document.createElement('h2');
    heading.id = id + '-title';
    heading.textContent = box.title;
    bar.appendChild(heading);
    var text = document.createElement('p');
    text.id = id + '-prompt';
    text.textContent = box.prompt;
    var ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    dialog.appendChild(bar);
    dialog.appendChild(text);
    dialog.appendChild(ok);
    backdrop.appendChild(dialog);
    return new Promise(function (resolve) {
      var state = 'arriving';
      // The focus goes back before the box goes, so that a screen reader
      // hears where it lands: a focused element removed first would leave it
      // on nothing. The program then gives it where the forms' rule says.
      var finish = function () {
        if (state === 'closed')
          return;
        state = 'closed';
        document.removeEventListener('keydown', early, true);
        if (before && before.isConnected && before.focus)
          before.focus();
        // Closed, it stays a while for screen readers, unseen and out of the
        // pointer's way: one takes the focus's move in its own time, and a
        // move from what is gone by then it takes for none.
        dialog.open = false;
        backdrop.classList.add('closing');
        resolve();
        setTimeout(function () { backdrop.remove(); }, 500);
      };
      // The box is on the page a frame before it takes the focus, so that a
      // screen reader has it whole when the focus comes and says it with
      // the focus once. A key meanwhile is the box's, as on its OK.
      var early = function (event) {
        var key = webForms.keys.name(event);
        event.preventDefault();
        event.stopPropagation();
        arrive();
        if (key === 'Enter' || key === ' ' || key === 'Escape')
          finish();
      };
      var arrive = function () {
        if (state !== 'arriving')
          return;
        state = 'open';
        document.removeEventListener('keydown', early, true);
        dialog.classList.remove('arriving');
        dialog.open = true;
        ok.focus();
      };
      ok.addEventListener('click', finish);
      dialog.addEventListener('keydown', function (event) {
        var key = webForms.keys.name(event);
        if (key === 'Tab') {
          ok.focus();
          event.preventDefault();
        } else if (key === 'Escape') {
          event.preventDefault();
          finish();
        }
      });
      // A box that closes as the next opens goes first: left longer, its
      // removal would come after the next box has the focus.
      document.querySelectorAll('.msgbox-backdrop.closing').forEach(function (old) {
        old.remove();
      });
      dialog.classList.add('arriving');
      document.addEventListener('keydown', early, true);
      // In its form's region: a screen reader does not hear the focus leave
      // the region for it.
      var owner = box.owner && document.getElementById(box.owner);
      (owner || document.querySelector('main') || document.body).appendChild(backdrop);
      // A page that is not drawn has no frames: a timer stands in.
      requestAnimationFrame(function () { setTimeout(arrive, 0); });
      setTimeout(arrive, 100);
    });
  }

  return {
    show: show,
    removeAll: function () {
      document.querySelectorAll('.msgbox-backdrop').forEach(function (box) { box.remove(); });
    },
  };
})();
