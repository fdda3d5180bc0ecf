// The page's face of the lesson: makes every control from the lesson's table of controls
// (controls.js) in the table's order, shows what the engine says each of them shows and
// the engine's images, and queues the controls the user operates for the engine's pump,
// a typed date with its text. Nothing here calls into the engine: it reads the queue
// between two day steps. The address names the day shown (#date=YYYY-MM-DD), so that a
// link or bookmark brings the lesson back to it.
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
// The most characters the date entry takes, as on the desktop.
const MostTyped = 32;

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
        return {element: make('input', {type: 'range', min: 0, max: row.maximum})};
    case 'Label': {
        const field = fieldNamedBy(row);
        const label = field ? make('label', {htmlFor: field.name}) : make('span');
        return {element: label, caption: label};
    }
    case 'DateField':
        return {element: make('input', {className: 'dateField', readOnly: true, tabIndex: -1})};
    case 'DateEntry':
        // Its caption is the hint of the form a date takes.
        return {element: make('input', {type: 'text', className: 'dateEntry', maxLength: MostTyped,
                                        autocomplete: 'off', spellcheck: false})};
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
        if (row.kind === 'DateEntry')
            element.placeholder = captionOf(row);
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
    if (row.command === commands.SetSpeed)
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
    ['Button', 'Choice', 'CheckBox', 'Slider', 'DateEntry'].includes(row.kind) && !placed.hidden &&
    !element.disabled;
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

// The commands that move the shown day; after each the page tells a screen reader the
// day it shows.
const timeCommands = new Set([commands.StepDays, commands.JumpToEvent, commands.JumpToToday,
                              commands.SetDayInRevolution, commands.GoToDate]);

// The day the address names, as its text ("2018-05-19", read by the lesson as a typed
// date); null where the address names none.
function addressDate() {
    const named = /^#date=(.*)$/s.exec(location.hash);
    if (named === null)
        return null;
    try {
        return decodeURIComponent(named[1]);
    } catch {
        return named[1];
    }
}

// The date the date fields show, in the address's international form.
function shownDate() {
    const field = (id, digits) => byId(id).value.padStart(digits, '0');
    return `${field('yearField', 4)}-${field('monthField', 2)}-${field('dayField', 2)}`;
}

// Where a screen reader hears the day shown after a jump: the date in words, in the
// page's language ("19. Mai 2018", "19 May 2018").
const spokenDate = make('p', {id: 'spokenDate', className: 'spoken'});
spokenDate.setAttribute('aria-live', 'polite');
document.body.append(spokenDate);

function longDate(international) {
    const [year, month, day] = international.split('-').map(Number);
    return new Date(Date.UTC(year, month - 1, day)).toLocaleDateString(
        language === 'en' ? 'en-GB' : 'de-DE', {day: 'numeric', month: 'long', year: 'numeric', timeZone: 'UTC'});
}

// The address is written at most this often (milliseconds): a browser warns on the
// console of a page that replaces it many times a second, as a held step key would.
const AddressInterval = 150;

// What the engine's pump reads, and how it yields to the browser.
class Page {
    #queue = [];
    // A page opened on a day of its address shows its window once the engine has gone
    // there, without the title page before it.
    #holdWindow = addressDate() !== null;
    // Whether the user has given a command since the page opened, and a time command
    // since the engine last waited for input.
    #commanded = false;
    #timeCommanded = false;
    #addressWrittenAt = -Infinity;
    #addressTimer = null;
    #addressHash = '';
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
    // Whether the engine has started, and when the canvases were last drawn on.
    started = false;
    imageShownAt = null;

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

    // The control of the table's row `row` with its value, and the text of a date to go
    // to, for the engine's next dispatch, which gives its command. A slider moved again
    // before the engine took its last position sends only the newest.
    queue(row, value = 0, text = '') {
        const {kind, command} = views.get(row).row;
        const last = this.#queue.at(-1);
        if (last?.row === row && kind === 'Slider')
            last.value = value;
        else
            this.#queue.push({row, value, text});
        this.#commanded = true;
        this.#timeCommanded ||= timeCommands.has(command);
        this.idle = false;
        this.waiting = false;
        const wake = this.#wake;
        this.#wake = null;
        wake?.();
    }

    // The control of that name with its value (and a date's text), as if the user had
    // operated it; for the benchmark.
    push(name, value = 0, text = '') {
        this.queue(viewNamed(name).row.row, value, text);
    }

