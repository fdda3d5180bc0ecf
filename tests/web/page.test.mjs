// The browser edition in headless Chromium: its canvases against the native engine's
// frames of the same cases (native_frames.cpp, made in the same test run), its controls
// against the lesson's table and against what the native lesson says each shows after
// the same steps (control_states.cpp), its date fields, runs nested, paused and reset,
// both languages and the switch between them, the accessible names from Chromium's
// accessibility tree; and no console message or request to another host.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {launchChromium, serveSite} from './browser.mjs';

const site = process.env.ORVANI_SITE;
const frames = process.env.ORVANI_FRAMES;
const scenarios = new Map(readFileSync(process.env.ORVANI_SCENARIOS, 'utf8').split('\n')
    .filter(line => line.trim() !== '' && !line.startsWith('#'))
    .map(line => line.split(':'))
    .map(([name, commands]) => [name, commands.trim().split(/\s+/)]));
// The lesson's table of controls as the site has it, and the rows the page shows.
const {controls} = await import(pathToFileURL(join(site, 'controls.js')));
const rowNamed = name => controls.find(row => row.name === name);

// How the page is given each command of scenarios.txt.
const actions = {
    simulation: page => page.click('#simulationButton'),
    fastest: async page => {
        await page.focus('#speedBar');
        await page.keyboard.press('End');
    },
    orbitHidden: page => page.click('#orbitHiddenButton'),
    orbitShown: page => page.click('#orbitShownButton'),
    orbitWithCoordinates: page => page.click('#orbitWithCoordinatesButton'),
    invert: page => page.click('#invertButton'),
    measurements: page => page.click('#measurementsBox'),
    chartShown: page => page.click('#chartShownButton'),
    precessionOn: page => page.click('#precessionOnButton'),
    runOne: page => page.click('#oneRevolutionButton'),
    reset: page => page.click('#newButton'),
    dayForward: page => page.click('#dayForwardButton'),
    nextPeriapsis: page => page.click('#nextPeriapsisButton'),
    date: (page, text) => enterDate(page, text),
};

// Types `text` into the date entry and presses Enter.
async function enterDate(page, text) {
    await page.fill('#dateEntry', text);
    await page.press('#dateEntry', 'Enter');
}

let server, address, browser;

before(async () => {
    ({server, address} = await serveSite(site));
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    server?.close();
});

// A fresh page in the given language that records its console and its requests, and
// has started the lesson; opened on the address with `fragment` ("#date=2018-05-19").
async function openPage(locale, fragment = '') {
    const context = await browser.newContext({locale});
    const page = await context.newPage();
    const messages = [];
    const foreignRequests = [];
    page.on('console', message => messages.push(`${message.type()}: ${message.text()}`));
    page.on('pageerror', error => messages.push(`error: ${error.message}`));
    page.on('request', request => {
        if (!request.url().startsWith(address) && !request.url().startsWith('data:'))
            foreignRequests.push(request.url());
    });
    page.on('dialog', dialog => {
        messages.push(`dialog: ${dialog.message()}`);
        dialog.dismiss();
    });
    await page.goto(address + fragment);
    await untilIdle(page);
    page.checkQuiet = () => {
        assert.deepEqual(messages, [], 'console messages');
        assert.deepEqual(foreignRequests, [], 'requests to another host');
    };
    return page;
}

// Until the engine waits for input with no run active and nothing queued.
function untilIdle(page, timeout = 60000) {
    return page.waitForFunction(() => window.orvani?.idle === true, null, {timeout});
}

async function give(page, commands) {
    for (const command of commands) {
        const [name, argument] = command.split('=');
        await actions[name](page, argument);
        await untilIdle(page);
    }
}

// The canvas's pixels as 0xffRRGGBB, four bytes little-endian, as native_frames writes.
async function canvasPixels(page, id) {
    const base64 = await page.evaluate(canvasId => {
        // Read from a copy: reading the page's own canvas again and again makes Chromium
        // warn on the console, which the tests count.
        const canvas = document.getElementById(canvasId);
        const copy = Object.assign(document.createElement('canvas'),
                                   {width: canvas.width, height: canvas.height});
        const context = copy.getContext('2d', {willReadFrequently: true});
        context.drawImage(canvas, 0, 0);
        const rgba = context.getImageData(0, 0, copy.width, copy.height).data;
        let text = '';
        for (let i = 0; i < rgba.length; i += 4)
            text += String.fromCharCode(rgba[i + 2], rgba[i + 1], rgba[i], rgba[i + 3]);
        return btoa(text);
    }, id);
    return Buffer.from(base64, 'base64');
}

function nativeFrame(language, name, kind) {
    return readFileSync(join(frames, language, `${name}.${kind}`));
}

async function assertCanvasEqualsNative(page, id, language, name, kind) {
    const shown = await canvasPixels(page, id);
    const expected = nativeFrame(language, name, kind);
    assert.equal(shown.length, expected.length, `${id}: size`);
    let differing = 0, first = -1;
    for (let i = 0; i < expected.length; i += 4)
        if (shown.readUInt32LE(i) !== expected.readUInt32LE(i)) {
            differing += 1;
            if (first < 0)
                first = i / 4;
        }
    const width = 500; // both images
    assert.equal(differing, 0, `${id} in ${name} (${language}): ${differing} pixels differ, ` +
                 `the first at (${first % width}, ${Math.floor(first / width)})`);
}

