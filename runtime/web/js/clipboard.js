// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copy on an output box (marked data-copy): Ctrl+C, and a context menu with
// Copy, opened at the mouse, or at the box's corner by Shift+F10 and the
// Menu key. What is copied is the box's whole text, however it is shown.
webForms.clipboard = (function () {
  // The box's whole text. Where the browser refuses the asynchronous
  // clipboard (a permission denied, a page not focused), the old call is
  // tried; where that fails too, the page says so beside the box.
  function copy(text, element) {
    clearRefusal();
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(function (error) {
        if (!copyByCommand(text))
          refused(element, error);
      });
      return;
    }
    if (!copyByCommand(text))
      refused(element);
  }

  // Where the asynchronous clipboard is missing (an older browser, or one
  // that keeps it from this page's scheme): the old call. Whether the text
  // was copied.
  function copyByCommand(text) {
    var copied = false;
    var onCopy = function (event) {
      event.clipboardData.setData('text/plain', text);
      event.preventDefault();
      copied = true;
    };
    document.addEventListener('copy', onCopy, true);
    try {
      copied = document.execCommand('copy') && copied;
    } catch (error) {
      copied = false;
    } finally {
      document.removeEventListener('copy', onCopy, true);
    }
    return copied;
  }

  // The words that the copy failed, as an alert just below the box, until
  // the box loses the focus or the next copy.
  var refusal = null;
  function clearRefusal() {
    if (refusal)
      refusal.remove();
    refusal = null;
  }
  function refused(element, cause) {
    if (cause)
      console.warn('The clipboard refused the copy:', cause);
    if (!element || !element.isConnected)
      return;
    clearRefusal();
    refusal = document.createElement('p');
    refusal.className = 'copy-refused';
    refusal.setAttribute('role', 'alert');
    refusal.textContent = 'Not copied: the browser refused the clipboard.';
    var box = element.getBoundingClientRect();
    refusal.style.position = 'absolute';
    refusal.style.margin = '0';
    refusal.style.padding = '0.125em 0.25em';
    refusal.style.background = 'Canvas';
    refusal.style.color = 'CanvasText';
    refusal.style.border = '1px solid CanvasText';
    refusal.style.left = box.left + window.scrollX + 'px';
    refusal.style.top = box.bottom + window.scrollY + 'px';
    (document.querySelector('main') || document.body).appendChild(refusal);
    element.addEventListener('blur', clearRefusal, { once: true });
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
    item.addEventListener('click', function () { copy(element.textContent, element); close(); });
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
      copy(element.textContent, element);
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
      clearRefusal();
    },
  };
})();
