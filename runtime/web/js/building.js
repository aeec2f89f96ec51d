// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each form on the markup the page was built with: the program takes the
// form's section over, and this is all it does there. Sizes reach the
// program in CSS pixels at the default font size (16 px to the rem), so that
// its rules, made for 96 DPI, hold whatever size the user reads at.
webForms.building = (function () {
  var byName = {};

  // CSS pixels to the rem of the default font size.
  function scale() {
    return parseFloat(getComputedStyle(document.documentElement).fontSize) / 16 || 1;
  }

  function rem(pixels) { return pixels / 16 + 'rem'; }

  // A text's size in a control's font at `size`, on one line, or broken
  // into lines as wide as the control where it wraps. One hidden probe per
  // form serves every measure: the rule asks for many.
  function measureText(control, text, size, wraps) {
    var client = control.parentNode;
    var probe = client.querySelector(':scope > .measure');
    if (!probe) {
      probe = document.createElement('span');
      probe.className = 'measure';
      probe.setAttribute('aria-hidden', 'true');
      probe.style.position = 'absolute';
      probe.style.visibility = 'hidden';
      probe.style.left = '0';
      probe.style.top = '0';
      client.appendChild(probe);
    }
    var style = getComputedStyle(control);
    probe.style.fontFamily = style.fontFamily;
    probe.style.fontWeight = style.fontWeight;
    probe.style.fontStyle = style.fontStyle;
    probe.style.letterSpacing = style.letterSpacing;
    probe.style.wordSpacing = style.wordSpacing;
    probe.style.lineHeight = style.lineHeight;
    probe.style.fontSize = rem(size);
    probe.style.whiteSpace = wraps ? 'normal' : 'pre';
    probe.style.width = wraps ? control.clientWidth + 'px' : '';
    probe.textContent = text;
    var box = probe.getBoundingClientRect();
    var s = scale();
    return { width: Math.ceil(box.width / s - 0.01), height: Math.ceil(box.height / s - 0.01) };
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
    var form = {
      id: description.id,
      name: description.name,
      section: section,
      fields: fields,

      show: function () {
        section.hidden = false;
        webForms.building.raise(form);
      },
      hide: function () {
        section.hidden = true;
        section.classList.remove('active');
      },
      visible: function () { return !section.hidden && section.isConnected; },
      focus: function (name) {
        var element = controls[name];
        if (element && document.activeElement !== element)
          element.focus();
      },
      activate: function () { webForms.building.raise(form); },
      openMenu: function () { webForms.keys.enterMenu(menubar); },
      detach: function () { delete byName[description.name]; },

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
        return { size: parseFloat(getComputedStyle(client).fontSize) / scale() };
      },
      measure: function (name, text, size) {
        var element = controls[name];
        return measureText(element, text, size, element.classList.contains('wraps'));
      },
      setCaptionSize: function (size) {
        if (size < parseFloat(getComputedStyle(client).fontSize) / scale())
          client.style.fontSize = rem(size);
      },

      // The output box's line: the box's font size and inner width, a
      // line's width at a size, and the line shown at the size the rule
      // chose, with a visible mark where it is cut.
      // The box's own size is the form's: a line shown smaller keeps it
      // as the size the next line starts from.
      lineBox: function (name) {
        var element = controls[name];
        var style = getComputedStyle(element);
        var s = scale();
        var inner = element.clientWidth - parseFloat(style.paddingLeft)
          - parseFloat(style.paddingRight);
        return { size: parseFloat(getComputedStyle(client).fontSize) / s,
                 width: Math.floor(inner / s) };
      },
      lineWidth: function (name, text, size) {
        return text ? measureText(controls[name], text, size, false).width : 0;
      },
      showLine: function (line) {
        var element = controls[line.name];
        element.textContent = line.text;
        element.style.fontSize = line.text ? rem(line.size) : '';
        element.classList.toggle('cut', line.cut);
        element.style.textOverflow = line.cut ? 'ellipsis' : '';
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
