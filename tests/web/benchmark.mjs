// The browser edition's figures: the site's size, the first frame after navigation, the
// day steps per second at full speed beside a bare loop in the same page that copies
// and shows a frame of the same size, and the days per second at positions of the
// speed bar beside the desktop's pacing (53 ns an iteration, (100 − position) × 10000
// iterations a day step), the main thread's work while paused, and how long a jump takes
// from the command to the canvases drawn anew.
//   ORVANI_SITE=<site folder> node tests/web/benchmark.mjs [rounds]
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launchChromium, serveSite} from './browser.mjs';

const site = process.env.ORVANI_SITE ?? 'build-web/www';
const rounds = Number(process.argv[2] ?? 5);
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = bytes => `${(bytes / 1024).toFixed(1)} KB`;

function printSizes() {
    let files = 0, compressed = 0;
    for (const name of readdirSync(site)) {
        const bytes = readFileSync(join(site, name));
        const gzipped = gzipSync(bytes, {level: 9}).length;
        files += statSync(join(site, name)).size;
        compressed += gzipped;
        console.log(`  ${name.padEnd(22)} ${kb(bytes.length).padStart(10)} ${kb(gzipped).padStart(10)} gzip`);
    }
    console.log(`site: ${kb(files)} as files, ${kb(compressed)} gzip`);
}

// Runs "viele Umläufe" at full speed for `seconds` and counts the days shown.
async function lessonStepsPerSecond(page, seconds) {
    await page.evaluate(() => window.orvani.push('manyRevolutionsButton'));
    await page.waitForTimeout(300);
    const before = await page.evaluate(() => [window.orvani.days, performance.now()]);
    await page.waitForTimeout(seconds * 1000);
    const after = await page.evaluate(() => [window.orvani.days, performance.now()]);
    await page.evaluate(() => window.orvani.push('newButton'));
    await page.waitForFunction(() => window.orvani.idle);
    return (after[0] - before[0]) / ((after[1] - before[1]) / 1000);
}

// A bare loop: each step copies a 500 × 700 frame; a frame is shown and the browser
// let in every 16 ms, as the engine's pump does.
function bareStepsPerSecond(page, seconds) {
    return page.evaluate(seconds => new Promise(resolve => {
        const canvas = Object.assign(document.createElement('canvas'), {width: 500, height: 700});
        const context = canvas.getContext('2d');
        const source = new Uint8ClampedArray(500 * 700 * 4).fill(255);
        const frame = new ImageData(500, 700);
        const channel = new MessageChannel();
        const end = performance.now() + seconds * 1000;
        let steps = 0;
        channel.port1.onmessage = () => {
            const start = performance.now();
            while (performance.now() - start < 16) {
                frame.data.set(source);
                source[steps % source.length] ^= 1;
                steps += 1;
            }
            context.putImageData(frame, 0, 0);
            if (performance.now() < end)
                channel.port2.postMessage(0);
            else
                resolve(steps / seconds);
        };
        channel.port2.postMessage(0);
    }), seconds);
}

// The days of the first ten revolutions, in an order that is the same at every run.
function randomDays(count) {
    const days = [];
    let state = 20180519;
    for (let i = 0; i < count; ++i) {
        state = (state * 48271) % 2147483647;
        days.push(1 + state % (10 * 5859));
    }
    return days;
}

// The address's form of the day `day` days after the lesson's start on 4 May 2002.
function dateOfDay(day) {
    return new Date(Date.UTC(2002, 4, 4) + day * 86400000).toISOString().slice(0, 10);
}

// From the date given, as typed into the date entry, to the canvases drawn on the day.
function jumpMilliseconds(page, text) {
    return page.evaluate(text => new Promise(resolve => {
        const lesson = window.orvani;
        const given = performance.now();
        lesson.push('dateEntry', 0, text);
        const check = () => {
            if (lesson.idle && lesson.imageShownAt > given)
                resolve(lesson.imageShownAt - given);
            else
                setTimeout(check, 1);
        };
        check();
    }), text);
}

async function pacedDaysPerSecond(page, position, seconds) {
    await page.evaluate(position => window.orvani.push('speedBar', position), position);
    return lessonStepsPerSecond(page, seconds);
}

const {server, address} = await serveSite(site);
const browser = await launchChromium();
try {
    printSizes();
    const firstFrames = [];
    for (let round = 0; round < rounds; ++round) {
        const page = await browser.newPage();
        await page.goto(address);
        await page.waitForFunction(() => window.orvani?.firstFrameAt !== null);
        firstFrames.push(await page.evaluate(() => window.orvani.firstFrameAt));
        await page.close();
    }
    console.log(`first frame after navigation: median ${median(firstFrames).toFixed(0)} ms ` +
                `(${firstFrames.map(t => t.toFixed(0)).join(', ')})`);

    const page = await browser.newPage();
    await page.goto(address);
    await page.waitForFunction(() => window.orvani?.idle);
    await page.click('#simulationButton');
    await page.evaluate(() => window.orvani.push('speedBar', 100));
    const ratios = [], lesson = [], bare = [];
    for (let round = 0; round < rounds; ++round) {
        lesson.push(await lessonStepsPerSecond(page, 2));
        bare.push(await bareStepsPerSecond(page, 2));
        ratios.push(lesson.at(-1) / bare.at(-1));
    }
    console.log(`full speed: lesson ${median(lesson).toFixed(0)} steps/s, bare loop ` +
                `${median(bare).toFixed(0)} steps/s, ratio median ${median(ratios).toFixed(2)} ` +
                `(${Math.min(...ratios).toFixed(2)}–${Math.max(...ratios).toFixed(2)})`);
    for (const position of [0, 50, 90, 95, 99]) {
        const desktop = 1000 / ((100 - position) * 10000 * 53e-6);
        const shown = await pacedDaysPerSecond(page, position, position < 50 ? 4 : 2);
        console.log(`speed bar at ${position}: ${shown.toFixed(1)} days/s, desktop's pacing ` +
                    `alone ${desktop.toFixed(1)} days/s (ratio ${(shown / desktop).toFixed(2)})`);
    }
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.click('#oneRevolutionButton');
    await page.click('#pauseButton');
    const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
        .filter(metric => ['TaskDuration'].includes(metric.name))[0].value;
    const before = await busy();
    await page.waitForTimeout(2000);
    console.log(`paused 2 s: ${((await busy() - before) * 1000).toFixed(1)} ms of the main thread`);

    const jumping = await browser.newPage();
    await jumping.goto(address);
    await jumping.waitForFunction(() => window.orvani?.idle);
    for (const button of ['simulationButton', 'precessionOnButton', 'orbitShownButton', 'chartShownButton']) {
        await jumping.click(`#${button}`);
        await jumping.waitForFunction(() => window.orvani.idle);
    }
    const jumps = [];
    for (const day of randomDays(rounds * 8))
        jumps.push(await jumpMilliseconds(jumping, dateOfDay(day)));
    console.log(`jump to a random day of the first 10 revolutions (precession on, orbit and chart ` +
                `shown): median ${median(jumps).toFixed(1)} ms, slowest ${Math.max(...jumps).toFixed(1)} ms ` +
                `over ${jumps.length} jumps, ${jumps.filter(time => time > 50).length} over 50 ms ` +
                `(${jumps.map(time => time.toFixed(0)).join(', ')})`);
} finally {
    await browser.close();
    server.close();
}
