// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page side of the forms runtime: builds each form's elements from what
// the C++ side describes, hands every click to it, and shows message boxes.
// Places arrive in CSS pixels, which the browser scales as the desktop does
// for its DPI.
// The module travels inside the script as a data: URL. The loader would
// fetch() it first, which the page's Content-Security-Policy refuses (and
// logs); it is decoded here with the browser's own base64 decoder instead,
// and byte by byte where the browser has none.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  var base64 = wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1);
  var bytes;
  if (Uint8Array.fromBase64) {
    bytes = Uint8Array.fromBase64(base64);
  } else {
    var text = atob(base64);
    bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i)
      bytes[i] = text.charCodeAt(i);
  }
  WebAssembly.instantiate(bytes, imports).then(function (result) {
    receiveInstance(result.instance, result.module);
  });
  return {};
};

var webForms = {
  forms: [],
  busy: false,
  idleWaiters: [],
  appTitle: '',

  // Runs one event in the program. A handler that waits in a message box
  // suspends; events that come meanwhile (none can: the box is modal) are
  // dropped rather than run inside it.
  dispatch: function (form, name) {
    if (webForms.busy)
      return;
    webForms.busy = true;
    // A field may have been changed without an input event (autofill, a
    // script): every field is read afresh once in each event.
    webForms.forms.forEach(function (f) {
      for (var field in f.gens)
        ++f.gens[field];
    });
    var done = function () {
      webForms.busy = false;
      var waiters = webForms.idleWaiters;
      webForms.idleWaiters = [];
      waiters.forEach(function (resolve) { resolve(); });
    };
    var running;
    try {
      running = Module.ccall('webFormEvent', null, ['number', 'string'], [form, name],
        { async: true });
    } catch (error) {
      done();
      throw error;
    }
    // A handler that showed no box has already ended: the page is free at
    // once, not only after the promise settles.
    if (!Asyncify.currData)
      done();
    else
      running.then(done, function (error) { done(); throw error; });
  },

  // Resolves once no handler runs.
  idle: function () {
    return webForms.busy ? new Promise(function (resolve) { webForms.idleWaiters.push(resolve); })
                         : Promise.resolve();
  },

  createForm: function (name, caption, width, height, fixed, menu, left, top) {
    var section = document.createElement('section');
    section.className = 'form' + (fixed ? ' fixed' : '');
    section.id = name;
    section.hidden = true;
    var titleId = name + '-title';
    section.setAttribute('aria-labelledby', titleId);
    if (fixed)
      section.setAttribute('role', 'dialog');
    if (left >= 0) {
      section.style.position = 'absolute';
      section.style.left = left + 'px';
      section.style.top = top + 'px';
    }
    var title = document.createElement('div');
    title.className = 'titlebar';
    var heading = document.createElement(webForms.forms.length ? 'h2' : 'h1');
    heading.id = titleId;
    heading.textContent = caption;
    title.appendChild(heading);
    var form = { section: section, heading: heading, controls: {}, order: [], gens: {},
                 defaultButton: '', cancelButton: '', lastFocus: null, id: webForms.forms.length };
    if (fixed) {
      var close = document.createElement('button');
      close.className = 'close';
      close.setAttribute('aria-label', 'Close');
      close.textContent = '\u00d7';
      close.tabIndex = -1;
      close.addEventListener('click', function () { webForms.dispatch(form.id, ''); });
      title.appendChild(close);
    }
    section.appendChild(title);
    if (menu) {
      form.menubar = document.createElement('div');
      form.menubar.className = 'menubar';
      form.menubar.setAttribute('role', 'menubar');
      form.menubar.setAttribute('aria-label', caption);
      section.appendChild(form.menubar);
    }
    var client = document.createElement('div');
    client.className = 'client';
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    section.appendChild(client);
    form.client = client;
    section.addEventListener('keydown', function (event) { webForms.formKey(form, event); });
    section.addEventListener('focusin', function (event) {
      if (form.order.indexOf(event.target) >= 0)
        form.lastFocus = event.target;
    });
    document.body.appendChild(section);
    webForms.forms.push(form);
    return form.id;
  },

  addMenuCommand: function (formId, name, caption) {
    var form = webForms.forms[formId];
    var item = document.createElement('button');
    item.id = name;
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1;
    item.textContent = caption;
    item.addEventListener('click', function () { webForms.dispatch(formId, name); });
    item.addEventListener('keydown', function (event) {
      var items = Array.prototype.slice.call(form.menubar.children);
      var at = items.indexOf(item);
      if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
        var step = event.key === 'ArrowRight' ? 1 : items.length - 1;
        items[(at + step) % items.length].focus();
        event.preventDefault();
      } else if (event.key === 'Escape') {
        webForms.focusBack(form);
        event.preventDefault();
        event.stopPropagation();
      }
    });
    form.menubar.appendChild(item);
  },

  // The caption without its "&", with the access key underlined.
  setCaptionText: function (element, caption) {
    element.textContent = '';
    var at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length) {
      element.textContent = caption;
      return '';
    }
    element.appendChild(document.createTextNode(caption.slice(0, at)));
    var key = document.createElement('u');
    key.textContent = caption[at + 1];
    element.appendChild(key);
    element.appendChild(document.createTextNode(caption.slice(at + 2)));
    return caption[at + 1].toLowerCase();
  },

  // kind: 0 text box, 1 label, 2 picture box, 3 command button, 4 image.
  addControl: function (formId, kind, name, left, top, width, height, caption, captionFor,
                        black, wraps, picture, accessibleName) {
    var form = webForms.forms[formId];
    var element;
    if (kind === 0) {
      element = document.createElement('input');
      element.type = 'text';
      element.autocomplete = 'off';
      element.spellcheck = false;
      form.gens[name] = 0;
      element.addEventListener('input', function () { ++form.gens[name]; });
    } else if (kind === 1) {
      element = document.createElement('label');
      if (captionFor)
        element.htmlFor = captionFor;
      element.textContent = caption;
    } else if (kind === 2) {
      element = document.createElement('output');
      element.setAttribute('role', 'status');
      element.setAttribute('aria-live', 'polite');
      element.tabIndex = 0;
      webForms.copyable(element);
    } else if (kind === 3) {
      element = document.createElement('button');
      element.type = 'button';
      var key = webForms.setCaptionText(element, caption);
      if (key) {
        element.dataset.accessKey = key;
        element.setAttribute('aria-keyshortcuts', 'Alt+' + key.toUpperCase());
      }
      element.addEventListener('click', function () { webForms.dispatch(formId, name); });
    } else {
      element = document.createElement('img');
      element.src = picture;
      element.alt = accessibleName;
    }
    element.id = name;
    element.className = 'control';
    if (black)
      element.classList.add('black');
    if (wraps)
      element.classList.add('wraps');
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    if (kind !== 1 && kind !== 4)
      form.order.push(element);
    form.controls[name] = element;
    form.client.appendChild(element);
  },

  addLine: function (formId, left, top, width, thickness, colour) {
    var line = document.createElement('div');
    line.className = 'line';
    line.setAttribute('aria-hidden', 'true');
    line.style.left = left + 'px';
    line.style.top = top + 'px';
    line.style.width = width + 'px';
    line.style.height = thickness + 'px';
    line.style.background = colour;
    webForms.forms[formId].client.appendChild(line);
  },

  // Tab and Shift+Tab go round the form's controls in tab order; Enter and
  // Escape press the default and cancel buttons where the form has them;
  // Alt and a letter press the button of that access key; F10 opens the menu.
  formKey: function (form, event) {
    var order = form.order;
    if (event.key === 'Tab' && order.length) {
      var at = order.indexOf(document.activeElement);
      var next = at < 0 ? 0 : (at + (event.shiftKey ? order.length - 1 : 1)) % order.length;
      order[next].focus();
      event.preventDefault();
    } else if (event.key === 'Enter' && form.defaultButton
               && document.activeElement.tagName !== 'BUTTON') {
      form.controls[form.defaultButton].click();
      event.preventDefault();
    } else if (event.key === 'Escape' && form.cancelButton) {
      form.controls[form.cancelButton].click();
      event.preventDefault();
    } else if (event.altKey && event.key.length === 1) {
      var key = event.key.toLowerCase();
      for (var name in form.controls) {
        if (form.controls[name].dataset.accessKey === key) {
          form.controls[name].click();
          event.preventDefault();
        }
      }
    } else if (event.key === 'F10' && !event.shiftKey && form.menubar) {
      form.menubar.firstChild.focus();
      event.preventDefault();
    }
  },

  // The platform's font, made smaller where a caption would not fit its box.
  fitCaptions: function (form) {
    var labels = form.client.querySelectorAll('label');
    var fits = function () {
      return Array.prototype.every.call(labels, function (label) {
        return label.scrollWidth <= label.clientWidth && label.scrollHeight <= label.clientHeight;
      });
    };
    // Text widths scale with the font: one measure gives the size to try,
    // and smaller steps follow only where rounding needs them.
    var size = parseFloat(getComputedStyle(form.client).fontSize);
    var scale = 1;
    Array.prototype.forEach.call(labels, function (label) {
      if (label.scrollWidth > label.clientWidth)
        scale = Math.min(scale, label.clientWidth / label.scrollWidth);
    });
    var step = Math.max(8, Math.floor(size * scale * 2) / 2);
    if (step < size) {
      size = step;
      form.client.style.fontSize = size + 'px';
    }
    while (!fits() && size > 8) {
      size -= 0.5;
      form.client.style.fontSize = size + 'px';
    }
  },

  focusBack: function (form) {
    (form.lastFocus || form.order[0]).focus();
  },

  // Ctrl+C, and a context menu with Copy, copy the box's text; the menu opens
  // at the mouse, or at the box's corner from the keyboard.
  copyable: function (element) {
    var copy = function () {
      var text = element.textContent;
      var onCopy = function (event) {
        event.clipboardData.setData('text/plain', text);
        event.preventDefault();
      };
      document.addEventListener('copy', onCopy, true);
      try { document.execCommand('copy'); } finally {
        document.removeEventListener('copy', onCopy, true);
      }
    };
    var openMenu = function (x, y) {
      var menu = document.createElement('div');
      menu.className = 'contextmenu';
      menu.setAttribute('role', 'menu');
      menu.setAttribute('aria-label', 'Output');
      var item = document.createElement('button');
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
      item.addEventListener('click', function () { copy(); close(); });
      menu.addEventListener('keydown', function (event) {
        if (event.key === 'Escape' || event.key === 'Tab') {
          close();
          event.preventDefault();
          event.stopPropagation();
        }
      });
      item.addEventListener('blur', function () { if (menu.isConnected) menu.remove(); });
      document.body.appendChild(menu);
      item.focus();
    };
    element.addEventListener('keydown', function (event) {
      if ((event.ctrlKey || event.metaKey) && (event.key === 'c' || event.key === 'C')) {
        copy();
        event.preventDefault();
      } else if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
        var box = element.getBoundingClientRect();
        openMenu(box.left + window.scrollX, box.bottom + window.scrollY);
        event.preventDefault();
        event.stopPropagation();
      }
    });
    element.addEventListener('contextmenu', function (event) {
      event.preventDefault();
      if (event.button === 2 || event.clientX || event.clientY)
        openMenu(event.pageX, event.pageY);
      else {
        var box = element.getBoundingClientRect();
        openMenu(box.left + window.scrollX, box.bottom + window.scrollY);
      }
    });
  },

  // A modal box with its title, prompt and one OK button. Resolves once it is
  // closed, however that happens, with the focus back where it was.
  messageBox: function (title, prompt) {
    var had = document.activeElement;
    var dialog = document.createElement('dialog');
    dialog.className = 'msgbox';
    var id = 'msgbox-' + Date.now() + '-' + Math.floor(Math.random() * 1e9);
    dialog.setAttribute('aria-labelledby', id + '-title');
    dialog.setAttribute('aria-describedby', id + '-prompt');
    var bar = document.createElement('div');
    bar.className = 'titlebar';
    var heading = document.createElement('h2');
    heading.id = id + '-title';
    heading.textContent = title;
    bar.appendChild(heading);
    var text = document.createElement('p');
    text.id = id + '-prompt';
    text.textContent = prompt;
    var ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    dialog.appendChild(bar);
    dialog.appendChild(text);
    dialog.appendChild(ok);
    document.body.appendChild(dialog);
    return new Promise(function (resolve) {
      // The close event comes a frame later: OK goes on at once.
      var finish = function () {
        if (!dialog.isConnected)
          return;
        if (dialog.open)
          dialog.close();
        dialog.remove();
        if (had && had.isConnected && had !== document.body)
          had.focus();
        resolve();
      };
      ok.addEventListener('click', finish);
      dialog.addEventListener('close', finish);
      dialog.showModal();
      ok.focus();
    });
  },

  // Program end: every form goes, and the page says so and offers a new start.
  end: function () {
    webForms.forms.forEach(function (form) { form.section.remove(); });
    document.querySelectorAll('dialog, .contextmenu').forEach(function (e) { e.remove(); });
    var notice = document.createElement('section');
    notice.className = 'ended';
    notice.setAttribute('role', 'status');
    var text = document.createElement('p');
    text.textContent = webForms.appTitle + ' has ended.';
    var again = document.createElement('button');
    again.type = 'button';
    again.textContent = 'Start again';
    again.addEventListener('click', function () { location.reload(); });
    notice.appendChild(text);
    notice.appendChild(again);
    document.body.appendChild(notice);
    again.focus();
  },
};