async function dateShown(page) {
    return page.evaluate(() => `${dayField.value}.${monthField.value}.${yearField.value}`);
}

// Which canvases each case compares: the sky always, the chart where it is shown.
const cases = [
    ['de', 'after-simulation'], ['de', 'orbit-shown'], ['de', 'orbit-with-coordinates'],
    ['de', 'orbit-hidden-again'], ['de', 'one-inversion'], ['de', 'two-inversions'],
    ['de', 'inverted-orbit'], ['de', 'measurements'], ['de', 'chart-after-revolution'],
    ['de', 'measurements-after-revolution'], ['de', 'precession-two-revolutions'],
    ['de', 'new-after-revolution'],
    ['en', 'after-simulation'], ['en', 'orbit-with-coordinates'], ['en', 'chart-after-revolution'],
    ['de', 'jump-day-after-start'], ['de', 'jump-periapsis'], ['de', 'jump-leap-day'], ['de', 'jump-last-day'],
    ['de', 'jump-day-after-start-inverted'], ['de', 'jump-periapsis-inverted'], ['de', 'jump-leap-day-inverted'],
    ['de', 'jump-last-day-inverted'], ['en', 'jump-leap-day-inverted'], ['en', 'jump-last-day'],
];

// The day each jump goes to.
const jumpedTo = {'jump-day-after-start': '5.5.2002', 'jump-periapsis': '19.5.2018',
                  'jump-leap-day': '29.2.2004', 'jump-last-day': '31.12.2199'};

// The address's form of a date the date fields show ("29.2.2004": "#date=2004-02-29").
function addressOf(date) {
    const [day, month, year] = date.split('.');
    return `#date=${year}-${month.padStart(2, '0')}-${day.padStart(2, '0')}`;
}

// Until the page's address names the day `date` ("29.2.2004").
function untilAddressNames(page, date) {
    return page.waitForFunction(hash => location.hash === hash, addressOf(date));
}

describe('the page shows the native engine\'s frames and dates', () => {
    for (const [language, name] of cases)
        test(`${name} (${language})`, async () => {
            const page = await openPage(language === 'de' ? 'de-DE' : 'en-GB');
            await give(page, scenarios.get(name));
            await assertCanvasEqualsNative(page, 'skyView', language, name, 'sky');
            if (scenarios.get(name).includes('chartShown'))
                await assertCanvasEqualsNative(page, 'chartView', language, name, 'chart');
            const date = readFileSync(join(frames, language, `${name}.date`), 'utf8');
            assert.equal(await dateShown(page), date);
            // After a jump the address names the day, and the typed date has gone.
            if (name.startsWith('jump-')) {
                assert.equal(date, jumpedTo[name.replace(/-inverted$/, '')]);
                await untilAddressNames(page, date);
                assert.equal(await page.inputValue('#dateEntry'), '');
                assert.equal(await page.isHidden('#dateEntryMessage'), true);
            }
            page.checkQuiet();
            await page.context().close();
        });
});

describe('runs as on the desktop', () => {
    test('a run nested in a run, paused, continued and ended by "Neu"', async () => {
        const page = await openPage('de-DE');
        // At the start's speed: at full speed the first revolution may be over before the
        // second click on a busy machine, and no run would nest.
        await give(page, ['simulation']);
        await page.click('#oneRevolutionButton');
        await page.click('#manyRevolutionsButton');
        await page.waitForFunction(() => window.orvani.runs === 2);

        await page.click('#pauseButton');
        await page.waitForFunction(() => !document.getElementById('resumeButton').hidden);
        assert.equal(await page.isHidden('#pauseButton'), true);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'resumeButton');
        const pausedOn = await dateShown(page);
        await page.waitForTimeout(300);
        assert.equal(await dateShown(page), pausedOn, 'the date stands still while paused');
        assert.equal(await page.evaluate(() => window.orvani.runs), 2);

        await page.click('#resumeButton');
        await page.waitForFunction(date => `${dayField.value}.${monthField.value}.${yearField.value}` !== date,
                                   pausedOn);
        assert.equal(await page.isHidden('#resumeButton'), true);

        await page.click('#newButton');
        await untilIdle(page);
        assert.equal(await page.evaluate(() => window.orvani.runs), 0);
        assert.equal(await dateShown(page),
                     readFileSync(join(frames, 'de', 'after-simulation.date'), 'utf8'));
        await assertCanvasEqualsNative(page, 'skyView', 'de', 'after-simulation', 'sky');
        page.checkQuiet();
        await page.context().close();
    });

    test('the run halts on today\'s date by the browser\'s clock, and the date panel\'s "Weiter" goes on', async () => {
        const context = await browser.newContext({locale: 'de-DE'});
        await context.clock.setFixedTime(new Date(2010, 2, 14, 12, 0));
        const page = await context.newPage();
        const messages = [];
        page.on('console', message => messages.push(message.text()));
        await page.goto(address);
        await untilIdle(page);
        await give(page, ['simulation', 'fastest']);
        await page.click('#stopAtTodayBox');
        await page.click('#oneRevolutionButton');
        await page.waitForFunction(() => !document.getElementById('dateStopResumeButton').disabled);
        assert.equal(await dateShown(page), '14.3.2010');
        assert.equal(await page.evaluate(() => window.orvani.runs), 1);
        await page.click('#dateStopResumeButton');
        await untilIdle(page);
        assert.equal(await dateShown(page), '19.5.2018');
        assert.deepEqual(messages, []);
        await context.close();
    });

    for (const locale of ['de-DE', 'en-GB'])
        test(`the title page's "Simulation" has the focus at the start, and "ein Umlauf" after it (${locale})`, async () => {
            const page = await openPage(locale);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'simulationButton');
            await page.keyboard.press('Enter');
            await untilIdle(page);
            assert.equal(await page.isHidden('#titlePanel'), true);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'oneRevolutionButton');
            page.checkQuiet();
            await page.context().close();
        });

    test('"Info" brings the title page back, and only its button takes the focus', async () => {
        const page = await openPage('de-DE');
        const panelsBeneath = controls.filter(row => row.kind === 'Panel' && row.name !== 'titlePanel')
            .map(row => row.name);
        assert.deepEqual(await page.evaluate(names => names.filter(name => !document.getElementById(name).inert),
                                             panelsBeneath), [], 'panels the title page covers that take input');
        await give(page, ['simulation']);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'oneRevolutionButton');
        await page.click('#infoButton');
        await untilIdle(page);
        assert.equal(await page.isVisible('#titlePanel'), true);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'simulationButton');
        page.checkQuiet();
        await page.context().close();
    });
});

