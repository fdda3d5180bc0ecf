// The page's face of the lesson: places the controls from the lesson's table of places,
// shows the engine's images and texts, and queues the user's commands for the engine's
// pump. Nothing here calls into the engine: it reads the queue between two day steps.
import {keys} from './keys.js';
import {places} from './places.js';
import {englishTexts} from './texts.js';
import createEngine from './orvani_engine.js';

// The desktop's rule: the first preferred language that is German or English.
function wantsEnglish() {
    for (const tag of navigator.languages ?? [navigator.language]) {
        const language = tag.split(/[-_]/)[0].toLowerCase();
        if (language === 'de' || language === 'en')
            return language === 'en';
    }
    return false;
}

const english = wantsEnglish();
const tr = german => (english ? englishTexts[german] : german);
const byId = id => document.getElementById(id);

function placeControls() {
    for (const element of document.querySelectorAll('[data-place]')) {
        const place = places[element.dataset.place];
        element.style.left = `${place.x}px`;
        element.style.top = `${place.y}px`;
        if (place.width !== undefined) {
            element.style.width = `${place.width}px`;
            element.style.height = `${place.height}px`;
        }
    }
}

function showTexts() {
    document.documentElement.lang = english ? 'en' : 'de';
    for (const element of document.querySelectorAll('[data-text]'))
        element.textContent = tr(element.dataset.text);
    for (const element of document.querySelectorAll('[data-label]'))
        element.setAttribute('aria-label', tr(element.dataset.label));
    for (const element of document.querySelectorAll('[data-description]'))
        element.setAttribute('aria-description', tr(element.dataset.description));
    showTitlePage();
}

// The title page as text, set like the desktop's title picture.
async function showTitlePage() {
    const response = await fetch(english ? 'title_en.html' : 'title.html');
    byId('titlePicture').innerHTML = await response.text();
}

