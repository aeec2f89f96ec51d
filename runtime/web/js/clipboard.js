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

  // The menu goes in the form's region, beside what it acts on, and is
  // placed at the first of its places that stays in the window and covers
  // no caption: at the point asked for, then around the box.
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
    // The focus leaves the menu before it goes: a removed element's focus
    // would fall back to the page's body afterwards.
    var close = function () {
      element.focus();
      menu.remove();
    };
    item.addEventListener('click', function () { copy(element.textContent, element); close(); });
    menu.addEventListener('keydown', function (event) {
      var key = webForms.keys.name(event);
      if (key === 'Escape' || key === 'Tab') {
        close();
        event.preventDefault();
        event.stopPropagation();
      }
    });
    item.addEventListener('blur', function () { if (menu.isConnected) menu.remove(); });
    (element.closest('section.form') || document.querySelector('main') || document.body)
      .appendChild(menu);
    place(menu, element, x, y);
    item.focus();
  }

  function overlaps(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }

  // x and y in the viewport's pixels.
  function place(menu, element, x, y) {
    var size = menu.getBoundingClientRect();
    var box = element.getBoundingClientRect();
    var candidates = [[x, y], [box.left, box.bottom], [box.left, box.top - size.height],
                      [box.right, box.top], [box.left - size.width, box.top],
                      [box.left, box.top]];
    var captions = Array.prototype.map.call(
      document.querySelectorAll('section.form:not([hidden]) label.control'),
      function (label) { return label.getBoundingClientRect(); });
    var width = document.documentElement.clientWidth;
    var height = document.documentElement.clientHeight;
    var chosen = candidates.filter(function (at) {
      var rect = { left: at[0], top: at[1], right: at[0] + size.width,
                   bottom: at[1] + size.height };
      return rect.left >= 0 && rect.top >= 0 && rect.right <= width && rect.bottom <= height
        && !captions.some(function (caption) { return overlaps(rect, caption); });
    })[0] || [box.left, box.top];
    // From the viewport to the menu's containing block.
    var parent = menu.offsetParent;
    var origin = parent && parent !== document.body && parent !== document.documentElement
      ? parent.getBoundingClientRect() : { left: -window.scrollX, top: -window.scrollY };
    var border = parent ? [parent.clientLeft || 0, parent.clientTop || 0] : [0, 0];
    menu.style.left = (chosen[0] - origin.left - border[0]) + 'px';
    menu.style.top = (chosen[1] - origin.top - border[1]) + 'px';
  }

  function atCorner(element) {
    var box = element.getBoundingClientRect();
    openMenu(element, box.left, box.bottom);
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
    // The engine's own menu never comes over the page's: Firefox sends the
    // Menu key's contextmenu to the Copy item that has the focus by then.
    if (event.target.closest && event.target.closest('.contextmenu')) {
      event.preventDefault();
      return;
    }
    var element = copyable(event.target);
    if (!element)
      return;
    event.preventDefault();
    if (event.button === 2 || event.clientX || event.clientY)
      openMenu(element, event.clientX, event.clientY);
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