describe('the keys', () => {
    test('each key presses its button, and the tooltips name the keys', async () => {
        const page = await openPage('de-DE');
        // At the start's speed a revolution lasts long enough for the keys pressed in it;
        // at full speed it may be over before them.
        await give(page, ['simulation']);
        const tips = [
            ['oneRevolutionButton', 'Taste: F5 (nur, wenn kein Umlauf läuft oder pausiert)'],
            ['manyRevolutionsButton', 'Taste: Umschalt+F5 (nur, wenn kein Umlauf läuft oder pausiert)'],
            ['pauseButton', 'Tasten: Bild ab oder Pause'], ['newButton', 'Taste: Alt+N'],
            ['invertButton', 'Taste: Strg+I'], ['infoButton', 'Taste: F1'], ['endButton', 'Taste: Alt+Q'],
            ['savePictureButton', 'Taste: Strg+S'],
            ['speedBar', 'Wie schnell die Simulation läuft: weiter rechts schneller\nTasten: Rechts ' +
                'oder Hoch schneller, Links oder Herunter langsamer, Pos1 ganz langsam, Ende ganz schnell'],
        ];
        for (const [id, tip] of tips)
            assert.equal(await page.getAttribute(`#${id}`, 'title'), tip, id);

        await page.keyboard.press('F5');
        await page.waitForFunction(() => window.orvani.runs === 1);
        await page.keyboard.press('F5');
        await page.keyboard.press('Shift+F5');
        await page.waitForTimeout(200);
        assert.equal(await page.evaluate(() => window.orvani.runs), 1, 'no run nested by a key');
        await page.keyboard.press('PageDown');
        await page.waitForFunction(() => !document.getElementById('resumeButton').hidden);
        await page.keyboard.press('Pause');
        await page.waitForFunction(() => !document.getElementById('pauseButton').hidden);
        await page.keyboard.press('Alt+N');
        await untilIdle(page);

        await page.keyboard.press('Control+I');
        await untilIdle(page);
        await assertCanvasEqualsNative(page, 'skyView', 'de', 'keys-invert', 'sky');
        await page.keyboard.press('Control+I');
        await page.keyboard.press('Control+M');
        await untilIdle(page);
        assert.equal(await page.isChecked('#measurementsBox'), true);
        await assertCanvasEqualsNative(page, 'skyView', 'de', 'keys-measurements', 'sky');
        await page.keyboard.press('F1');
        await untilIdle(page);
        assert.equal(await page.isVisible('#titlePanel'), true);
        page.checkQuiet();
        await page.context().close();
    });
});

