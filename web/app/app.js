// The installed web app: registers the offline service worker, and when a new version has
// been cached, offers a restart into it (the player's store in IndexedDB is left as it is).
(function () {
  'use strict';
  var update = document.getElementById('update');
  var restartButton = document.getElementById('update-restart');
  var closeButton = document.getElementById('update-close');
  var waiting = null;
  var restarting = false;
  var registration = null;

  var texts = {
    en: { line: 'A new version is ready', restart: 'RESTART' },
    ru: { line: 'Готова новая версия', restart: 'ПЕРЕЗАПУСК' },
  };
  function lang() {
    try { return window.hexorbit.pref('lang') === 'ru' ? 'ru' : 'en'; } catch (e) { return 'en'; }
  }

  function offer(worker) {
    waiting = worker;
    var t = texts[lang()];
    document.getElementById('update-line').textContent = t.line;
    restartButton.textContent = t.restart;
    update.hidden = false;
  }

  // Everything the game has changed goes to the browser's storage before the page goes away.
  function saved() {
    return new Promise(function (done) {
      var h = window.hexorbit;
      if (!h || !h.started()) { done(); return; }
      h.flush();
      var asked = h.persistRequested();
      var until = Date.now() + 3000;
      (function wait() {
        if (h.persistedUpTo() >= asked || Date.now() > until) done();
        else setTimeout(wait, 30);
      })();
    });
  }

  restartButton.addEventListener('click', function () {
    if (!waiting || restarting) return;
    restarting = true;
    restartButton.disabled = true;
    saved().then(function () { waiting.postMessage({ type: 'SKIP_WAITING' }); });
  });
  closeButton.addEventListener('click', function () { update.hidden = true; });

  window.hexorbit = window.hexorbit || {};
  window.hexorbit.version = function () { return self.hxVersion || ''; };
  window.hexorbit.updateOffered = function () { return !update.hidden; };
  window.hexorbit.checkForUpdate = function () { return registration ? registration.update() : Promise.resolve(); };

  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    // Only a restart the player asked for reloads; the first visit's worker taking over does not.
    if (restarting) window.location.reload();
  });
  // Once the game shows its first frame: the worker's download of the whole game must not
  // compete with the game's own on a first visit.
  function afterFirstFrame(fn) {
    if (window.hexorbit.started && window.hexorbit.started()) fn();
    else setTimeout(function () { afterFirstFrame(fn); }, 200);
  }
  afterFirstFrame(function () {
    navigator.serviceWorker.register('sw.js').then(function (reg) {
      registration = reg;
      var watch = function (worker) {
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
        });
      };
      if (reg.waiting && navigator.serviceWorker.controller) offer(reg.waiting);
      if (reg.installing) watch(reg.installing);
      reg.addEventListener('updatefound', function () { if (reg.installing) watch(reg.installing); });
      // A game left open for hours still hears of a new version.
      setInterval(function () { reg.update().catch(function () {}); }, 60 * 60 * 1000);
    }).catch(function (e) { console.warn('hexorbit: no offline play: ' + e); });
  });
})();
