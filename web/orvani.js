// The page's face of the lesson: makes every control from the lesson's table of controls
// (controls.js) in the table's order, shows what the engine says each of them shows and
// the engine's images, and queues the controls the user operates for the engine's pump. Nothing
// here calls into the engine: it reads the queue between two day steps.
import {commands, controls, languages, lessonExtent} from './controls.js';
import {englishTexts} from './texts.js';
import createEngine from './orvani_engine.js';

const byId = id => document.getElementById(id);
const windowElement = byId('window');

// The language of every text, as the engine reports it with the language choices; each
// choice of a language is named in its own.
let language = 'de';
const tr = german => (language === 'en' ? englishTexts[german] : german);
const captionOf = row => (row.command === commands.ChooseLanguage ? row.caption : tr(row.caption));

// Where the user's choice of language is remembered in this browser.
const LanguageKey = 'orvani.language';

// The picture the page sets as text in the lesson's language, like the desktop's title
// picture; the engine draws the other pictures, on canvases.
const textPictures = {titlePicture: {de: 'title.html', en: 'title_en.html'}};
// A choice or check box this high (two lines of the 11 px font) breaks its caption.
const TwoLines = 26;

// Every control the page shows, by its row's index in the table: the row, the element
// that is the control (its id is the row's name), the element placed in its parent (a
// choice's label holding the control and its caption) and the element of its caption.
const views = new Map();
const viewNamed = name => views.get(controls.find(row => row.name === name).row);

function make(tag, properties = {}, ...children) {
    const element = Object.assign(document.createElement(tag), properties);
    element.append(...children);
    return element;
}

// The field a label names: the slider or date field of its parent whose screen reader's
// name is the label's caption.
function fieldNamedBy(row) {
    return controls.find(other => other.parent === row.parent && row.caption !== undefined &&
                         ['Slider', 'DateField'].includes(other.kind) &&
                         (other.accessibleName ?? other.caption) === row.caption);
}

function makeView(row) {
    switch (row.kind) {
    case 'Panel':
        return {element: make('section', {className: 'panel'})};
    case 'Button': {
        const button = make('button');
        return {element: button, caption: button};
    }
    case 'Choice':
    case 'CheckBox': {
        const input = make('input', {type: row.kind === 'Choice' ? 'radio' : 'checkbox'});
        if (row.kind === 'Choice')
            Object.assign(input, {name: `${commandNames[row.command]}-${row.parent ?? 'window'}`,
                                  value: row.value});
        const caption = make('span');
        const label = make('label', {className: 'choice'}, input, caption);
        label.classList.toggle('wrapped', row.place.height >= TwoLines);
        return {element: input, placed: label, caption};
    }
    case 'Slider':
        return {element: make('input', {type: 'range', min: 0, max: 100})};
    case 'Label': {
        const field = fieldNamedBy(row);
        const label = field ? make('label', {htmlFor: field.name}) : make('span');
        return {element: label, caption: label};
    }
    case 'DateField':
        return {element: make('input', {className: 'dateField', readOnly: true, tabIndex: -1})};
    case 'Picture': {
        if (row.name in textPictures)
            return {element: make('article')};
        const canvas = make('canvas', {width: row.place.width, height: row.place.height});
        canvas.setAttribute('role', 'img');
        return {element: canvas};
    }
    }
    throw new Error(`no control of the kind ${row.kind}`);
}

const commandNames = Object.fromEntries(Object.entries(commands).map(([name, number]) => [number, name]));

// The controls in the table's order, each in its parent at its place, as they start.
function makeControls() {
    windowElement.style.width = `${lessonExtent.width}px`;
    windowElement.style.height = `${lessonExtent.height}px`;
    for (const row of controls) {
        const view = makeView(row);
        view.row = row;
        view.placed ??= view.element;
        view.element.id = row.name;
        const place = row.place;
        view.placed.style.left = `${place.x}px`;
        view.placed.style.top = `${place.y}px`;
        if (place.width !== undefined) {
            view.placed.style.width = `${place.width}px`;
            view.placed.style.height = `${place.height}px`;
        }
        (row.parent === undefined ? windowElement : viewNamed(row.parent).element).append(view.placed);
        views.set(row.row, view);
        viewsByElement.set(view.element, view);
        showState(view, row.start);
    }
}