describe('the time panel', () => {
    // A typed date in each language's form: refused, it stays in the entry and the
    // message shows and is spoken; accepted, the entry is cleared and the day is spoken.
    for (const [locale, refused, accepted, spoken, message] of [
        ['de-DE', '31.2.2018', '19.5.2018', '19. Mai 2018', 'Datum von 4.5.2002 bis 31.12.2199 als T.M.JJJJ eingeben'],
        ['en-GB', '19.5.2018', '19/5/2018', '19 May 2018', 'Enter a date from 4/5/2002 to 31/12/2199 as D/M/YYYY']])
        test(`a typed date: Enter and "Gehe zu", refused and accepted (${locale})`, async () => {
            const page = await openPage(locale);
            await give(page, ['simulation']);
            const start = await dateShown(page);
            await enterDate(page, refused);
            await page.waitForFunction(() => !document.getElementById('dateEntryMessage').hidden);
            assert.equal(await page.textContent('#dateEntryMessage'), message);
            assert.equal(await page.inputValue('#dateEntry'), refused);
            assert.equal(await dateShown(page), start);
            await page.waitForFunction(text => document.getElementById('spokenDate').textContent === text, message);

            await page.fill('#dateEntry', accepted);
            await page.click('#goToDateButton');
            await page.waitForFunction(() => dayField.value === '19' && monthField.value === '5' &&
                                             yearField.value === '2018');
            await untilIdle(page);
            assert.equal(await page.inputValue('#dateEntry'), '');
            assert.equal(await page.isHidden('#dateEntryMessage'), true);
            await page.waitForFunction(text => document.getElementById('spokenDate').textContent === text, spoken);
            assert.equal(await page.getAttribute('#spokenDate', 'aria-live'), 'polite');
            await untilAddressNames(page, '19.5.2018');
            page.checkQuiet();
            await page.context().close();
        });

    test('the keys: letters jump but not while typing a date, Alt+G goes to the entry, a held step key repeats', async () => {
        const context = await browser.newContext({locale: 'de-DE'});
        await context.clock.setFixedTime(new Date(2010, 2, 14, 12, 0));
        const page = await context.newPage();
        const messages = [];
        page.on('console', message => messages.push(message.text()));
        await page.goto(address);
        await untilIdle(page);
        await give(page, ['simulation']);
        const dateIs = date => page.waitForFunction(
            expected => `${dayField.value}.${monthField.value}.${yearField.value}` === expected, date);

        // Typed into the entry, the lesson's letters are the date's.
        await page.keyboard.press('Alt+G');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'dateEntry');
        await page.keyboard.type('PAUDT');
        await page.keyboard.press('Shift+P');
        assert.equal(await page.inputValue('#dateEntry'), 'PAUDTP');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !document.getElementById('dateEntryMessage').hidden);
        assert.equal(await dateShown(page), '4.5.2002');

        // Elsewhere they jump: "T" to today by the browser's clock, "P" to the next
        // periapsis, "Shift+P" back to the one before.
        await page.focus('#oneRevolutionButton');
        await page.keyboard.press('T');
        await dateIs('14.3.2010');
        await page.keyboard.press('P');
        await dateIs('19.5.2018');
        await page.keyboard.press('Shift+P');
        await dateIs('4.5.2002');

        // A held step key steps on with each repeat; a held jump key jumps once.
        await page.keyboard.down('Control');
        for (const date of ['5.5.2002', '6.5.2002', '7.5.2002', '8.5.2002']) {
            await page.keyboard.down('ArrowRight');
            await dateIs(date);
        }
        await page.keyboard.up('ArrowRight');
        await page.keyboard.down('Shift');
        for (const date of ['7.6.2002', '7.7.2002']) {
            await page.keyboard.down('ArrowRight');
            await dateIs(date);
        }
        await page.keyboard.up('ArrowRight');
        await page.keyboard.up('Shift');
        await page.keyboard.up('Control');
        await untilIdle(page);
        assert.equal(await dateShown(page), '7.7.2002');
        await untilAddressNames(page, '7.7.2002');
        assert.deepEqual(messages, []);
        await context.close();
    });
});

describe('the address names the day shown', () => {
    test('a page opened on #date=2018-05-19 shows that day as the native jump does, and a reload brings back the day moved to', async () => {
        const page = await openPage('de-DE', '#date=2018-05-19');
        assert.equal(await page.isHidden('#titlePanel'), true);
        assert.equal(await dateShown(page), '19.5.2018');
        await assertCanvasEqualsNative(page, 'skyView', 'de', 'address-date', 'sky');
        assert.equal(await dateShown(page), readFileSync(join(frames, 'de', 'address-date.date'), 'utf8'));
        assert.equal(await page.isHidden('#dateEntryMessage'), true);
        assert.equal(await page.textContent('#spokenDate'), '19. Mai 2018');

        await page.click('#dayForwardButton');
        await untilAddressNames(page, '20.5.2018');
        await page.reload();
        await untilIdle(page);
        assert.equal(await dateShown(page), '20.5.2018');
        // A link to another day followed in the same tab goes there.
        await page.evaluate(() => { location.hash = '#date=2004-02-29'; });
        await page.waitForFunction(() => `${dayField.value}.${monthField.value}.${yearField.value}` === '29.2.2004');
        page.checkQuiet();
        await page.context().close();
    });

    test('a page opened on a day the lesson does not have shows its start and the message', async () => {
        for (const fragment of ['#date=2018-02-31', '#date=2002-01-01', '#date=2200-01-01', '#date=morgen',
                                '#date=', `#date=${'9'.repeat(20)}-01-01`, `#date=${'2018-05-19'.repeat(40)}`]) {
            const page = await openPage('de-DE', fragment);
            assert.equal(await page.isHidden('#titlePanel'), true, fragment);
            assert.equal(await page.isHidden('#dateEntryMessage'), false, fragment);
            assert.equal(await dateShown(page), readFileSync(join(frames, 'de', 'after-simulation.date'), 'utf8'));
            await assertCanvasEqualsNative(page, 'skyView', 'de', 'after-simulation', 'sky');
            page.checkQuiet();
            await page.context().close();
        }
    });
});

// The translation file's English for a German text.
const english = Object.fromEntries(
    [...readFileSync(process.env.ORVANI_TRANSLATIONS, 'utf8')
        .matchAll(/<source>([^<]*)<\/source>\s*<translation>([^<]*)<\/translation>/g)]
        .map(([, german, translation]) => [german, translation.replaceAll('&apos;', '\'')]));

