// The page around the game: it turns the page's address into the game's command line,
// fetches a recording named there (from this site only), hands a recording chosen or
// dropped by the player to a viewer, and lets the player download the recordings kept in
// the browser. The game itself (brixol.js) is loaded last.
(function() {
  'use strict';

  var params = new URLSearchParams(window.location.search);
  var note = document.getElementById('note');
  var desk = document.getElementById('desk');
  var folder = '/brixol';
  var pickedKey = 'brixol-picked';
  var ended = null;  // the exit status once the game's program is over
  var afterEnd = null;

  function say(text) { note.textContent = text; }

  // A path of this site, or null: ?check= and ?replay= never reach another origin.
  function sameSite(path) {
    try {
      var url = new URL(path, window.location.href);
      return url.origin === window.location.origin && /^https?:$/.test(url.protocol) ? url : null;
    } catch (e) {
      return null;
    }
  }

  var errors = [];
  var Module = window.Module = {
    arguments: ['--data-dir', folder],
    preRun: [],
    print: function(line) { console.log(line); },
    printErr: function(line) {
      console.error(line);
      errors.push(line);
    },
    brixolNote: say,
    // Each copy of the player's files to IndexedDB, counted for whoever watches the page.
    brixolFilesKept: function() {
      var kept = Number(document.body.getAttribute('data-files-kept') || 0) + 1;
      document.body.setAttribute('data-files-kept', String(kept));
    },
    // Each sound cue that starts playing, counted likewise.
    brixolSoundStarted: function() {
      var started = Number(document.body.getAttribute('data-sounds-started') || 0) + 1;
      document.body.setAttribute('data-sounds-started', String(started));
    },
    brixolEnded: function(status) {
      ended = status;
      document.body.setAttribute('data-status', String(status));
      if (status !== 0 && errors.length && !params.has('check')) say(errors[errors.length - 1].replace(/^brixol: /, ''));
      else if (status === 0 && !note.textContent && !params.has('check')) say('Brixol has ended. Reload the page to play again.');
      if (afterEnd) afterEnd();
    },
  };
  if (params.has('scale')) Module.arguments.push('--scale', params.get('scale'));

  // The recording to check or watch goes into the in-memory file system under the name
  // it was given, so the game's messages name it as the command line would.
  function fetchRecording(path) {
    Module.preRun.push(function() {
      var url = sameSite(path);
      if (!url) return;  // never fetched; the reader then says the file is not found
      Module.addRunDependency('recording');
      fetch(url.href, {credentials: 'same-origin', redirect: 'error', cache: 'no-store'}).then(function(response) {
        return response.ok ? response.arrayBuffer() : null;
      }).catch(function() { return null; }).then(function(bytes) {
        if (bytes) {
          var slash = path.lastIndexOf('/');
          try {
            if (slash > 0) Module.FS.mkdirTree(path.slice(0, slash));
            Module.FS.writeFile(path, new Uint8Array(bytes));
          } catch (e) {
            console.error('brixol: cannot hold ' + path + ': ' + e);
          }
        }
        Module.removeRunDependency('recording');
      });
    });
  }

  if (params.has('check')) {
    Module.arguments = ['--check', params.get('check')];
    fetchRecording(params.get('check'));
  } else if (params.has('replay')) {
    Module.arguments = ['--replay', params.get('replay')];
    fetchRecording(params.get('replay'));
  } else if (params.has('picked')) {
    // A recording the player chose or dropped, handed over by the page that played.
    var picked = null;
    try {
      picked = JSON.parse(window.sessionStorage.getItem(pickedKey) || 'null');
    } catch (e) {
      picked = null;
    }
    var name = picked && typeof picked.name === 'string' ? picked.name.replace(/[\/\\]/g, '_') : 'recording.replay';
    Module.arguments = ['--replay', name];
    Module.preRun.push(function() {
      if (!picked || typeof picked.bytes !== 'string') return;
      var bytes = new Uint8Array(picked.bytes.length);
      for (var i = 0; i < bytes.length; ++i) bytes[i] = picked.bytes.charCodeAt(i) & 0xFF;
      Module.FS.writeFile(name, bytes);
    });
  }
  if (params.has('speed') && Module.arguments[0] === '--replay') Module.arguments.push('--speed', params.get('speed'));

  // A recording chosen or dropped: the game in this page ends (saving as its close button
  // does), then the page shows the recording in the viewer.
  function watch(file) {
    if (!file) return;
    if (file.size > 4 * 1024 * 1024) {
      say(file.name + ' is too large to watch here.');
      return;
    }
    file.arrayBuffer().then(function(buffer) {
      var bytes = new Uint8Array(buffer), text = '';
      for (var i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
      try {
        window.sessionStorage.setItem(pickedKey, JSON.stringify({name: file.name, bytes: text}));
      } catch (e) {
        say(file.name + ' is too large to watch here.');
        return;
      }
      var go = function() { window.location.assign(window.location.pathname + '?picked=1'); };
      if (ended !== null || !Module.brixolQuit) {
        go();
      } else {
        afterEnd = go;
        Module.brixolQuit();
      }
    });
  }

  document.getElementById('pick').addEventListener('change', function(e) { watch(e.target.files[0]); });
  desk.addEventListener('dragover', function(e) {
    e.preventDefault();
    desk.classList.add('drop');
  });
  desk.addEventListener('dragleave', function() { desk.classList.remove('drop'); });
  desk.addEventListener('drop', function(e) {
    e.preventDefault();
    desk.classList.remove('drop');
    if (e.dataTransfer && e.dataTransfer.files.length) watch(e.dataTransfer.files[0]);
  });

  // The recordings kept in the browser, downloaded as files.
  Array.prototype.forEach.call(document.querySelectorAll('#downloads button'), function(button) {
    button.addEventListener('click', function() {
      var name = button.getAttribute('data-file'), bytes = null;
      try {
        bytes = Module.FS.readFile(folder + '/' + name);
      } catch (e) {
        bytes = null;
      }
      if (!bytes) {
        say('There is no ' + name + ' yet.');
        return;
      }
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'text/plain'}));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 1000);
    });
  });
  if (params.has('check') || params.has('replay') || params.has('picked'))
    document.getElementById('downloads').hidden = true;

  var game = document.createElement('script');
  game.src = 'brixol.js';
  document.body.appendChild(game);
})();
