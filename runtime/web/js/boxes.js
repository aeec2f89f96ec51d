// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes: modal alert dialogs named by their title and described by
// their prompt, the focus on OK, which Tab and Shift+Tab do not leave. The
// program waits until one is closed, by OK, Enter or Escape; it then gives
// the focus back itself.
//
// A box is built whole and put on the page once, open: a dialog shown with
// showModal() is moved into the top layer after it was added, and a screen
// reader hears it added twice. It is modal by its own means instead: a
// backdrop takes the pointer, the keys stay on OK and the rest of the page
// is left as it is (made inert, its nodes would come back to a screen
// reader as new when the box goes, the live line read again as news).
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
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-modal', 'true');
    dialog.setAttribute('aria-labelledby', id + '-title');
    dialog.setAttribute('aria-describedby', id + '-prompt');
    dialog.open = true;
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
      // The focus goes back before the box goes, so that a screen reader
      // hears where it lands: a focused element removed first would leave it
      // on nothing. The program then gives it where the forms' rule says.
      var finish = function () {
        if (!dialog.open)
          return;
        if (before && before.isConnected && before.focus)
          before.focus();
        // Closed, it stays drawn a frame longer, out of the pointer's way.
        dialog.open = false;
        backdrop.classList.add('closing');
        resolve();
        requestAnimationFrame(function () { setTimeout(function () { backdrop.remove(); }, 50); });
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
      (document.querySelector('main') || document.body).appendChild(backdrop);
      ok.focus();
    });
  }

  return {
    show: show,
    removeAll: function () {
      document.querySelectorAll('.msgbox-backdrop').forEach(function (box) { box.remove(); });
    },
  };
})();
