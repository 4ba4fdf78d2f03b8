// The page around the game: the loading bar until the first frame, a clear message when this browser
// cannot run the game, and window.hotelState() for browser tests.
(function () {
  'use strict';
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');

  function showMessage(text) {
    document.getElementById('message-text').textContent = text;
    document.getElementById('message').classList.add('shown');
    loading.classList.add('done');
  }

  function hasWebGL2() {
    try {
      return !!(window.WebGL2RenderingContext && document.createElement('canvas').getContext('webgl2'));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object' || !hasWebGL2()) {
    showMessage('This browser cannot run the game: it needs WebAssembly and WebGL2. ' +
                'Please open this page in a current Chrome, Firefox, Safari or Edge, ' +
                'and check that hardware acceleration is switched on.');
    return;
  }

  // Passive listeners cannot stop the page from zooming on a pinch or a double tap.
  const stop = (event) => event.preventDefault();
  document.addEventListener('gesturestart', stop, {passive: false});
  document.addEventListener('dblclick', stop, {passive: false});
  document.addEventListener('contextmenu', stop);

  window.Module = {
    canvas: document.getElementById('canvas'),
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    setStatus: (text) => {
      const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (progress && Number(progress[2]) > 0)
        fill.style.width = Math.min(100, (100 * Number(progress[1])) / Number(progress[2])) + '%';
    },
    onFirstFrame: () => {
      fill.style.width = '100%';
      loading.classList.add('done');
    },
    onFatal: (text) => showMessage('The game cannot start here: ' + text),
    onAbort: (what) => showMessage('The game stopped: ' + what + '. Reloading the page starts it again.'),
  };

  window.hotelState = () => JSON.parse(window.Module.ccall('hotel_state', 'string', [], []));

  const script = document.createElement('script');
  script.src = 'hotel.js';
  script.onerror = () => showMessage('The game could not be loaded. Reloading the page tries again.');
  document.body.appendChild(script);
})();
