// Runs the engine benchmark built for WebAssembly in a headless chromium page and prints its lines:
//   node web/test/engine_bench.mjs BENCH_FOLDER
import { serve } from '../serve.mjs';
import { launchBrowser } from './browser_test.mjs';

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node web/test/engine_bench.mjs BENCH_FOLDER');
  process.exit(2);
}
const server = await serve(folder, 0);
const site = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser({ isMobile: false, hasTouch: false });
try {
  const page = await browser.context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.goto(site + 'no-page-here');
  await page.addScriptTag({ url: site + 'bench_engine.js' });
  const deadline = Date.now() + 120000;
  while (lines.filter((line) => line.includes(' = ')).length < 4 && Date.now() < deadline)
    await new Promise((done) => setTimeout(done, 200));
  for (const line of lines) if (line.includes(' = ')) console.log(line);
} finally {
  await browser.close();
  server.close();
}