// Role and German name of every control, as Chromium's accessibility tree names them:
// on the title page, whose controls alone are there while it shows, and after it.
const accessible = {
    title: [['button', 'Simulation'], ['article', 'Titelbild']],
    simulation: [
        ['button', 'ein Umlauf'], ['button', 'viele Umläufe'], ['button', 'Farbe invertieren'],
        ['button', 'Neu'], ['button', 'Pause'], ['button', 'Info'], ['button', 'Ende'],
        ['radio', 'RV-Kurve'], ['radio', 'keine RV-Kurve'], ['slider', 'Simulationsgeschwindigkeit'],
        ['textbox', 'Tag'], ['textbox', 'Monat'], ['textbox', 'Jahr'],
        ['checkbox', 'bei heutigem Datum anhalten'], ['checkbox', 'Messdaten'],
        ['radio', 'unsichtbar'], ['radio', 'sichtbar'], ['radio', 'sichtbar mit Koordinatensystem'],
        ['radio', 'ein'], ['radio', 'aus'], ['image', 'Himmelsansicht'], ['button', 'Bild speichern'],
        ['button', '30 Tage zurück'], ['button', '1 Tag zurück'], ['textbox', 'Gehe zu Datum'],
        ['button', 'Gehe zu'], ['button', '1 Tag vor'], ['button', '30 Tage vor'],
        ['button', 'vorige Periapsis'], ['button', 'nächste Apoapsis'],
        ['button', 'nächstes Minimum der Radialgeschwindigkeit'], ['button', 'Heute'],
        ['slider', 'Zeitleiste des Umlaufs'],
    ],
};

async function accessibleNames(page) {
    const session = await page.context().newCDPSession(page);
    const {nodes} = await session.send('Accessibility.getFullAXTree');
    return nodes.filter(node => !node.ignored)
        .map(node => `${node.role?.value}: ${node.name?.value}`);
}

// The texts a control of the table shows in `language`, as the page should show them:
// its caption (the choices of a language each in its own), the screen reader's name and
// description, the tooltip with the control's keys by their names in the language.
const keyNames = {de: {Ctrl: 'Strg', Shift: 'Umschalt', PageDown: 'Bild ab', ArrowLeft: 'Links', ArrowRight: 'Rechts'},
                  en: {PageDown: 'PgDown', ArrowLeft: 'Left', ArrowRight: 'Right'}};

function textsOf(row, language) {
    const tr = german => (german === undefined ? null : language === 'de' ? german : english[german]);
    const tips = row.tooltip === undefined ? [] : [tr(row.tooltip)];
    if (row.keys !== undefined) {
        const names = row.keys.map(key => key.split('+').map(part => keyNames[language][part] ?? part).join('+'));
        const tip = names.length === 1 ? tr('Taste: %1').replace('%1', names[0])
            : tr('Tasten: %1 oder %2').replace('%1', names[0]).replace('%2', names[1]);
        tips.push(row.startsARevolution ? tr('%1 (nur, wenn kein Umlauf läuft oder pausiert)').replace('%1', tip) : tip);
    }
    const languageChoice = row.name === 'germanButton' || row.name === 'englishButton';
    return {
        caption: row.caption === undefined ? null : languageChoice ? row.caption : tr(row.caption),
        label: tr(row.accessibleName), description: tr(row.description),
        // The speed bar names the keys it takes itself after its tooltip.
        tooltip: row.name === 'speedBar' ? `${tips[0]}\n…` : tips.length === 0 ? null : tips.join('\n'),
    };
}

// Every element the window holds, and each panel: what it is, where it stands and what
// it says. A choice or check box is its label, holding the control and its caption.
function shownControls(page) {
    return page.evaluate(() => {
        const windowElement = document.getElementById('window');
        const placed = [...windowElement.children,
                        ...[...windowElement.querySelectorAll(':scope > .panel')].flatMap(panel => [...panel.children])];
        return placed.map(element => {
            const control = element.matches('label.choice') ? element.querySelector('input') : element;
            const hasCaption = ['BUTTON', 'LABEL', 'SPAN'].includes(element.tagName);
            const tooltip = element.getAttribute('title');
            return {
                name: control.id, parent: element.parentElement === windowElement ? undefined : element.parentElement.id,
                element: `${control.tagName.toLowerCase()}${control.type ? `[${control.type}]` : ''}`,
                place: [element.style.left, element.style.top, element.style.width, element.style.height],
                // A text field's caption is its hint, shown while it is empty.
                caption: hasCaption && control.id !== 'speedFigure' ? element.textContent
                    : control.placeholder || null,
                label: control.getAttribute('aria-label'), description: control.getAttribute('aria-description'),
                tooltip: control.type === 'range' ? tooltip?.replace(/\n.*$/s, '\n…') : tooltip,
            };
        });
    });
}

// The element of each kind of control: a label names the field of its panel whose
// screen reader's name is its caption; the title page is set as text.
function elementOf(row) {
    const namesAField = controls.some(field => ['Slider', 'DateField'].includes(field.kind) &&
        field.parent === row.parent && (field.accessibleName ?? field.caption) === row.caption);
    return {
        Panel: 'section', Button: 'button[submit]', Choice: 'input[radio]', CheckBox: 'input[checkbox]',
        Slider: 'input[range]', DateField: 'input[text]', DateEntry: 'input[text]',
        Label: namesAField ? 'label' : 'span',
        Picture: row.name === 'titlePicture' ? 'article' : 'canvas',
    }[row.kind];
}

// What the page should hold for each row it shows.
function expectedControls(language) {
    const px = value => (value === undefined ? '' : `${value}px`);
    return controls.map(row => ({
        name: row.name, parent: row.parent, element: elementOf(row),
        place: [px(row.place.x), px(row.place.y), px(row.place.width), px(row.place.height)],
        ...textsOf(row, language),
    }));
}