// What the engine's pump reads, and how it yields to the browser.
class Page {
    english = english;
    #commandIds = new Map();
    #queue = [];
    #wake = null;
    #channel = new MessageChannel();
    #nextTask = [];
    #images = [byId('skyView'), byId('chartView')].map(canvas => ({
        context: canvas.getContext('2d'), data: null}));
    // For tests and the benchmark: the active runs, whether the engine waits idle, the
    // days shown, and when the first frame was shown (milliseconds since navigation).
    runs = 0;
    idle = false;
    days = 0;
    firstFrameAt = null;

    constructor() {
        this.#channel.port1.onmessage = () => this.#nextTask.shift()?.();
    }

    declareCommands(names) {
        names.split(',').forEach((name, id) => this.#commandIds.set(name, id));
    }

    push(name, value = 0) {
        this.#queue.push(this.#commandIds.get(name) | (value << 8));
        this.idle = false;
        const wake = this.#wake;
        this.#wake = null;
        wake?.();
    }

    takeCommand() {
        return this.#queue.length > 0 ? this.#queue.shift() : -1;
    }

    wait(wakeAt, runs) {
        this.runs = runs;
        if (wakeAt < 0) {
            if (this.#queue.length > 0)
                return Promise.resolve();
            this.idle = runs === 0;
            byId('window').removeAttribute('aria-busy');
            return new Promise(resolve => (this.#wake = resolve));
        }
        const remaining = wakeAt - performance.now();
        if (remaining > 4)
            return new Promise(resolve => setTimeout(resolve, remaining));
        return new Promise(resolve => {
            this.#nextTask.push(resolve);
            this.#channel.port2.postMessage(0);
        });
    }

    showImage(which, heap, address, width, height, left, top, right, bottom) {
        const image = this.#images[which];
        if (image.data === null || image.data.data.buffer !== heap.buffer ||
            image.data.data.byteOffset !== address)
            image.data = new ImageData(
                new Uint8ClampedArray(heap.buffer, address, width * height * 4), width, height);
        image.context.putImageData(image.data, 0, 0, left, top, right - left, bottom - top);
        this.firstFrameAt ??= performance.now();
    }

    showDate(day, month, year) {
        this.days += 1;
        byId('dayField').value = day;
        byId('monthField').value = month;
        byId('yearField').value = year;
    }

    showCaptions(captions) {
        const titleWasShown = !byId('titlePanel').hidden;
        byId('titlePanel').hidden = !captions.titlePageShown;
        byId('simulation').inert = captions.titlePageShown;
        if (captions.titlePageShown && !titleWasShown)
            byId('simulationButton').focus();
        if (!captions.titlePageShown && titleWasShown)
            byId('oneRevolutionButton').focus();
        swapButtons(byId(captions.pauseOffered ? 'resumeButton' : 'pauseButton'),
                    byId(captions.pauseOffered ? 'pauseButton' : 'resumeButton'));
        byId('chartPanel').hidden = !captions.chartShown;
        byId('stopAtTodayBox').checked = captions.stopAtToday;
        byId('stopAtTodayBox').parentElement.hidden = !captions.dateStopOffered;
        byId('dateStopResumeButton').hidden = !captions.dateStopResumeOffered;
        byId('dateStopResumeButton').disabled = !captions.dateStopResumeEnabled;
        byId('measurementsBox').checked = captions.measurementsShown;
    }

    // "377 Tage/s", "18,9 Tage/s", "1.890 Tage/s" as on the desktop; the figure comes
    // rounded from the engine, negative while a step's cost is unknown.
    showSpeed(daysPerSecond) {
        const decimals = daysPerSecond < 100 ? 1 : 0;
        byId('speedFigure').textContent = daysPerSecond < 0 ? tr('so schnell wie möglich')
            : tr('%1 Tage/s').replace('%1', daysPerSecond.toLocaleString(
                english ? 'en' : 'de', {minimumFractionDigits: decimals, maximumFractionDigits: decimals}));
    }

    reportError(text) {
        alert(`Orvani: ${text}`);
    }
}

// As on the desktop, the focus goes along to the button shown in the other's place.
function swapButtons(shown, hidden) {
    if (shown.hidden)
        return;
    const hadFocus = document.activeElement === shown;
    shown.hidden = true;
    hidden.hidden = false;
    if (hadFocus)
        hidden.focus();
}

// The desktop's picture (window/lesson_picture.h): the sky as shown and, while the chart
// is shown, the chart to its right with their bottom edges level, the desktop panels'
// grey above it; downloaded as orvani-YYYY-MM-DD.png after the date shown.
const PanelGrey = '#d6d6d6';

function lessonPicture() {
    const sky = byId('skyView');
    const chart = byId('chartPanel').hidden ? null : byId('chartView');
    const picture = Object.assign(document.createElement('canvas'), {
        width: sky.width + (chart?.width ?? 0), height: Math.max(sky.height, chart?.height ?? 0)});
    const context = picture.getContext('2d');
    context.fillStyle = PanelGrey;
    context.fillRect(0, 0, picture.width, picture.height);
    context.drawImage(sky, 0, picture.height - sky.height);
    if (chart)
        context.drawImage(chart, sky.width, picture.height - chart.height);
    return picture;
}

function pictureName() {
    const field = (id, digits) => byId(id).value.padStart(digits, '0');
    return `orvani-${field('yearField', 4)}-${field('monthField', 2)}-${field('dayField', 2)}.png`;
}

function savePicture() {
    const name = pictureName();
    lessonPicture().toBlob(blob => {
        const link = Object.assign(document.createElement('a'),
                                   {href: URL.createObjectURL(blob), download: name});
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }, 'image/png');
}

function connectControls(page) {
    byId('savePictureButton').addEventListener('click', savePicture);
    for (const control of document.querySelectorAll('[data-command]')) {
        const command = control.dataset.command;
        if (control.type === 'range')
            control.addEventListener('input', () => page.push(command, Number(control.value)));
        else if (control.type === 'checkbox')
            control.addEventListener('click', () => page.push(command, control.checked ? 1 : 0));
        else if (control.type === 'radio')
            control.addEventListener('change', () => page.push(command, Number(control.value)));
        else
            control.addEventListener('click', () => page.push(command));
    }
}

const keyNames = {
    de: {Ctrl: 'Strg', Shift: 'Umschalt', PageDown: 'Bild ab', ArrowRight: 'Rechts', ArrowUp: 'Hoch',
         ArrowLeft: 'Links', ArrowDown: 'Herunter', Home: 'Pos1', End: 'Ende'},
    en: {PageDown: 'PgDown', ArrowRight: 'Right', ArrowUp: 'Up', ArrowLeft: 'Left', ArrowDown: 'Down'},
};

function keyOf(event) {
    return [event.ctrlKey && 'Ctrl', event.altKey && 'Alt', event.shiftKey && 'Shift',
            event.key.length === 1 ? event.key.toUpperCase() : event.key]
        .filter(Boolean).join('+');
}

function keyName(key) {
    const names = keyNames[english ? 'en' : 'de'];
    return key.split('+').map(part => names[part] ?? part).join('+');
}

function nameKeysInTooltips() {
    for (const id of new Set(keys.flatMap(entry => entry.buttons))) {
        const entries = keys.filter(entry => entry.buttons.includes(id));
        const names = entries.map(entry => keyName(entry.key));
        let tip = names.length === 1 ? tr('Taste: %1').replace('%1', names[0])
                                     : tr('Tasten: %1 oder %2').replace('%1', names[0]).replace('%2', names[1]);
        if (entries[0].startsARun)
            tip = tr('%1 (nur, wenn kein Umlauf läuft oder pausiert)').replace('%1', tip);
        const control = byId(id).closest('label') ?? byId(id);
        control.title = tip;
    }
    // The speed bar takes its keys itself, as on the desktop.
    byId('speedBar').title = `${tr('Wie schnell die Simulation läuft: weiter rechts schneller')}\n${
        tr('Tasten: %1 oder %2 schneller, %3 oder %4 langsamer, %5 ganz langsam, %6 ganz schnell')
            .replace(/%(\d)/g, (_, n) => keyName(['ArrowRight', 'ArrowUp', 'ArrowLeft', 'ArrowDown',
                                                   'Home', 'End'][n - 1]))}`;
}

// The lesson's keys (keys.js), where the browser lets a page have them: Ctrl+N and
// Ctrl+Q the browser keeps for itself, so Alt+N and Alt+Q stand in for them. Ctrl+S the
// page may take (its own save is kept from the browser), and it downloads the picture as
// the desktop's Ctrl+S saves it; Ctrl+Shift+C, the desktop's copy, the browser keeps for
// its developer tools. A key presses the first shown of its buttons as a click does; the
// run keys act only while no run is active, so a double press on a presenter remote
// starts no nested run.
function connectKeys(page) {
    document.addEventListener('keydown', event => {
        if (event.key === 'F11') {
            event.preventDefault();
            // A browser may refuse full screen; the page goes on as it is.
            const change = document.fullscreenElement ? document.exitFullscreen()
                                                      : document.documentElement.requestFullscreen();
            change.catch(() => {});
            return;
        }
        const entry = keys.find(candidate => candidate.key === keyOf(event));
        if (entry === undefined || !byId('titlePanel').hidden)
            return;
        event.preventDefault();
        if (event.repeat || (entry.startsARun && page.runs > 0))
            return;
        entry.buttons.map(byId).find(button => !button.hidden)?.click();
    });
}

placeControls();
showTexts();
const page = new Page();
window.orvani = page;
connectControls(page);
nameKeysInTooltips();
connectKeys(page);
if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('service-worker.js');
createEngine({page});
