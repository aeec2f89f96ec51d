// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copy on an output box (marked data-copy): Ctrl+C, and a context menu with
// Copy, opened at the mouse, or at the box's corner by Shift+F10 and the
// Menu key. What is copied is the box's whole text, however it is shown.
webForms.clipboard = (function () {
  function copy(text) {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text);
      return;
    }
    copyByCommand(text);
  }

  // Where the asynchronous clipboard is missing (an older browser, or one
  // that keeps it from this page's scheme): the old call.
  function copyByCommand(text) {
    var onCopy = function (event) {
      event.clipboardData.setData('text/plain', text);
      event.preventDefault();
    };
    document.addEventListener('copy', onCopy, true);
    try {
      document.execCommand('copy');
    } finally {
      document.removeEventListener('copy', onCopy, true);
    }
  }

  function openMenu(element, x, y) {
    var menu = document.createElement('div');
    menu.className = 'contextmenu';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', 'Output');
    var item = document.createElement('button');
    item.type = 'button';
    item.setAttribute('role', 'menuitem');
    item.textContent = 'Copy';
    menu.appendChild(item);
    menu.style.left = x + 'px';
    menu.style.top = y + 'px';
    // The focus leaves the menu before it goes: a removed element's focus
    // would fall back to the page's body afterwards.
    var close = function () {
      element.focus();
      menu.remove();
    };
    item.addEventListener('click', function () { copy(element.textContent); close(); });
    menu.addEventListener('keydown', function (event) {
      if (event.key === 'Escape' || event.key === 'Tab') {
        close();
        event.preventDefault();
        event.stopPropagation();
      }
    });
    item.addEventListener('blur', function () { if (menu.isConnected) menu.remove(); });
    (document.querySelector('main') || document.body).appendChild(menu);
    item.focus();
  }

  function atCorner(element) {
    var box = element.getBoundingClientRect();
    openMenu(element, box.left + window.scrollX, box.bottom + window.scrollY);
  }

  function copyable(target) {
    return target.closest ? target.closest('[data-copy]') : null;
  }

  document.addEventListener('keydown', function (event) {
    var element = copyable(event.target);
    if (!element)
      return;
    if ((event.ctrlKey || event.metaKey) && (event.key === 'c' || event.key === 'C')) {
      copy(element.textContent);
      event.preventDefault();
    } else if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
      atCorner(element);
      event.preventDefault();
      event.stopPropagation();
    }
  }, true);

  document.addEventListener('contextmenu', function (event) {
    var element = copyable(event.target);
    if (!element)
      return;
    event.preventDefault();
    if (event.button === 2 || event.clientX || event.clientY)
      openMenu(element, event.pageX, event.pageY);
    else
      atCorner(element);
  });

  return {
    removeMenus: function () {
      document.querySelectorAll('.contextmenu').forEach(function (menu) { menu.remove(); });
    },
  };
})();
