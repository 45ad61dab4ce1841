// The page's side of the browser back end (platform/web_backend.cpp): the windows as
// canvases on the page's desk (a dialog or a message box kept above the window it belongs
// to), the page's events queued for the game (game controllers' too), and Web Audio.
// Linked into the game with emcc --js-library.
mergeInto(LibraryManager.library, {
  $BrixolDesk: {
    // The kinds of event, as web_backend.cpp numbers them.
    kind: {
      mouseDown: 1, mouseUp: 2, mouseMove: 3, keyDown: 4, keyUp: 5, text: 6, close: 7, quit: 8,
      minimized: 9, restored: 10, moved: 11, exposed: 12, focusGained: 13, focusLost: 14,
      pad: 15, padGone: 16,
    },
    ready: false,
    desk: null,
    taskbar: null,
    windows: {},
    queue: [],
    waker: null,
    scale: 1,
    focused: 0,
    pageFocused: true,
    z: 10,
    held: 0,          // the mouse buttons held, as the layer's bits
    pressWindow: 0,   // the window the first held button went down on
    lastPress: null,  // for double-clicks: when, where and which window
    audio: null,
    playing: null,
    clipboard: '',
    heldPaste: null,
    channel: null,
    soonJobs: [],
    layout: {},       // what the keyboard's layout puts on a key without Shift, by its code
    pads: {},         // each controller's last state, by its index
    padsWatched: false,

    // Runs fn on the page's next turn, without the delay a timer of 0 gets.
    soon: function(fn) {
      BrixolDesk.soonJobs.push(fn);
      BrixolDesk.channel.port2.postMessage(0);
    },

    push: function(event) {
      BrixolDesk.queue.push(event);
      var wake = BrixolDesk.waker;
      if (wake) {
        BrixolDesk.waker = null;
        wake();
      }
    },

    ratio: function() { return window.devicePixelRatio || 1; },

    // Page pixels to layout pixels, rounding down.
    toLayout: function(v) { return Math.floor(v * BrixolDesk.ratio() / BrixolDesk.scale); },

    modifiers: function(e) { return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0); },

    place: function(w) {
      var k = BrixolDesk.scale / BrixolDesk.ratio();
      w.canvas.style.left = (w.x * k) + 'px';
      w.canvas.style.top = (w.y * k) + 'px';
      w.canvas.style.width = (w.width * k) + 'px';
      w.canvas.style.height = (w.height * k) + 'px';
    },

    // Raises a window, and above it every window that belongs to it (a dialog, a message
    // box), as a window manager keeps a dialog above its owner.
    raise: function(w, depth) {
      w.canvas.style.zIndex = String(++BrixolDesk.z);
      if ((depth || 0) >= 16) return;
      for (var id in BrixolDesk.windows) {
        var over = BrixolDesk.windows[id];
        if (over.modalFor === w.id && over !== w) BrixolDesk.raise(over, (depth || 0) + 1);
      }
    },

    // The window that takes the keyboard when window id is pressed or asked to: the front
    // one of those shown that belong to it, and so on up; id itself when none does.
    modalFront: function(id) {
      for (var depth = 0; depth < 16; ++depth) {
        var front = 0, frontZ = -1;
        for (var other in BrixolDesk.windows) {
          var w = BrixolDesk.windows[other];
          var z = Number(w.canvas.style.zIndex || 0);
          if (w.modalFor === id && w.shown && !w.minimized && z > frontZ) { front = w.id; frontZ = z; }
        }
        if (!front) return id;
        id = front;
      }
      return id;
    },

    // The keyboard goes to window id (0: none of ours); the layer hears of each change.
    focus: function(id) {
      var before = BrixolDesk.focused;
      if (id === before) return;
      BrixolDesk.focused = id;
      if (!BrixolDesk.pageFocused) return;
      if (before) BrixolDesk.push({kind: BrixolDesk.kind.focusLost, window: before});
      if (id) BrixolDesk.push({kind: BrixolDesk.kind.focusGained, window: id});
    },

    // The window in front that can take the keyboard, for when the focused one goes.
    front: function() {
      var best = 0, bestZ = -1;
      for (var id in BrixolDesk.windows) {
        var w = BrixolDesk.windows[id];
        var z = Number(w.canvas.style.zIndex || 0);
        if (w.shown && !w.minimized && !w.toolTip && z > bestZ) { best = w.id; bestZ = z; }
      }
      return best;
    },

    // A window about to show partly off the page moves onto it, and the layer hears of it.
    keepOnPage: function(w) {
      var width = BrixolDesk.toLayout(BrixolDesk.desk.clientWidth);
      var height = BrixolDesk.toLayout(BrixolDesk.desk.clientHeight);
      var x = Math.max(0, Math.min(w.x, width - w.width));
      var y = Math.max(0, Math.min(w.y, height - w.height));
      if (x === w.x && y === w.y) return;
      w.x = x;
      w.y = y;
      BrixolDesk.place(w);
      BrixolDesk.push({kind: BrixolDesk.kind.moved, window: w.id, x: x, y: y});
    },

    pointer: function(w, e) {
      var box = w.canvas.getBoundingClientRect();
      var desk = BrixolDesk.desk.getBoundingClientRect();
      var buttons = (e.buttons & 1 ? 1 : 0) | (e.buttons & 2 ? 2 : 0) | (e.buttons & 4 ? 4 : 0);
      var changed = buttons ^ BrixolDesk.held;
      var base = {
        window: w.id, x: BrixolDesk.toLayout(e.clientX - box.left), y: BrixolDesk.toLayout(e.clientY - box.top),
        shift: BrixolDesk.modifiers(e), screenX: BrixolDesk.toLayout(e.clientX - desk.left),
        screenY: BrixolDesk.toLayout(e.clientY - desk.top), clicks: 1,
      };
      if (changed === 0) {
        if (e.type === 'pointermove') BrixolDesk.push(Object.assign({kind: BrixolDesk.kind.mouseMove, button: buttons}, base));
        return;
      }
      // Each button that changed is one press or release, as the layer wants them.
      [1, 2, 4].forEach(function(bit) {
        if (!(changed & bit)) return;
        var down = (buttons & bit) !== 0;
        var event = Object.assign({kind: down ? BrixolDesk.kind.mouseDown : BrixolDesk.kind.mouseUp, button: bit}, base);
        if (down) {
          var now = performance.now(), last = BrixolDesk.lastPress;
          if (last && last.window === w.id && last.button === bit && now - last.time < 500 &&
              Math.abs(last.x - e.clientX) <= 4 && Math.abs(last.y - e.clientY) <= 4) {
            event.clicks = 2;
            BrixolDesk.lastPress = null;
          } else {
            BrixolDesk.lastPress = {window: w.id, button: bit, time: now, x: e.clientX, y: e.clientY};
          }
        }
        BrixolDesk.push(event);
      });
      BrixolDesk.held = buttons;
    },

    gesture: function() {
      if (BrixolDesk.audio) return;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      BrixolDesk.audio = new Context();
      BrixolDesk.audio.suspend();  // until the first cue
    },

    // Keys pressed with no modifier teach the page the layout, over what the browser said.
    learnLayout: function(e) {
      var plain = !e.shiftKey && !e.ctrlKey && !e.altKey && !e.metaKey &&
                  !(e.getModifierState && e.getModifierState('AltGraph'));
      if (plain && e.code && Array.from(e.key || '').length === 1) BrixolDesk.layout[e.code] = e.key;
    },

    // Controllers in the browser's standard layout, read once a frame while any is there
    // (the browser sends no event for a button); a change of buttons or stick is queued.
    watchPads: function() {
      if (BrixolDesk.padsWatched) return;
      BrixolDesk.padsWatched = true;
      var look = function() {
        var seen = {}, any = false;
        Array.prototype.forEach.call(navigator.getGamepads ? navigator.getGamepads() : [], function(pad) {
          if (!pad || !pad.connected || pad.mapping !== 'standard') return;
          any = seen[pad.index] = true;
          var buttons = 0;
          pad.buttons.forEach(function(b, i) { if (i < 31 && b.pressed) buttons |= 1 << i; });
          var axis = function(i) { return Math.round(Math.max(-1, Math.min(1, pad.axes[i] || 0)) * 32767); };
          var now = {button: buttons, x: axis(0), y: axis(1)}, last = BrixolDesk.pads[pad.index];
          if (last && last.button === now.button && last.x === now.x && last.y === now.y) return;
          BrixolDesk.pads[pad.index] = now;
          BrixolDesk.push(Object.assign({kind: BrixolDesk.kind.pad, window: pad.index}, now));
        });
        for (var index in BrixolDesk.pads) {
          if (seen[index]) continue;
          delete BrixolDesk.pads[index];
          BrixolDesk.push({kind: BrixolDesk.kind.padGone, window: Number(index)});
        }
        BrixolDesk.padsWatched = any;
        if (any) requestAnimationFrame(look);
      };
      look();
    },

    keyEvent: function(e, down) {
      if (down) BrixolDesk.learnLayout(e);
      BrixolDesk.gesture();
      var id = BrixolDesk.focused;
      if (!id) return;
      var kind = BrixolDesk.kind;
      var event = {kind: down ? kind.keyDown : kind.keyUp, window: id, shift: BrixolDesk.modifiers(e),
                   text: e.code + '\n' + (e.key || '')};
      var browserKey = /^F\d+$/.test(e.code) || e.metaKey || (e.ctrlKey && e.code !== 'KeyA');
      if (!browserKey) e.preventDefault();
      // Ctrl+V: the text comes with the paste event that follows; the key waits for it.
      if (down && e.ctrlKey && e.code === 'KeyV') {
        BrixolDesk.heldPaste = event;
        setTimeout(BrixolDesk.releasePaste, 200);
        return;
      }
      BrixolDesk.push(event);
      var characters = Array.from(e.key || '');
      if (down && characters.length === 1 && !e.ctrlKey && !e.metaKey)
        BrixolDesk.push({kind: kind.text, window: id, text: e.key});
    },

    releasePaste: function() {
      var held = BrixolDesk.heldPaste;
      BrixolDesk.heldPaste = null;
      if (held) BrixolDesk.push(held);
    },

    pageFocus: function() {
      var focused = !document.hidden && document.hasFocus();
      if (focused === BrixolDesk.pageFocused) return;
      BrixolDesk.pageFocused = focused;
      var id = BrixolDesk.focused;
      if (id) BrixolDesk.push({kind: focused ? BrixolDesk.kind.focusGained : BrixolDesk.kind.focusLost, window: id});
    },

    open: function() {
      BrixolDesk.desk = document.getElementById('desk') || document.body;
      BrixolDesk.taskbar = document.getElementById('taskbar') || BrixolDesk.desk;
      Module['brixolQuit'] = function() { BrixolDesk.push({kind: BrixolDesk.kind.quit}); };
      if (BrixolDesk.ready) return;
      BrixolDesk.ready = true;
      BrixolDesk.channel = new MessageChannel();
      BrixolDesk.channel.port1.onmessage = function() {
        var job = BrixolDesk.soonJobs.shift();
        if (job) job();
      };
      BrixolDesk.pageFocused = !document.hidden && document.hasFocus();
      window.addEventListener('keydown', function(e) { BrixolDesk.keyEvent(e, true); });
      window.addEventListener('keyup', function(e) { BrixolDesk.keyEvent(e, false); });
      window.addEventListener('paste', function(e) {
        BrixolDesk.clipboard = e.clipboardData ? e.clipboardData.getData('text') : '';
        BrixolDesk.releasePaste();
      });
      window.addEventListener('pointerdown', BrixolDesk.gesture);
      window.addEventListener('gamepadconnected', BrixolDesk.watchPads);
      // The browser's own map of the layout, where it has one (a press teaches the rest).
      if (navigator.keyboard && navigator.keyboard.getLayoutMap) {
        navigator.keyboard.getLayoutMap().then(function(map) {
          map.forEach(function(key, code) { if (!(code in BrixolDesk.layout)) BrixolDesk.layout[code] = key; });
        }).catch(function() {});
      }
      // A hidden tab or another window taking the keyboard is a lost focus, as on the desktop.
      document.addEventListener('visibilitychange', BrixolDesk.pageFocus);
      window.addEventListener('blur', BrixolDesk.pageFocus);
      window.addEventListener('focus', BrixolDesk.pageFocus);
    },
  },

  brixol_web_open__deps: ['$BrixolDesk'],
  brixol_web_open: function() { BrixolDesk.open(); },

  brixol_web_create_window__deps: ['$BrixolDesk'],
  brixol_web_create_window: function(id, title, x, y, width, height, toolTip) {
    var canvas = document.createElement('canvas');
    canvas.className = toolTip ? 'window tip' : 'window';
    canvas.width = width * BrixolDesk.scale;
    canvas.height = height * BrixolDesk.scale;
    canvas.hidden = true;
    canvas.setAttribute('data-window', String(id));
    canvas.setAttribute('aria-label', UTF8ToString(title));
    canvas.setAttribute('data-layout-width', String(width));
    canvas.setAttribute('data-layout-height', String(height));
    var w = {id: id, title: UTF8ToString(title), x: x, y: y, width: width, height: height, toolTip: !!toolTip,
             canvas: canvas, ctx: canvas.getContext('2d'), image: null, words: null, shown: false, minimized: false,
             modalFor: 0};
    BrixolDesk.windows[id] = w;
    BrixolDesk.place(w);
    if (!toolTip) {
      var onPointer = function(e) {
        e.preventDefault();
        if (e.type === 'pointerdown') {
          if (BrixolDesk.held === 0) BrixolDesk.pressWindow = id;
          canvas.setPointerCapture(e.pointerId);
          // A window that another belongs to (a dialog, a message box) gives that one the
          // keyboard; the press itself is the pressed window's, as on the desktop.
          BrixolDesk.focus(BrixolDesk.modalFront(id));
        }
        BrixolDesk.pointer(w, e);
      };
      ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'].forEach(function(type) {
        canvas.addEventListener(type, onPointer);
      });
      canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    }
    BrixolDesk.desk.appendChild(canvas);
  },

  brixol_web_destroy_window__deps: ['$BrixolDesk'],
  brixol_web_destroy_window: function(id) {
    var w = BrixolDesk.windows[id];
    if (!w) return;
    w.canvas.remove();
    if (w.button) w.button.remove();
    delete BrixolDesk.windows[id];
    for (var other in BrixolDesk.windows) {
      var over = BrixolDesk.windows[other];
      if (over.modalFor === id) {
        over.modalFor = 0;
        over.canvas.removeAttribute('data-modal-for');
      }
    }
    if (BrixolDesk.focused === id) BrixolDesk.focus(BrixolDesk.front());
  },

  brixol_web_show_window__deps: ['$BrixolDesk'],
  brixol_web_show_window: function(id, shown) {
    var w = BrixolDesk.windows[id];
    if (!w) return;
    w.shown = !!shown;
    if (shown) {
      BrixolDesk.keepOnPage(w);
      BrixolDesk.raise(w);
    }
    w.canvas.hidden = !shown || w.minimized;
    if (w.toolTip) return;
    if (shown) BrixolDesk.focus(id);
    else if (BrixolDesk.focused === id) BrixolDesk.focus(BrixolDesk.front());
  },

  brixol_web_move_window__deps: ['$BrixolDesk'],
  brixol_web_move_window: function(id, x, y) {
    var w = BrixolDesk.windows[id];
    if (!w) return;
    w.x = x;
    w.y = y;
    BrixolDesk.place(w);
  },

  // A minimized window leaves a button on the page's task bar that brings it back.
  brixol_web_minimize_window__deps: ['$BrixolDesk', 'brixol_web_restore_window'],
  brixol_web_minimize_window: function(id) {
    var w = BrixolDesk.windows[id];
    if (!w || w.minimized) return;
    w.minimized = true;
    w.canvas.hidden = true;
    w.button = document.createElement('button');
    w.button.type = 'button';
    w.button.className = 'restore';
    w.button.textContent = w.title;
    w.button.addEventListener('click', function() {
      _brixol_web_restore_window(id);
      BrixolDesk.push({kind: BrixolDesk.kind.restored, window: id});
    });
    BrixolDesk.taskbar.appendChild(w.button);
    BrixolDesk.push({kind: BrixolDesk.kind.minimized, window: id});
    if (BrixolDesk.focused === id) BrixolDesk.focus(BrixolDesk.front());
  },

  brixol_web_restore_window__deps: ['$BrixolDesk'],
  brixol_web_restore_window: function(id) {
    var w = BrixolDesk.windows[id];
    if (!w || !w.minimized) return;
    w.minimized = false;
    if (w.button) w.button.remove();
    w.button = null;
    w.canvas.hidden = !w.shown;
    BrixolDesk.raise(w);
    if (w.shown) BrixolDesk.focus(id);
  },

  brixol_web_raise_window__deps: ['$BrixolDesk'],
  brixol_web_raise_window: function(id) {
    var w = BrixolDesk.windows[id];
    if (w) BrixolDesk.raise(w);
  },

  // Window id belongs to window owner (0: to none): it stays above the owner, and takes
  // the keyboard when the owner is pressed. The canvas says so for whoever reads the page.
  brixol_web_set_modal_for__deps: ['$BrixolDesk'],
  brixol_web_set_modal_for: function(id, owner) {
    var w = BrixolDesk.windows[id];
    if (!w) return;
    w.modalFor = BrixolDesk.windows[owner] ? owner : 0;
    if (w.modalFor) {
      w.canvas.setAttribute('data-modal-for', String(owner));
      BrixolDesk.raise(w);
    } else {
      w.canvas.removeAttribute('data-modal-for');
    }
  },

  // The keyboard goes to window id, or to the window that belongs to it, where it shows.
  brixol_web_focus_window__deps: ['$BrixolDesk'],
  brixol_web_focus_window: function(id) {
    var w = BrixolDesk.windows[id];
    if (w && w.shown && !w.minimized && !w.toolTip) BrixolDesk.focus(BrixolDesk.modalFront(id));
  },

  // Copies the changed areas (screen pixels, four numbers each) of a frame of 0xRRGGBB
  // words into the canvas; all of it when the canvas is new or changed its size.
  brixol_web_present__deps: ['$BrixolDesk'],
  brixol_web_present: function(id, pixels, width, height, rects, count) {
    var w = BrixolDesk.windows[id];
    if (!w) return;
    var areas = [];
    if (!w.image || w.canvas.width !== width || w.canvas.height !== height) {
      w.canvas.width = width;
      w.canvas.height = height;
      w.image = w.ctx.createImageData(width, height);
      w.words = new Uint32Array(w.image.data.buffer);
      areas.push([0, 0, width, height]);
    } else {
      for (var i = 0; i < count; ++i) {
        var r = (rects >> 2) + i * 4;
        areas.push([HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]]);
      }
    }
    var from = pixels >> 2, words = w.words, heap = HEAPU32;
    areas.forEach(function(a) {
      for (var y = a[1]; y < a[1] + a[3]; ++y) {
        var row = y * width;
        for (var x = a[0]; x < a[0] + a[2]; ++x) {
          var p = heap[from + row + x];
          words[row + x] = 0xFF000000 | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >>> 16) & 0xFF);
        }
      }
      w.ctx.putImageData(w.image, 0, 0, a[0], a[1], a[2], a[3]);
    });
  },

  brixol_web_poll__deps: ['$BrixolDesk'],
  brixol_web_poll: function(fields, text, size) {
    var e = BrixolDesk.queue.shift();
    if (!e) return 0;
    var f = fields >> 2;
    HEAP32[f] = e.kind;
    HEAP32[f + 1] = e.window || 0;
    HEAP32[f + 2] = e.x || 0;
    HEAP32[f + 3] = e.y || 0;
    HEAP32[f + 4] = e.button || 0;
    HEAP32[f + 5] = e.clicks || 1;
    HEAP32[f + 6] = e.shift || 0;
    HEAP32[f + 7] = e.screenX || 0;
    HEAP32[f + 8] = e.screenY || 0;
    stringToUTF8(e.text || '', text, size);
    return 1;
  },

  // Gives the page its turn: for ms milliseconds (negative: no limit), or until an event
  // comes when wakeOnEvent.
  brixol_web_layout_character__deps: ['$BrixolDesk'],
  brixol_web_layout_character: function(code) {
    var key = BrixolDesk.layout[UTF8ToString(code)];
    return key && Array.from(key).length === 1 ? key.codePointAt(0) : 0;
  },

  brixol_web_wait__deps: ['$BrixolDesk'],
  brixol_web_wait: function(ms, wakeOnEvent) {
    return Asyncify.handleSleep(function(wakeUp) {
      var done = false, timer = 0;
      var finish = function() {
        if (done) return;
        done = true;
        if (timer) clearTimeout(timer);
        if (BrixolDesk.waker === finish) BrixolDesk.waker = null;
        wakeUp();
      };
      if (wakeOnEvent) {
        if (BrixolDesk.queue.length) {
          BrixolDesk.soon(finish);
          return;
        }
        BrixolDesk.waker = finish;
      }
      // A timer of more than 2^31 - 1 ms would fire at once: such a wait has no limit.
      if (ms >= 0 && ms <= 0x7FFFFFFF) {
        if (ms < 1) BrixolDesk.soon(finish);
        else timer = setTimeout(finish, ms);
      }
    });
  },

  // Sound starts after the player's first gesture (the browser's rule); a new cue cuts
  // the one playing.
  brixol_web_play_sound__deps: ['$BrixolDesk'],
  brixol_web_play_sound: function(samples, count, rate) {
    var audio = BrixolDesk.audio;
    if (!audio || audio.state === 'closed' || count <= 0) return;
    var buffer = audio.createBuffer(1, count, rate);
    var data = buffer.getChannelData(0), from = samples >> 1;
    for (var i = 0; i < count; ++i) data[i] = HEAP16[from + i] / 32768;
    if (BrixolDesk.playing) {
      try { BrixolDesk.playing.stop(); } catch (e) {}
    }
    var source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    BrixolDesk.playing = source;
    // Between cues the audio device is let go: a silent device still costs the browser's
    // audio process its time.
    source.onended = function() {
      if (BrixolDesk.playing === source) {
        BrixolDesk.playing = null;
        audio.suspend();
      }
    };
    // The page hears of each cue as it starts (the tests count them).
    var start = function() {
      source.start();
      if (Module['brixolSoundStarted']) Module['brixolSoundStarted']();
    };
    if (audio.state === 'running') start();
    else audio.resume().then(function() { if (BrixolDesk.playing === source) start(); });
  },

  brixol_web_clipboard__deps: ['$BrixolDesk'],
  brixol_web_clipboard: function() {
    var size = lengthBytesUTF8(BrixolDesk.clipboard) + 1;
    var out = _malloc(size);
    stringToUTF8(BrixolDesk.clipboard, out, size);
    return out;
  },

  brixol_web_set_scale__deps: ['$BrixolDesk'],
  brixol_web_set_scale: function(scale) { BrixolDesk.scale = scale; },

  // The size of the page's desk, where the windows are, in the screen's own pixels.
  brixol_web_desk_size__deps: ['$BrixolDesk'],
  brixol_web_desk_size: function(width, height) {
    var desk = BrixolDesk.desk || document.getElementById('desk') || document.body;
    HEAP32[width >> 2] = Math.floor(desk.clientWidth * BrixolDesk.ratio());
    HEAP32[height >> 2] = Math.floor(desk.clientHeight * BrixolDesk.ratio());
  },

  // The single-copy lock (platform/web_instance_lock.cpp): held until let go, or until the
  // tab is gone.
  brixol_web_lock__deps: ['$BrixolDesk'],
  brixol_web_lock: function(name) {
    var lockName = UTF8ToString(name);
    return Asyncify.handleSleep(function(wakeUp) {
      if (!navigator.locks || !window.AbortController) {
        setTimeout(function() { wakeUp(-1); }, 0);
        return;
      }
      // A page reloaded may come before the browser has let the lock of the page it
      // replaces go: the lock is waited for a moment before another tab is said to hold it.
      var abort = new AbortController();
      var timer = setTimeout(function() { abort.abort(); }, 2000);
      navigator.locks.request(lockName, {signal: abort.signal}, function() {
        clearTimeout(timer);
        return new Promise(function(release) {
          BrixolDesk.releaseLock = release;
          wakeUp(1);
        });
      }).catch(function(e) { wakeUp(e && e.name === 'AbortError' ? 0 : -1); });
    });
  },

  brixol_web_unlock__deps: ['$BrixolDesk'],
  brixol_web_unlock: function() {
    var release = BrixolDesk.releaseLock;
    BrixolDesk.releaseLock = null;
    if (release) release();
  },

  brixol_web_refresh_interval: function() { return 1 / 60; },

  brixol_web_page_note: function(text) {
    if (Module['brixolNote']) Module['brixolNote'](UTF8ToString(text));
  },

  brixol_web_page_ended: function(status) {
    if (Module['brixolEnded']) Module['brixolEnded'](status);
  },
});