describe('the lesson\'s table of controls', () => {
    for (const [locale, language] of [['de-DE', 'de'], ['en-GB', 'en']])
        test(`the page shows every control of the table at its place with its texts, and no other (${language})`, async () => {
            const page = await openPage(locale);
            const byOrder = list => [...list].sort((a, b) => a.name.localeCompare(b.name));
            assert.deepEqual(byOrder(await shownControls(page)), byOrder(expectedControls(language)));
            // The canvases are as large as their places, in the picture's pixels.
            for (const name of ['skyView', 'chartView']) {
                const {width, height} = rowNamed(name).place;
                assert.deepEqual(await page.evaluate(id => [document.getElementById(id).width,
                                                            document.getElementById(id).height], name),
                                 [width, height], name);
            }
            page.checkQuiet();
            await page.context().close();
        });
});

// The steps of control_scripts.txt, and what the native lesson says each control shows
// after them (control_states.cpp).
const controlScripts = new Map(readFileSync(process.env.ORVANI_CONTROL_SCRIPTS, 'utf8').split('\n')
    .filter(line => line.trim() !== '' && !line.startsWith('#'))
    .map(line => line.split(':'))
    .map(([name, ...steps]) => [name.replace(/~$/, ''), steps.join(':').trim().split(/\s+/).filter(Boolean)]));
const controlStates = JSON.parse(readFileSync(process.env.ORVANI_CONTROL_STATES, 'utf8'));

// A step as the user gives it: a click, a slider moved, a key.
async function giveStep(page, step) {
    if (step.startsWith('key:'))
        return page.keyboard.press(step.slice(4).replace('Ctrl+', 'Control+'));
    if (step.startsWith('enter:'))
        return enterDate(page, step.slice(6));
    const [name, value] = step.split('=');
    if (value === undefined)
        return page.click(`#${name}`);
    return page.evaluate(([id, position]) => {
        const slider = document.getElementById(id);
        slider.value = position;
        slider.dispatchEvent(new Event('input'));
    }, [name, value]);
}

// What the page shows of each control: shown, usable (a panel: not inert; a label or a
// picture has no such state), checked or at a position, a date field's text; its caption.
function controlStatesShown(page) {
    return page.evaluate(rows => ({
        activeRuns: window.orvani.runs, language: document.documentElement.lang,
        controls: Object.fromEntries(rows.map(([name, captioned]) => {
            const control = document.getElementById(name);
            const placed = control.closest('label.choice') ?? control;
            const state = {shown: !placed.hidden};
            if (control.matches('section'))
                state.enabled = !control.inert;
            else if ('disabled' in control)
                state.enabled = !control.disabled;
            if (control.matches('[type=radio], [type=checkbox]'))
                state.value = control.checked ? 1 : 0;
            else if (control.matches('[type=range], .dateField'))
                state.value = Number(control.value);
            if (control.matches('.dateField'))
                state.text = control.value;
            if (captioned)
                state.caption = control.matches('input[type=text]') ? control.placeholder : placed.textContent;
            return [name, state];
        }))}), controls.map(row => [row.name, row.caption !== undefined]));
}

// The controls that show the day: the date fields, and the time bar at the day of the
// revolution.
const followsTheDay = row => row.kind === 'DateField' || row.name === 'timeBar';

function expectedStates(native, dayByTiming) {
    const language = native.controls.englishButton.value === 1 ? 'en' : 'de';
    return {
        activeRuns: native.activeRuns, language,
        controls: Object.fromEntries(controls.map(row => {
            const {shown, enabled, value, text} = native.controls[row.name];
            const state = {shown};
            if (!['Label', 'Picture'].includes(row.kind))
                state.enabled = enabled;
            if (['Choice', 'CheckBox', 'Slider'].includes(row.kind) && !(dayByTiming && followsTheDay(row)) ||
                (row.kind === 'DateField' && !dayByTiming))
                state.value = value;
            if (row.kind === 'DateField' && !dayByTiming)
                state.text = text;
            if (row.caption !== undefined)
                state.caption = textsOf(row, language).caption;
            return [row.name, state];
        })),
    };
}

describe('the page shows what the native lesson says each control shows, after the same steps', () => {
    for (const [name, steps] of controlScripts)
        for (const [locale, language] of [['de-DE', 'de'], ['en-GB', 'en']])
            test(`${name} (${language})`, async () => {
                const page = await openPage(locale);
                for (const step of steps) {
                    await giveStep(page, step);
                    await page.waitForFunction(() => window.orvani.queued === 0);
                }
                // Idle, or a run paused.
                await page.waitForFunction(() => window.orvani.waiting, null, {timeout: 60000});
                const {dayByTiming, [language]: native} = controlStates[name];
                const shown = await controlStatesShown(page);
                // The day a run stopped on depends on when the steps came.
                if (dayByTiming)
                    for (const row of controls.filter(followsTheDay)) {
                        delete shown.controls[row.name].value;
                        delete shown.controls[row.name].text;
                    }
                assert.deepEqual(shown, expectedStates(native, dayByTiming));
                page.checkQuiet();
                await page.context().close();
            });
});