    get queued() {
        return this.#queue.length;
    }

    takeCommand() {
        return this.#queue.shift() ?? null;
    }

    // The day the address names, which the engine asks for once it has started; from
    // then on a change of the address is queued as a date to go to.
    addressDate() {
        const date = addressDate();
        this.started = true;
        this.#timeCommanded ||= date !== null;
        return date;
    }

    // The engine has read a date the user typed: the entry is cleared once the lesson
    // has gone there, and keeps a date it refused for the user to mend.
    dateEntered(text, accepted) {
        const entry = viewNamed('dateEntry').element;
        if (accepted && entry.value === text)
            entry.value = '';
    }

    // The engine waits for input: a run paused, a jump done, every command taken. The
    // address names the day shown once the user has moved it, and a screen reader hears
    // the day a time command went to, or why a typed date was refused.
    #settled() {
        windowElement.style.visibility = '';
        if (this.#commanded && viewNamed('titlePanel').placed.hidden)
            this.#writeAddress(`#date=${shownDate()}`);
        if (this.#timeCommanded) {
            this.#timeCommanded = false;
            const refusal = viewNamed('dateEntryMessage').placed;
            spokenDate.textContent = refusal.hidden ? longDate(shownDate()) : refusal.textContent;
        }
    }

    #writeAddress(hash) {
        this.#addressHash = hash;
        if (this.#addressTimer !== null)
            return;
        const write = () => {
            this.#addressTimer = null;
            this.#addressWrittenAt = performance.now();
            if (location.hash !== this.#addressHash)
                history.replaceState(history.state, '', this.#addressHash);
        };
        const remaining = this.#addressWrittenAt + AddressInterval - performance.now();
        if (remaining <= 0)
            write();
        else
            this.#addressTimer = setTimeout(write, remaining);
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
            this.#settled();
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
        this.imageShownAt = performance.now();
        this.firstFrameAt ??= this.imageShownAt;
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
        if (first && !this.#holdWindow)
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
// picture is the page's own. Enter in the date entry and "Gehe zu" send the entry's text.
// A choice of language is remembered for the next visit.
function connectControls(page) {
    const entry = viewNamed('dateEntry').element;
    for (const {row, element} of views.values()) {
        if (row.command === commands.None)
            continue;
        if (row.command === commands.SavePicture)
            element.addEventListener('click', savePicture);
        else if (row.command === commands.GoToDate && row.kind === 'DateEntry')
            element.addEventListener('keydown', event => {
                if (event.key !== 'Enter' || event.ctrlKey || event.altKey || event.isComposing)
                    return;
                event.preventDefault();
                page.queue(row.row, 0, entry.value);
            });
        else if (row.command === commands.GoToDate)
            element.addEventListener('click', () => page.queue(row.row, 0, entry.value));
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
// title page covers all of them. The date entry's key puts the focus into it, and a plain
// letter typed there is the date's, not a key of the lesson. A held key presses once,
// but for a step of days, which repeats as long as it is held, each repeat once the
// engine has taken the step before, so that a step never waits behind others.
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
        const typing = event.target?.classList?.contains('dateEntry') && !event.ctrlKey &&
                       !event.altKey && event.key.length === 1;
        if (typing)
            return;
        const key = keyOf(event);
        const pressed = keyed.filter(view => view.row.keys.includes(key));
        if (pressed.every(view => view.element.closest('[inert]') !== null))
            return;
        event.preventDefault();
        const view = pressed.find(view => page.accepts(view.row.row));
        if (view === undefined ||
            (event.repeat && (view.row.command !== commands.StepDays || page.queued > 0)))
            return;
        if (view.row.kind === 'DateEntry') {
            view.element.focus();
            view.element.select();
        } else {
            view.element.click();
        }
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
// A link to another day opened in this tab changes the address alone: the lesson goes
// there as it does when the page opens on it.
window.addEventListener('hashchange', () => {
    const date = addressDate();
    if (date === null || !page.started)
        return;
    if (!viewNamed('titlePanel').placed.hidden)
        page.push('simulationButton');
    page.push('dateEntry', 0, date);
});
if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('service-worker.js');
createEngine({page}).catch(error => {
    windowElement.style.visibility = '';
    showLanguage();
    page.reportError(error.message);
});
