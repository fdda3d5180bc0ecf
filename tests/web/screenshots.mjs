// The README's screenshots of the browser edition, German and English: the page after
// one revolution with the orbit, its coordinate system and the velocity curve.
//   ORVANI_SITE=<site folder> node tests/web/screenshots.mjs docs/orvani-web.png docs/orvani-web-en.png
import {join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import {launchChromium, serveSite} from './browser.mjs';

const [german, english] = process.argv.slice(2);
const site = process.env.ORVANI_SITE ?? 'build-web/www';
// The lesson with the language switch beneath its panels.
const {lessonExtent} = await import(pathToFileURL(resolve(join(site, 'controls.js'))));
const {server, address} = await serveSite(site);
const browser = await launchChromium();
try {
    for (const [locale, file] of [['de-DE', german], ['en-GB', english]]) {
        const page = await browser.newPage({locale, viewport: lessonExtent});
        const idle = () => page.waitForFunction(() => window.orvani?.idle, null, {timeout: 60000});
        await page.goto(address);
        await idle();
        await page.click('#simulationButton');
        await page.focus('#speedBar');
        await page.keyboard.press('End');
        for (const id of ['orbitWithCoordinatesButton', 'chartShownButton', 'oneRevolutionButton']) {
            await page.click(`#${id}`);
            await idle();
        }
        await page.focus('#oneRevolutionButton');
        await page.screenshot({path: file});
        await page.close();
    }
} finally {
    await browser.close();
    server.close();
}