describe('both languages', () => {
    for (const language of ['de', 'en'])
        test(`the controls' accessible names and the title picture (${language})`, async () => {
            const page = await openPage(language === 'de' ? 'de-DE' : 'en-US');
            const assertNamed = async (expected, absent) => {
                const names = await accessibleNames(page);
                for (const [role, german] of expected) {
                    const name = language === 'de' ? german : english[german];
                    assert.ok(names.includes(`${role}: ${name}`), `${role} "${name}" in ${names}`);
                }
                for (const [role, german] of absent) {
                    const name = language === 'de' ? german : english[german];
                    assert.ok(!names.includes(`${role}: ${name}`), `${role} "${name}" not in ${names}`);
                }
            };
            await assertNamed(accessible.title, accessible.simulation);
            await give(page, ['simulation']);
            await assertNamed(accessible.simulation, accessible.title);
            const expectedDate = readFileSync(join(frames, language, 'after-simulation.date'), 'utf8');
            const [day, month, year] = expectedDate.split('.');
            for (const [field, value] of [['Tag', day], ['Monat', month], ['Jahr', year]])
                assert.equal(await page.getByRole('textbox', {name: language === 'de' ? field : english[field]})
                    .inputValue(), value);
            await page.click('#infoButton');
            await untilIdle(page);
            // The title page as text, in the language's words, as large as the desktop's
            // title picture.
            const titleHtml = readFileSync(join(site, language === 'de' ? 'title.html' : 'title_en.html'), 'utf8');
            const headline = titleHtml.match(/class='headline'>([^<]*)</)[1];
            const [titleText, titleWidth, titleHeight, linesInside] = await page.evaluate(() => {
                const title = document.getElementById('titlePicture');
                const box = title.getBoundingClientRect();
                // Every line broken inside the page, none running past its edge.
                return [title.innerText, box.width, box.height, title.scrollWidth <= title.clientWidth];
            });
            assert.ok(titleText.startsWith(headline), `the title page begins "${titleText.slice(0, 80)}"`);
            assert.deepEqual([titleWidth, titleHeight], [988, 590]);
            assert.ok(linesInside, 'the title page\'s lines run past its right edge');
            assert.equal(await page.evaluate(() => document.documentElement.lang), language);
            page.checkQuiet();
            await page.context().close();
        });
});

// The page's texts in a language: every caption, screen reader's text and tooltip.
async function assertTextsIn(page, language) {
    const texts = list => list.map(({name, caption, label, description, tooltip}) =>
        ({name, caption, label, description, tooltip})).sort((a, b) => a.name.localeCompare(b.name));
    assert.deepEqual(texts(await shownControls(page)), texts(expectedControls(language)));
}

describe('the language switch', () => {
    test('"English" and "Deutsch" switch every text and the pictures at once, and keep the sky and the chart as they are', async () => {
        const page = await openPage('de-DE');
        const name = 'chart-after-revolution';
        await give(page, scenarios.get(name));
        for (const [button, language] of [['englishButton', 'en'], ['germanButton', 'de']]) {
            await page.click(`#${button}`);
            // The pictures come with the texts, in the same task.
            await page.waitForFunction(code => document.documentElement.lang === code, language);
            await assertCanvasEqualsNative(page, 'skyView', language, name, 'sky');
            await assertCanvasEqualsNative(page, 'chartView', language, name, 'chart');
            await assertTextsIn(page, language);
            await untilIdle(page);
            assert.equal(await dateShown(page), readFileSync(join(frames, language, `${name}.date`), 'utf8'));
            // The figure a run has measured, in the language's words.
            assert.match(await page.textContent('#speedFigure'), language === 'de' ? / Tage\/s$/ : / days\/s$/);
        }
        page.checkQuiet();
        await page.context().close();
    });

    test('a run goes on through a switch of language', async () => {
        const page = await openPage('de-DE');
        await give(page, ['simulation', 'fastest', 'orbitShown', 'chartShown']);
        const started = await dateShown(page);
        await page.click('#manyRevolutionsButton');
        await page.waitForFunction(date => `${dayField.value}.${monthField.value}.${yearField.value}` !== date, started);
        await page.click('#englishButton');
        await page.waitForFunction(() => document.documentElement.lang === 'en');
        await assertTextsIn(page, 'en');
        const switchedOn = await dateShown(page);
        await page.waitForFunction(date => `${dayField.value}.${monthField.value}.${yearField.value}` !== date, switchedOn);
        assert.equal(await page.evaluate(() => window.orvani.runs), 1);
        // "Neu" brings back the start's pictures, now those in English.
        await page.click('#newButton');
        await untilIdle(page);
        await assertCanvasEqualsNative(page, 'skyView', 'en', 'new-after-revolution', 'sky');
        await assertCanvasEqualsNative(page, 'chartView', 'en', 'new-after-revolution', 'chart');
        page.checkQuiet();
        await page.context().close();
    });

    // The browser's languages choose while no choice is remembered: the first German or
    // English one, German for any other.
    for (const [locale, language, chosen] of [['de-DE', 'de', 'en'], ['en-GB', 'en', 'de'], ['fr-FR', 'de', 'en']])
        test(`the choice is remembered across a reload (${locale}: ${language}, then ${chosen})`, async () => {
            const page = await openPage(locale);
            const shownLanguage = () => page.evaluate(() => [document.documentElement.lang,
                document.getElementById('germanButton').checked, document.getElementById('englishButton').checked]);
            assert.deepEqual(await shownLanguage(), [language, language === 'de', language === 'en']);
            assert.equal(await page.evaluate(() => localStorage.getItem('orvani.language')), null);
            await page.click(chosen === 'en' ? '#englishButton' : '#germanButton');
            await page.waitForFunction(code => document.documentElement.lang === code, chosen);
            assert.equal(await page.evaluate(() => localStorage.getItem('orvani.language')), chosen);
            await page.reload();
            await untilIdle(page);
            assert.deepEqual(await shownLanguage(), [chosen, chosen === 'de', chosen === 'en']);
            await assertTextsIn(page, chosen);
            await give(page, ['simulation']);
            await assertCanvasEqualsNative(page, 'skyView', chosen, 'after-simulation', 'sky');
            page.checkQuiet();
            await page.context().close();
        });
});

