// One game per store in the browser too: the tabs of a site share its storage, so a second tab
// would play against balances the first one is spending. While its game runs a tab holds a Web
// Lock; a tab that cannot have it says so instead of starting, and starts once the lock is free
// (the other tab closed). Browsers without Web Locks start as before.
(function () {
  'use strict';
  if (typeof navigator === 'undefined' || !navigator.locks || !navigator.locks.request) return;
  var name = 'hexorbit-store';
  var lines = ['Hexorbit is already open in another tab.', 'Play there, or close it to play here.',
               'Игра уже открыта в другой вкладке.'];
  // In the page's loading place, whose bar has nothing to show meanwhile.
  function say(waiting) {
    var text = document.getElementById('loading-text');
    var bar = document.querySelector('#loading .bar');
    if (text) {
      text.style.textAlign = 'center';
      text.style.padding = '0 24px';
      text.innerHTML = waiting ? lines.join('<br>') : 'Loading…';
    }
    if (bar) bar.style.display = waiting ? 'none' : '';
  }
  // Held until the page goes away.
  function hold() { return new Promise(function () {}); }
  Module.preRun = [].concat(Module.preRun || [], function () {
    addRunDependency('hx-store-lock');
    navigator.locks.request(name, { ifAvailable: true }, function (lock) {
      if (lock) {
        removeRunDependency('hx-store-lock');
        return hold();
      }
      say(true);
      navigator.locks.request(name, function () {
        say(false);
        removeRunDependency('hx-store-lock');
        return hold();
      });
      return undefined;
    });
  });
})();
