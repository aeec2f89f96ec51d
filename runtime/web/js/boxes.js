// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes: modal alert dialogs named by their title and described by
// their prompt, the focus on OK, which Tab and Shift+Tab do not leave. The
// program waits until one is closed, by OK, Enter or Escape; it then gives
// the focus back itself.
webForms.boxes = (function () {
  var count = 0;

  function show(box) {
    var id = 'msgbox-' + ++count;
    var dialog = document.createElement('dialog');
    dialog.className = 'msgbox';
    if (box.owner)
      dialog.dataset.owner = box.owner;
    dialog.setAttribute('role', 'alertdialog');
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
    dialog.addEventListener('keydown', function (event) {
      if (event.key === 'Tab') {
        ok.focus();
        event.preventDefault();
      }
    });
    (document.querySelector('main') || document.body).appendChild(dialog);
    return new Promise(function (resolve) {
      // The close event comes a frame later: OK goes on at once.
      var finish = function () {
        if (!dialog.isConnected)
          return;
        if (dialog.open)
          dialog.close();
        dialog.remove();
        resolve();
      };
      ok.addEventListener('click', finish);
      dialog.addEventListener('close', finish);
      dialog.showModal();
      ok.focus();
    });
  }

  return {
    show: show,
    removeAll: function () {
      document.querySelectorAll('dialog.msgbox').forEach(function (dialog) { dialog.remove(); });
    },
  };
})();