// What a control shows: shown or hidden; usable or not (a panel that is not takes no
// input: the title page covers it); checked, at a position, or a date field's text.
function showState({row, element, placed}, {shown, enabled, value}, text) {
    placed.hidden = !shown;
    if (row.kind === 'Panel')
        element.inert = !enabled;
    else if ('disabled' in element)
        element.disabled = !enabled;
    if (row.kind === 'Choice' || row.kind === 'CheckBox')
        element.checked = value !== 0;
    else if (row.kind === 'Slider')
        element.value = value;
    else if (row.kind === 'DateField' && text !== undefined && element.value !== text)
        element.value = text;
}

// Every text in the page's language: captions, the screen reader's texts, the tooltips
// with the keys, the title page and the speed figure.
function showLanguage() {
    document.documentElement.lang = language;
    for (const {row, element, placed, caption} of views.values()) {
        if (caption && row.caption !== undefined)
            caption.textContent = captionOf(row);
        if (row.accessibleName !== undefined)
            element.setAttribute('aria-label', tr(row.accessibleName));
        if (row.description !== undefined)
            element.setAttribute('aria-description', tr(row.description));
        const tip = tooltipOf(row);
        if (tip !== '')
            placed.title = tip;
    }
    showTextPictures();
    page.showSpeedFigure();
}

// Each title page is fetched once, the first when the page starts.
const pictureTexts = new Map();
function pictureText(file) {
    if (!pictureTexts.has(file))
        pictureTexts.set(file, fetch(file).then(response => response.text()));
    return pictureTexts.get(file);
}

