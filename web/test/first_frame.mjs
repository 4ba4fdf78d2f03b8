// Prints first_frame_ms: from the start of a page load to the first drawn frame of the hotel, in headless
// chromium with a fresh profile each time (a first visit), the median of three loads.
//   node web/test/first_frame.mjs SITE_FOLDER
import { serve } from '../serve.mjs';
import { launchBrowser, waitForHotel } from './browser_test.mjs';

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node web/test/first_frame.mjs SITE_FOLDER');
  process.exit(2);
}
const server = await serve(folder, 0);
const site = `http://127.0.0.1:${server.address().port}/`;
const times = [];
for (let run = 0; run < 3; ++run) {
  const browser = await launchBrowser();
  try {
    const page = await browser.context.newPage();
    await page.goto(site);
    await waitForHotel(page);
    const shown = await page.evaluate(() => performance.getEntriesByName('hotel-shown').map((e) => e.startTime));
    if (shown.length !== 1) throw new Error('the page marked no first frame of the hotel');
    times.push(shown[0]);
  } finally {
    await browser.close();
  }
}
server.close();
times.sort((a, b) => a - b);
console.log(`first_frame_ms = ${times[1].toFixed(0)} ms`);
