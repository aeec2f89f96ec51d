// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard: each key in a form goes to the program, which says by the
// forms' one rule whether it takes it; a key it takes is the page's no more.
// The menu bar follows the web's menubar pattern: one item in the Tab order
// (the last one used), Left and Right (Home, End) move among the items,
// Escape and F10 go back to the form.
webForms.keys = (function () {
  // The key as the forms' rule names it. GTK sends Shift+Tab as its own key
  // (ISO_Left_Tab), which WebKitGTK reports as "Unidentified" on the Tab key.
  function name(event) {
    if (event.key === 'Unidentified' && event.code === 'Tab')
      return 'Tab';
    return event.key;
  }

  function items(menubar) {
    return Array.prototype.slice.call(menubar.querySelectorAll('[role=menuitem]'));
  }

  function enterItem(menubar, item) {
    items(menubar).forEach(function (other) { other.tabIndex = other === item ? 0 : -1; });
    item.focus();
  }

  function menuKey(menubar, form, event) {
    var all = items(menubar);
    var at = all.indexOf(event.target);
    var next = null;
    if (event.key === 'ArrowRight')
      next = all[(at + 1) % all.length];
    else if (event.key === 'ArrowLeft')
      next = all[(at + all.length - 1) % all.length];
    else if (event.key === 'Home')
      next = all[0];
    else if (event.key === 'End')
      next = all[all.length - 1];
    if (next) {
      enterItem(menubar, next);
      event.preventDefault();
    } else if ((event.key === 'Escape' || event.key === 'F10') && !event.shiftKey) {
      if (form)
        Module.formRestoreFocus(form.id);
      event.preventDefault();
    }
  }

  document.addEventListener('keydown', function (event) {
    if (event.isComposing || event.defaultPrevented)
      return;
    var section = event.target.closest ? event.target.closest('section.form') : null;
    if (!section || event.target.closest('.contextmenu'))
      return;
    var form = webForms.events.open() ? webForms.building.form(section.id) : null;
    var menubar = event.target.closest('[role=menubar]');
    if (menubar) {
      menuKey(menubar, form, event);
      return;
    }
    if (!form || event.target.closest('.titlebar'))
      return;
    var taken = Module.formKey(form.id, { key: name(event), code: event.code || '',
                                          shift: event.shiftKey, alt: event.altKey,
                                          control: event.ctrlKey || event.metaKey });
    if (taken === 'pass')
      return;
    event.preventDefault();
    if (taken !== 'taken')
      webForms.events.command(section.id, taken);
  });

  return {
    name: name,
    // The keyboard in the menu bar, on its first item.
    enterMenu: function (menubar) {
      if (menubar && items(menubar).length)
        enterItem(menubar, items(menubar)[0]);
    },
  };
})();
