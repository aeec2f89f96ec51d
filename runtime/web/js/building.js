// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each form on the markup the page was built with: the program takes the
// form's section over, and this is all it does there. Sizes reach the
// program in the description's pixels (twips at 96 DPI), which the style
// sheet turns into lengths by a unit that follows the text as drawn (--u),
// so that its rules hold whatever size the user reads at. Font sizes reach
// it in CSS pixels at the default font size; a smaller one is set as a
// ratio of the form's (--fit, and --line-fit for the output box's line),
// never as a length.
webForms.building = (function () {
  var byName = {};

  function unit(element) {
    return parseFloat(getComputedStyle(element).getPropertyValue('--u')) || 1;
  }

  function ratio(element, property) {
    return parseFloat(getComputedStyle(element).getPropertyValue(property)) || 1;
  }

  // The hidden probe of a form's client area: it measures every text the
  // rule asks for, in the controls' font (inherited from the client) at a
  // ratio `fit` of the form's font, the unit at that ratio its own --u.
  function probeOf(client) {
    var probe = client.querySelector(':scope > .measure.probe');
    if (!probe) {
      probe = document.createElement('span');
      probe.className = 'measure probe';
      probe.setAttribute('aria-hidden', 'true');
      client.appendChild(probe);
    }
    return probe;
  }

  // A printed line's width in CSS pixels at a ratio `fit` of the form's font.
  function lineText(client, text, fit) {
    var probe = probeOf(client);
    probe.style.setProperty('--fit', String(fit));
    probe.style.whiteSpace = 'pre';
    probe.style.removeProperty('--probe-width');
    probe.textContent = text;
    return probe.getBoundingClientRect().width;
  }

  function probeText(client, text, fit, wraps, width) {
    var probe = probeOf(client);
    probe.style.setProperty('--fit', String(fit));
    probe.style.whiteSpace = wraps ? 'normal' : 'pre';
    probe.textContent = text;
    if (wraps)
      probe.style.setProperty('--probe-width', String(width));
    else
      probe.style.removeProperty('--probe-width');
    // The glyphs may reach past the lines (a line height under the font's
    // own): what must fit is both.
    var box = probe.getBoundingClientRect();
    var range = document.createRange();
    range.selectNodeContents(probe);
    var drawn = range.getBoundingClientRect();
    return { width: Math.max(box.width, drawn.width),
             height: Math.max(box.height, drawn.height),
             unit: unit(probe) };
  }

  // The form's font in CSS pixels at the default font size (16 pixels to
  // the rem), whatever the user reads at: the rule's smallest size is a
  // share of what the user chose, not of what the text spacing makes of
  // the unit.
  function baseSize(client) {
    var section = client.closest('section.form');
    var scale = parseFloat(getComputedStyle(document.documentElement).fontSize) / 16 || 1;
    return parseFloat(getComputedStyle(section).fontSize) / scale;
  }

  // A caption's size in described pixels at font `size`, on one line, or
  // broken into lines as wide as the control where it wraps.
  function measureText(control, text, size, wraps) {
    var client = control.parentNode;
    var fit = size / baseSize(client);
    var width = parseFloat(getComputedStyle(control).getPropertyValue('--width')) || 0;
    var box = probeText(client, text, fit, wraps, width);
    return { width: Math.ceil(box.width / box.unit - 0.01),
             height: Math.ceil(box.height / box.unit - 0.01) };
  }

  function attach(description) {
    var section = document.getElementById(description.name);
    if (!section || !section.matches('section.form') || byName[description.name])
      return null;
    var client = section.querySelector('.client');
    var title = section.querySelector('#' + description.name + '-title');
    var menubar = section.querySelector('[role=menubar]');
    var controls = {};
    var fields = {};
    description.controls.forEach(function (control) {
      var element = document.getElementById(control.name);
      controls[control.name] = element;
      if (control.kind === 'textBox' && element) {
        var field = { element: element, edits: 0 };
        element.addEventListener('input', function () { ++field.edits; });
        fields[control.name] = field;
      }
    });
    // A text of the form's font, and the client area, watched: when the
    // user's text settings change the text's size (a font size, a style
    // sheet's spacing, a font that came late) or the window's width the
    // layout, the captions and the line are fitted again.
    var watched = document.createElement('span');
    watched.className = 'measure';
    watched.setAttribute('aria-hidden', 'true');
    watched.style.setProperty('--fit', '1');
    watched.textContent = 'Quomira100 0123456789';
    client.appendChild(watched);
    // What the line's fitting reads on every press, kept until the text
    // settings or the captions' size change.
    var known = {};
    function forget() { known = {}; }
    function base() {
      if (known.base === undefined)
        known.base = baseSize(client);
      return known.base;
    }
    function start() {
      if (known.start === undefined)
        known.start = base() * ratio(client, '--fit');
      return known.start;
    }
    function clientUnit() {
      if (known.unit === undefined)
        known.unit = unit(client);
      return known.unit;
    }

    // A form placed on the page (a dialog) stays inside the window: moved
    // left as far as it must, and, wider than the window at the user's text
    // settings, flowed as in a narrow window.
    function place() {
      if (section.hidden)
        return;
      section.classList.remove('flowed');
      section.style.removeProperty('left');
      if (getComputedStyle(section).position !== 'absolute')
        return;
      var box = section.getBoundingClientRect();
      var room = document.documentElement.clientWidth;
      if (box.width > room)
        section.classList.add('flowed');
      else if (box.right > room)
        section.style.left = (room - box.width + window.scrollX) + 'px';
    }
    window.addEventListener('resize', place);

    var seen = null;
    var observer = new ResizeObserver(function () {
      var text = watched.getBoundingClientRect();
      var area = client.getBoundingClientRect();
      if (!text.width)
        return;
      var size = [text.width, text.height, area.width, area.height].join(' ');
      if (seen !== null && seen !== size) {
        forget();
        place();
        webForms.events.refit(form);
      }
      seen = size;
    });
    observer.observe(watched);
    observer.observe(client);

    var shown = !section.hidden;
    // Each printed line is told to screen readers as news, also when it is
    // the line the box held before: by a live region of its own, so that
    // neither a refit nor the box's nodes coming back to a screen reader
    // read the line again. Each line comes in a paragraph of its own, every
    // second one with a no-break space after it, which is not heard: Orca
    // lets a live text that is the one it was told last pass as said.
    var news = document.createElement('div');
    news.className = 'visually-hidden';
    news.setAttribute('aria-live', 'polite');
    news.dataset.news = '';
    section.appendChild(news);
    var told = 0;
    function tell(text) {
      var line = document.createElement('p');
      line.textContent = text + (++told % 2 ? '' : '\u00a0');
      news.replaceChildren(line);
    }

    var form = {
      id: description.id,
      name: description.name,
      section: section,
      fields: fields,

      show: function () {
        shown = true;
        section.hidden = false;
        section.classList.remove('closing');
        place();
        webForms.building.raise(form);
      },
      // A form that holds the focus stays, unseen, until the program has
      // given the focus elsewhere and a screen reader has taken that move in
      // its own time: hidden at once, its focused control would go first and
      // the screen reader would hear nothing of where the focus lands.
      hide: function () {
        shown = false;
        section.classList.remove('active');
        if (!section.contains(document.activeElement)) {
          section.hidden = true;
          return;
        }
        section.classList.add('closing');
        setTimeout(function () {
          if (shown)
            return;
          section.classList.remove('closing');
          section.hidden = true;
        }, 500);
      },
      visible: function () { return shown && section.isConnected; },
      focus: function (name) {
        var element = controls[name];
        if (element && document.activeElement !== element)
          element.focus();
        if (element)
          element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      },
      activate: function () { webForms.building.raise(form); },
      openMenu: function () { webForms.keys.enterMenu(menubar); },
      detach: function () {
        observer.disconnect();
        delete byName[description.name];
      },

      // The form's caption, with no name, or a label's.
      setCaption: function (name, text) {
        if (!name) {
          title.textContent = text;
          if (section.hasAttribute('data-document-title'))
            document.title = text;
        } else {
          controls[name].textContent = text;
        }
      },

      // Caption fitting: the font size the captions start from, each
      // caption measured at a size, and the size the rule chose.
      captionFont: function () {
        forget();
        return { size: base() };
      },
      measure: function (name, text, size) {
        var element = controls[name];
        return measureText(element, text, size, element.classList.contains('wraps'));
      },
      setCaptionSize: function (size) {
        // Fitted: the size the style sheet gave for the first paint is done.
        client.dataset.fitted = '';
        if (size < base())
          client.style.setProperty('--fit', String(size / base()));
        else
          client.style.removeProperty('--fit');
        forget();
      },

      // The output box's line: the box's font size and inner width, a
      // line's width at a size, and the line shown at the size the rule
      // chose, with a visible mark where it is cut. The box keeps its size
      // (the client's unit); only its text is drawn smaller.
      lineBox: function (name) {
        var key = 'box ' + name;
        if (!known[key]) {
          var element = controls[name];
          var style = getComputedStyle(element);
          // Its padding is the box's, whatever size its line is drawn at.
          var inner = element.clientWidth
            - (parseFloat(style.paddingLeft) + parseFloat(style.paddingRight));
          known[key] = { size: start(), width: Math.floor(inner / clientUnit()) };
        }
        return known[key];
      },
      lineWidth: function (name, text, size) {
        if (!text)
          return 0;
        return Math.ceil(lineText(client, text, size / base()) / clientUnit() - 0.01);
      },
      showLine: function (line) {
        var element = controls[line.name];
        element.textContent = line.text;
        if (line.text && line.size < start())
          element.style.setProperty('--line-fit', String(line.size / start()));
        else
          element.style.removeProperty('--line-fit');
        element.classList.toggle('cut', line.cut);
        element.style.textOverflow = line.cut ? 'ellipsis' : '';
        if (line.printed && line.text)
          tell(line.text);
      },
    };
    byName[description.name] = form;
    return form;
  }

  return {
    attach: attach,
    form: function (name) { return byName[name] || null; },

    // A field may have changed with no input event (autofill, a script):
    // each is read afresh once in every event.
    fieldsChanged: function () {
      Object.keys(byName).forEach(function (name) {
        var fields = byName[name].fields;
        Object.keys(fields).forEach(function (field) { ++fields[field].edits; });
      });
    },

    // The form in front, its title bar shown active.
    raise: function (form) {
      Object.keys(byName).forEach(function (name) {
        byName[name].section.classList.toggle('active', byName[name] === form);
      });
    },

    removeAll: function () {
      document.querySelectorAll('section.form').forEach(function (section) { section.remove(); });
      Object.keys(byName).forEach(function (name) { delete byName[name]; });
    },
  };
})();