function showTextPictures() {
    for (const [name, files] of Object.entries(textPictures)) {
        const shownIn = language;
        pictureText(files[shownIn]).then(html => {
            if (language === shownIn)
                viewNamed(name).element.innerHTML = html;
        });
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
    const names = keyNames[language];
    return key.split('+').map(part => names[part] ?? part).join('+');
}

// The tooltip's text, then the control's keys; the speed bar takes its keys itself, as
// on the desktop.
function tooltipOf(row) {
    const lines = row.tooltip === undefined ? [] : [tr(row.tooltip)];
    if (row.keys !== undefined) {
        const names = row.keys.map(keyName);
        let tip = names.length === 1 ? tr('Taste: %1').replace('%1', names[0])
                                     : tr('Tasten: %1 oder %2').replace('%1', names[0]).replace('%2', names[1]);
        if (row.startsARevolution)
            tip = tr('%1 (nur, wenn kein Umlauf läuft oder pausiert)').replace('%1', tip);
        lines.push(tip);
    }
    if (row.kind === 'Slider')
        lines.push(tr('Tasten: %1 oder %2 schneller, %3 oder %4 langsamer, %5 ganz langsam, %6 ganz schnell')
            .replace(/%(\d)/g, (_, n) => keyName(['ArrowRight', 'ArrowUp', 'ArrowLeft', 'ArrowDown',
                                                   'Home', 'End'][n - 1])));
    return lines.join('\n');
}

// The focus follows what the controls show, as on the desktop: into a panel that has
// become usable (the title page's "Simulation", the run panel's first button after
// it), and from a control that has gone to the one now shown in its place ("Pause" and
// "Weiter"). `panels` are those just reported, each with whether it was usable before.
const focusable = ({row, element, placed}) =>
    ['Button', 'Choice', 'CheckBox', 'Slider'].includes(row.kind) && !placed.hidden && !element.disabled;
const usable = ({placed, element}) => !placed.hidden && !element.inert;
const samePlace = (a, b) => ['x', 'y', 'width', 'height'].every(key => a[key] === b[key]);
const viewsByElement = new Map();

function moveFocus(focused, panels) {
    for (const [panel, usableBefore] of panels) {
        if (usableBefore || !usable(panel))
            continue;
        const first = [...views.values()].find(view => view.row.parent === panel.row.name && focusable(view));
        if (first) {
            first.element.focus();
            return;
        }
    }
    const gone = viewsByElement.get(focused);
    if (gone?.placed.hidden)
        [...views.values()].find(view => view !== gone && view.row.parent === gone.row.parent &&
                                         samePlace(view.row.place, gone.row.place) && focusable(view))
            ?.element.focus();
}

// What the engine's pump reads, and how it yields to the browser.
class Page {
    #queue = [];
    #wake = null;
    #channel = new MessageChannel();
    #nextTask = [];
    #accepted = new Uint8Array(0);
    #images = new Map();
    #reported = false;
    #daysPerSecond = null;
    // For tests and the benchmark: the active runs, whether the engine waits idle (no
    // run active) or waits for input at all (idle or paused), the dates shown, and when
    // the first frame was shown (milliseconds since navigation).
    runs = 0;
    idle = false;
    waiting = false;
    days = 0;
    firstFrameAt = null;

    constructor() {
        this.#channel.port1.onmessage = () => this.#nextTask.shift()?.();
    }

    rememberedLanguage() {
        try {
            return localStorage.getItem(LanguageKey) ?? '';
        } catch {
            return '';
        }
    }

    preferredLanguages() {
        return (navigator.languages ?? [navigator.language]).join('\n');
    }

    // The control of the table's row `row` with its value, for the engine's next
    // dispatch, which gives its command.
    queue(row, value = 0) {
        this.#queue.push(row + 256 * value);
        this.idle = false;
        this.waiting = false;
        const wake = this.#wake;
        this.#wake = null;
        wake?.();
    }

    // The control of that name with its value, as if the user had operated it; for the
    // benchmark.
    push(name, value = 0) {
        this.queue(viewNamed(name).row.row, value);
    }

    get queued() {
        return this.#queue.length;
    }

    takeCommand() {
        return this.#queue.length > 0 ? this.#queue.shift() : -1;
    }

    // Whether a key of the table's row `row` presses its control now, as the engine said
    // when it last yielded.
    accepts(row) {
        return this.#accepted[row] === 1;
    }

    wait(wakeAt, runs, accepted) {
        this.runs = runs;
        this.#accepted = accepted;
        if (wakeAt < 0) {
            if (this.#queue.length > 0)
                return Promise.resolve();
            this.idle = runs === 0;
            this.waiting = true;
            windowElement.removeAttribute('aria-busy');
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

    showImage(row, heap, address, width, height, left, top, right, bottom) {
        let image = this.#images.get(row);
        if (image === undefined) {
            image = {context: views.get(row).element.getContext('2d'), data: null};
            this.#images.set(row, image);
        }
        if (image.data === null || image.data.data.buffer !== heap.buffer ||
            image.data.data.byteOffset !== address)
            image.data = new ImageData(
                new Uint8ClampedArray(heap.buffer, address, width * height * 4), width, height);
        image.context.putImageData(image.data, 0, 0, left, top, right - left, bottom - top);
        this.firstFrameAt ??= performance.now();
    }

    // The rows' states as the engine reports them: for each its index in the table,
    // whether it is shown and enabled, its value, and a date field's text. The first
    // report holds every row, and shows the window. A run reports the date every day
    // step, and this is kept short for it.
    showControls(rows) {
        const first = !this.#reported;
        this.#reported = true;
        const focused = document.activeElement;
        const panels = [];
        let languageChanged = first;
        let dateShown = false;
        for (const {row, shown, enabled, value, text} of rows) {
            const view = views.get(row);
            const kind = view.row.kind;
            if (kind === 'Panel')
                panels.push([view, !first && usable(view)]);
            dateShown ||= kind === 'DateField';
            showState(view, {shown, enabled, value}, text);
            if (view.row.command === commands.ChooseLanguage && value !== 0 &&
                languages[view.row.value] !== language) {
                language = languages[view.row.value];
                languageChanged = true;
            }
        }
        if (dateShown)
            this.days += 1;
        if (first)
            windowElement.style.visibility = '';
        if (languageChanged)
            showLanguage();
        moveFocus(focused, panels);
    }

    // "377 Tage/s", "18,9 Tage/s", "1.890 Tage/s" as on the desktop; the figure comes
    // rounded from the engine, negative while a step's cost is unknown.
    showSpeed(daysPerSecond) {
        this.#daysPerSecond = daysPerSecond;
        this.showSpeedFigure();
    }

    showSpeedFigure() {
        const days = this.#daysPerSecond;
        if (days === null)
            return;
        const decimals = days < 100 ? 1 : 0;
        viewNamed('speedFigure').element.textContent = days < 0 ? tr('so schnell wie möglich')
            : tr('%1 Tage/s').replace('%1', days.toLocaleString(
                language, {minimumFractionDigits: decimals, maximumFractionDigits: decimals}));
    }

    reportError(text) {
        alert(`Orvani: ${text}`);
    }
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

// Each control goes to the engine with its value, which gives its command; saving the
// picture is the page's own. A choice of language is remembered for the next visit.
function connectControls(page) {
    for (const {row, element} of views.values()) {
        if (row.command === commands.None)
            continue;
        if (row.command === commands.SavePicture)
            element.addEventListener('click', savePicture);
        else if (row.kind === 'Slider')
            element.addEventListener('input', () => page.queue(row.row, Number(element.value)));
        else if (row.kind === 'CheckBox')
            element.addEventListener('click', () => page.queue(row.row, element.checked ? 1 : 0));
        else if (row.kind === 'Choice')
            element.addEventListener('change', () => {
                page.queue(row.row, row.value);
                if (row.command === commands.ChooseLanguage)
                    remember(languages[row.value]);
            });
        else
            element.addEventListener('click', () => page.queue(row.row));
    }
}

function remember(code) {
    try {
        localStorage.setItem(LanguageKey, code);
    } catch {
        // Storage refused (a private window, say): the choice holds for this visit.
    }
}

// The lesson's keys, where the browser lets a page have them: Ctrl+N and Ctrl+Q the
// browser keeps for itself, so the table gives the page Alt+N and Alt+Q for them. Ctrl+S
// the page may take (its own save is kept from the browser), and it downloads the
// picture as the desktop's Ctrl+S saves it. A key presses the first of its controls that
// the engine accepts it for now, as a click does; it is kept from the browser unless the
// title page covers all of them.
function connectKeys(page) {
    const keyed = [...views.values()].filter(view => view.row.keys !== undefined);
    document.addEventListener('keydown', event => {
        if (event.key === 'F11') {
            event.preventDefault();
            // A browser may refuse full screen; the page goes on as it is.
            const change = document.fullscreenElement ? document.exitFullscreen()
                                                      : document.documentElement.requestFullscreen();
            change.catch(() => {});
            return;
        }
        const key = keyOf(event);
        const pressed = keyed.filter(view => view.row.keys.includes(key));
        if (pressed.every(view => view.element.closest('[inert]') !== null))
            return;
        event.preventDefault();
        if (!event.repeat)
            pressed.find(view => page.accepts(view.row.row))?.element.click();
    });
}

windowElement.style.visibility = 'hidden';
const page = new Page();
window.orvani = page;
makeControls();
for (const files of Object.values(textPictures))
    Object.values(files).forEach(pictureText);
connectControls(page);
connectKeys(page);
if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('service-worker.js');
createEngine({page}).catch(error => {
    windowElement.style.visibility = '';
    showLanguage();
    page.reportError(error.message);
});
