// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page side of the forms runtime, in parts by job: the loader (this
// file), the events, the building of each form on its markup, the keys, the
// message boxes and the clipboard. Each part is one object of `webForms`.
var webForms = {};

// The module beside the script: streamed from quomira100.wasm where the page
// may fetch it (http and https), and from quomira100.wasm.js, which carries
// it as base64, where it may not (file://). Both through the loader's
// documented instantiateWasm hook.
webForms.loader = (function () {
  var base = document.currentScript ? document.currentScript.src : location.href;
  var embedded = null;

  function fromScript() {
    return new Promise(function (resolve, reject) {
      embedded = resolve;
      var script = document.createElement('script');
      script.src = new URL('quomira100.wasm.js', base).href;
      script.onerror = function () { reject(new Error('quomira100.wasm.js did not load')); };
      document.head.appendChild(script);
    });
  }

  function instantiate(imports) {
    if (location.protocol === 'file:')
      return fromScript().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    var url = new URL('quomira100.wasm', base).href;
    // A host's error page is no module: it fails here, by its status.
    var fetched = function () {
      return fetch(url, { credentials: 'same-origin' }).then(function (response) {
        if (!response.ok)
          throw new Error('quomira100.wasm: the host answered ' + response.status);
        return response;
      });
    };
    var whole = function () {
      return fetched().then(function (response) { return response.arrayBuffer(); })
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    };
    // A host that sends the module under another type than application/wasm
    // gets it compiled whole.
    if (!WebAssembly.instantiateStreaming)
      return whole();
    return WebAssembly.instantiateStreaming(fetched(), imports).catch(function (error) {
      // Only a module sent under another type is tried again, whole.
      return error instanceof TypeError ? whole() : Promise.reject(error);
    });
  }

  // What failed, in words, by the error the browser gave.
  function failure(error) {
    if (error instanceof WebAssembly.LinkError)
      return 'Its module, quomira100.wasm, does not fit its program, quomira100.js:'
        + ' they are of two releases.';
    if (error instanceof WebAssembly.CompileError)
      return 'Its module, quomira100.wasm, could not be compiled.';
    return location.protocol === 'file:' ? 'Its module, quomira100.wasm.js, did not load.'
                                         : 'Its module, quomira100.wasm, did not load.';
  }

  return {
    // Called by quomira100.wasm.js with the module's bytes as base64.
    embedded: function (base64) {
      var bytes;
      if (Uint8Array.fromBase64) {
        bytes = Uint8Array.fromBase64(base64);
      } else {
        var text = atob(base64);
        bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i)
          bytes[i] = text.charCodeAt(i);
      }
      if (embedded)
        embedded(bytes);
    },
    instantiate: instantiate,
    failure: failure,
  };
})();

Module['instantiateWasm'] = function (imports, receiveInstance) {
  webForms.loader.instantiate(imports).then(function (result) {
    // The program starts in here: a module that links but is not the one
    // its script was built with fails as it runs.
    try {
      receiveInstance(result.instance, result.module);
    } catch (error) {
      webForms.events.cannotStart('Its program stopped with an error as it started.', error);
    }
  }, function (error) {
    webForms.events.cannotStart(webForms.loader.failure(error), error);
  });
  return {};
};
