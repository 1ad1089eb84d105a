// Functions the web driver (src/app/main_web.cpp, src/platform/web) calls in the page.
mergeInto(LibraryManager.library, {
  // SDL's audio backend calls these from inline JS, which the linker cannot see:
  // referencing this function keeps them.
  hx_web_keep_sdl_glue__deps: ['$autoResumeAudioContext', '$dynCall'],
  hx_web_keep_sdl_glue: function () {},

  // The page's safe-area insets in CSS pixels (left, top, right, bottom), as four floats at `out`.
  hx_web_safe_area: function (out) {
    var a = (Module['hxSafeArea'] && Module['hxSafeArea']()) || [0, 0, 0, 0];
    for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = +a[i] || 0;
  },

  hx_web_first_frame: function () {
    if (Module['hxFirstFrame']) Module['hxFirstFrame']();
  },

  hx_web_notice: function (text) {
    var line = text ? UTF8ToString(text) : '';
    if (Module['hxNotice']) Module['hxNotice'](line);
  },

  // Mounts IndexedDB at `dir` and loads what it holds; then done(ok, user).
  // A browser without usable storage (private mode, blocked, no IndexedDB) gives ok = 0
  // and leaves `dir` an ordinary in-memory folder.
  hx_persist_mount__deps: ['$FS', '$IDBFS', '$dynCall', '$callUserCallback'],
  hx_persist_mount: function (dirPtr, done, user) {
    var dir = UTF8ToString(dirPtr);
    var finish = function (ok) {
      callUserCallback(function () { dynCall('vii', done, [ok ? 1 : 0, user]); });
    };
    try { FS.mkdir(dir); } catch (e) { /* already there */ }
    var idb = null;
    try { idb = window.indexedDB; } catch (e) { /* access denied */ }
    if (!idb) { finish(false); return; }
    try {
      FS.mount(IDBFS, {}, dir);
    } catch (e) {
      finish(false);
      return;
    }
    Module['hxPersistDir'] = dir;
    FS.syncfs(true, function (err) {
      if (err) {
        // Keep a plain folder: later syncs would only fail again.
        try { FS.unmount(dir); FS.mkdir(dir); } catch (e) { /* stays mounted */ }
        Module['hxPersistDir'] = null;
        console.warn('hexorbit: browser storage unavailable: ' + err);
      }
      finish(!err);
    });
  },

  // Copies the in-memory files to IndexedDB. Calls overlapping a running sync are
  // folded into one more sync after it; done(ok) reports the last one.
  hx_persist_sync__deps: ['$FS'],
  hx_persist_sync: function () {
    var state = Module['hxPersistState'] ||
        (Module['hxPersistState'] = { running: false, again: false, failed: false, requested: 0, savedUpTo: 0 });
    if (!Module['hxPersistDir']) return;
    // Requests are numbered; a copy that succeeds saved everything asked for before it began.
    state.requested++;
    if (state.running) { state.again = true; return; }
    var run = function () {
      var upTo = state.requested;
      state.running = true;
      state.again = false;
      FS.syncfs(false, function (err) {
        state.running = false;
        if (!err) state.savedUpTo = upTo;
        if (err && !state.failed) {
          state.failed = true;
          console.warn('hexorbit: saving to browser storage failed: ' + err);
          if (Module['hxNotice']) Module['hxNotice']('This browser is not keeping your progress; it lasts until the page is closed.');
        } else if (!err && state.failed) {
          state.failed = false;
          if (Module['hxNotice']) Module['hxNotice']('');
        }
        if (state.again) run();
      });
    };
    run();
  },

  // Page hidden or closing: the driver flushes the store, then syncs.
  hx_web_on_leave: function (fn) {
    var fire = function () { dynCall('v', fn, []); };
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') fire();
    });
    window.addEventListener('pagehide', fire);
  },
  hx_web_on_leave__deps: ['$dynCall'],

  // A reminder as the page's own notification, once the player has allowed them: 1 when
  // shown, 0 when the page may not (the game then shows its banner).
  hx_web_notify: function (title, body) {
    if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return 0;
    try {
      new Notification(UTF8ToString(title), { body: UTF8ToString(body) });
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // Asked when the player schedules a reminder: a tap, as browsers want for the question.
  hx_web_ask_notify: function () {
    if (typeof Notification === 'undefined' || Notification.permission !== 'default') return;
    try {
      var asked = Notification.requestPermission();
      if (asked && asked.catch) asked.catch(function () {});
    } catch (e) { /* older browsers: no question */ }
  },

  // A phone's vibration (Vibration API): only where the page offers it and the pointer is a
  // finger; desktop browsers have the call but no motor.
  hx_web_can_vibrate: function () {
    try {
      var coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
      return typeof navigator.vibrate === 'function' && coarse ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },
  hx_web_vibrate: function (ms) {
    try { navigator.vibrate(ms); } catch (e) { /* not allowed before a gesture */ }
  },
  // A replay's share code: the share sheet where the browser has one, else the clipboard.
  hx_web_share: function (text) {
    var t = UTF8ToString(text);
    window.hxShared = t;
    try {
      if (navigator.share) navigator.share({ text: t }).catch(function () {});
      else if (navigator.clipboard) navigator.clipboard.writeText(t).catch(function () {});
    } catch (e) { /* not allowed before a gesture */ }
  },
});