// The picture the desktop saves (window/lesson_picture.h), from the native engine's
// frames: the sky, and the chart to its right with their bottom edges level, the panels'
// grey above it; the sky alone while the chart is hidden. As 0xffRRGGBB, row by row.
function expectedPicture(language, name) {
    const sky = nativeFrame(language, name, 'sky');
    if (!scenarios.get(name).includes('chartShown'))
        return {width: 500, height: 700, pixels: sky};
    const chart = nativeFrame(language, name, 'chart');
    const pixels = Buffer.alloc(1000 * 700 * 4);
    for (let y = 0; y < 700; ++y) {
        sky.copy(pixels, y * 4000, y * 2000, (y + 1) * 2000);
        if (y < 700 - 306)
            for (let x = 500; x < 1000; ++x)
                pixels.writeUInt32LE(0xffd6d6d6, (y * 1000 + x) * 4);
        else
            chart.copy(pixels, y * 4000 + 2000, (y - 394) * 2000, (y - 393) * 2000);
    }
    return {width: 1000, height: 700, pixels};
}

// A PNG file's pixels, decoded by the browser, as 0xffRRGGBB.
async function decodedPng(page, file) {
    const [width, height, base64] = await page.evaluate(async data => {
        const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
        const canvas = Object.assign(document.createElement('canvas'), {width: image.width, height: image.height});
        const context = canvas.getContext('2d', {willReadFrequently: true});
        context.drawImage(image, 0, 0);
        const rgba = context.getImageData(0, 0, image.width, image.height).data;
        let text = '';
        for (let i = 0; i < rgba.length; i += 4)
            text += String.fromCharCode(rgba[i + 2], rgba[i + 1], rgba[i], rgba[i + 3]);
        return [image.width, image.height, btoa(text)];
    }, readFileSync(file).toString('base64'));
    return {width, height, pixels: Buffer.from(base64, 'base64')};
}

describe('the picture and the speed figure', () => {
    for (const [language, name, locale] of [['de', 'chart-after-revolution', 'de-DE'],
                                            ['de', 'inverted-orbit', 'de-DE'],
                                            ['en', 'chart-after-revolution', 'en-GB']])
        test(`the button and Ctrl+S download the sky and the chart as shown (${name}, ${language})`, async () => {
            const page = await openPage(locale);
            await give(page, scenarios.get(name));
            const [day, month, year] = readFileSync(join(frames, language, `${name}.date`), 'utf8').split('.');
            const fileName = `orvani-${year}-${month.padStart(2, '0')}-${day.padStart(2, '0')}.png`;
            const expected = expectedPicture(language, name);
            for (const save of [() => page.click('#savePictureButton'), () => page.keyboard.press('Control+S')]) {
                const [download] = await Promise.all([page.waitForEvent('download'), save()]);
                assert.equal(download.suggestedFilename(), fileName);
                const picture = await decodedPng(page, await download.path());
                assert.deepEqual([picture.width, picture.height], [expected.width, expected.height]);
                let differing = 0;
                for (let i = 0; i < expected.pixels.length; i += 4)
                    differing += picture.pixels.readUInt32LE(i) !== expected.pixels.readUInt32LE(i);
                assert.equal(differing, 0, `${differing} pixels of the picture differ`);
            }
            page.checkQuiet();
            await page.context().close();
        });

    // The page's pacing waits a set time per iteration (53 ns), so before any run the
    // figures are those of the pacing alone; at the right end there is none until a run
    // has measured a day step's own work.
    for (const [locale, figures] of [
        ['de-DE', {95: '377 Tage/s', 0: '18,9 Tage/s', 50: '37,7 Tage/s', 99: '1.890 Tage/s',
                   100: 'so schnell wie möglich', unit: 'Tage/s'}],
        ['en-GB', {95: '377 days/s', 0: '18.9 days/s', 50: '37.7 days/s', 99: '1,890 days/s',
                   100: 'as fast as possible', unit: 'days/s'}]])
        test(`the speed figure follows the bar (${locale})`, async () => {
            const page = await openPage(locale);
            await give(page, ['simulation']);
            const figureIs = text => page.waitForFunction(
                expected => document.getElementById('speedFigure').textContent === expected, text);
            await figureIs(figures[95]);
            await page.focus('#speedBar');
            await page.keyboard.press('Home');
            await figureIs(figures[0]);
            for (const position of [50, 99]) {
                await page.evaluate(value => {
                    const bar = document.getElementById('speedBar');
                    bar.value = value;
                    bar.dispatchEvent(new Event('input'));
                }, position);
                await figureIs(figures[position]);
            }
            await page.keyboard.press('End');
            await figureIs(figures[100]);
            await page.click('#oneRevolutionButton');
            await untilIdle(page);
            await page.waitForFunction(unit => document.getElementById('speedFigure').textContent.endsWith(unit),
                                       figures.unit);
            const fastest = await page.textContent('#speedFigure');
            const number = Number(fastest.split(' ')[0].replace(/[.,]/g, ''));
            assert.ok(number > 1890, `without pacing faster than at 99: ${fastest}`);
            page.checkQuiet();
            await page.context().close();
        });
});
