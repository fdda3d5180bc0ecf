<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt diese Hilfe an und beendet das Programm.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer an und beendet das Programm.</source>
        <translation>Shows the version number and exits.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: de oder en; ohne diese Option die des Desktops.</source>
        <translation>Language of the user interface: de or en; without this option, the desktop&apos;s.</translation>
    </message>
    <message>
        <source>Aufruf: orvani [Optionen]

Orvani zeigt einen Stern auf seiner Kepler-Bahn um das Schwarze Loch im Zentrum der
Milchstraße, wie er von der Erde aus am Himmel erscheint. Ohne Optionen öffnet sich
das Programmfenster.

Optionen:
</source>
        <translation>Usage: orvani [options]

Orvani shows a star on its Kepler orbit around the black hole at the centre of the
Milky Way, as it appears on the sky seen from the Earth. Without options the program
window opens.

Options:
</translation>
    </message>
    <message>
        <source>Mehr dazu mit „orvani --help“.
</source>
        <translation>See “orvani --help” for more.
</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>unbekannte Sprache %1 für --language: de oder en</source>
        <translation>unknown language %1 for --language: de or en</translation>
    </message>
    <message>
        <source>unerwartetes Argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>Wert fehlt nach %1</source>
        <translation>missing value after %1</translation>
    </message>
    <message>
        <source>unerwarteter Wert nach %1</source>
        <translation>unexpected value after %1</translation>
    </message>
    <message>
        <source>Schreibt die simulierten Messwerte als CSV-Tabelle, ohne Fenster.</source>
        <translation>Writes the simulated measurements as a CSV table, without a window.</translation>
    </message>
    <message>
        <source>Umläufe der Tabelle, 1 bis 100 (sonst 1).</source>
        <translation>Revolutions in the table, 1 to 100 (otherwise 1).</translation>
    </message>
    <message>
        <source>Tabelle mit Schwarzschild-Präzession.</source>
        <translation>Table with Schwarzschild precession.</translation>
    </message>
    <message>
        <source>Schreibt die Tabelle in die Datei FILE statt auf die Standardausgabe.</source>
        <translation>Writes the table to the file FILE instead of standard output.</translation>
    </message>
    <message>
        <source>ungültige Zahl der Umläufe %1, erlaubt sind 1 bis %2</source>
        <translation>invalid number of revolutions %1, allowed are 1 to %2</translation>
    </message>
    <message>
        <source>--output ohne Dateinamen</source>
        <translation>--output without a file name</translation>
    </message>
    <message>
        <source>Schreibt Modell gegen Messdaten (Gillessen et al. 2017) als CSV-Tabelle, ohne Fenster.</source>
        <translation>Writes the model against the measurements (Gillessen et al. 2017) as a CSV table, without a window.</translation>
    </message>
    <message>
        <source>keine Anzeige für das Fenster (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); ohne Fenster arbeiten „orvani --help“, „orvani --ephemeris“ und „orvani --measurements“.</source>
        <translation>no display for the window (neither DISPLAY nor WAYLAND_DISPLAY is set); without a window, “orvani --help”, “orvani --ephemeris” and “orvani --measurements” work.</translation>
    </message>
    <message>
        <source>„--revolutions“ und „--precession“ gelten nur mit „--ephemeris“, „--output“ nur mit „--ephemeris“ oder „--measurements“</source>
        <translation>“--revolutions” and “--precession” apply only with “--ephemeris”, “--output” only with “--ephemeris” or “--measurements”</translation>
    </message>
    <message>
        <source>„--measurements“ und „--ephemeris“ schließen einander aus</source>
        <translation>“--measurements” and “--ephemeris” exclude each other</translation>
    </message>
    <message>
        <source>Öffnet die Simulation an diesem Tag, von 2002-05-04 bis 2199-12-31.</source>
        <translation>Opens the simulation on this day, from 2002-05-04 to 2199-12-31.</translation>
    </message>
    <message>
        <source>ungültiges Datum %1 für --date: JJJJ-MM-TT von 2002-05-04 bis 2199-12-31</source>
        <translation>invalid date %1 for --date: YYYY-MM-DD from 2002-05-04 to 2199-12-31</translation>
    </message>
    <message>
        <source>„--date“ gilt nur für das Fenster</source>
        <translation>“--date” applies to the window only</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Integer overflow</source>
        <translation>Integer overflow</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>KeysHelp</name>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Escape oder ein Klick schließt diese Übersicht.</source>
        <translation>Escape or a click closes this table.</translation>
    </message>
</context>
<context>
    <name>MeasurementsCommand</name>
    <message>
        <source>Gillessen et al. 2017, ApJ 837, 30, Tabelle 5</source>
        <translation>Gillessen et al. 2017, ApJ 837, 30, Table 5</translation>
    </message>
    <message>
        <source>Modell gegen Messung (%1): %2 Positionen, mittlere quadratische Abweichung %3 Millibogensekunden; %4 Radialgeschwindigkeiten, mittlere quadratische Abweichung %5 km/s
</source>
        <translation>Model against measurement (%1): %2 positions, root-mean-square difference %3 mas; %4 radial velocities, root-mean-square difference %5 km/s
</translation>
    </message>
</context>
<context>
    <name>SimulationWindow</name>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Messung (Gillessen et al. 2017)</source>
        <translation>measurement (Gillessen et al. 2017)</translation>
    </message>
    <message>
        <source>%1 Tage/s</source>
        <translation>%1 days/s</translation>
    </message>
    <message>
        <source>so schnell wie möglich</source>
        <translation>as fast as possible</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:
%1

%2</source>
        <translation>The picture could not be saved:
%1

%2</translation>
    </message>
    <message>
        <source>Datum: %1.%2.%3</source>
        <translation>Date: %1/%2/%3</translation>
    </message>
</context>
<context>
    <name>TableOutput</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>die Tabelle kann nicht nach %1 geschrieben werden: %2</source>
        <translation>cannot write the table to %1: %2</translation>
    </message>
    <message>
        <source>die Tabelle kann nicht auf die Standardausgabe geschrieben werden: %1</source>
        <translation>cannot write the table to standard output: %1</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Taste: %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>Tasten: %1 oder %2</source>
        <translation>Keys: %1 or %2</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 (nur, wenn kein Umlauf läuft oder pausiert)</source>
        <translation>%1 (only when no orbit is running or paused)</translation>
    </message>
    <message>
        <source>Tasten: %1 oder %2 schneller, %3 oder %4 langsamer, %5 ganz langsam, %6 ganz schnell</source>
        <translation>Keys: %1 or %2 faster, %3 or %4 slower, %5 slowest, %6 fastest</translation>
    </message>
    <message>
        <source>Bild von Himmel und RV-Kurve kopieren</source>
        <translation>Copy a picture of the sky and the RV curve</translation>
    </message>
    <message>
        <source>Vollbild ein und aus (auch Escape verlässt es)</source>
        <translation>Full screen on and off (Escape also leaves it)</translation>
    </message>
    <message>
        <source>größer und kleiner (im Vollbild so groß wie der Bildschirm)</source>
        <translation>Larger and smaller (in full screen as large as the screen)</translation>
    </message>
    <message>
        <source>ursprüngliche Größe</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>von Bedienelement zu Bedienelement (Umschalt+Tab zurück)</source>
        <translation>From control to control (Shift+Tab back)</translation>
    </message>
    <message>
        <source>%1 (auf dem Regler der Simulationsgeschwindigkeit)</source>
        <translation>%1 (on the simulation speed bar)</translation>
    </message>
    <message>
        <source>schneller</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>langsamer</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>ganz langsam oder ganz schnell</source>
        <translation>Slowest or fastest</translation>
    </message>
    <message>
        <source>diese Übersicht der Tasten</source>
        <translation>this table of keys</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Himmel</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Himmelsansicht</source>
        <translation>Sky view</translation>
    </message>
    <message>
        <source>Himmelsansicht: der Stern auf seiner Bahn um das Schwarze Loch</source>
        <translation>Sky view: the star on its orbit around the black hole</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>ein Umlauf</source>
        <translation>One orbit</translation>
    </message>
    <message>
        <source>viele Umläufe</source>
        <translation>Many orbits</translation>
    </message>
    <message>
        <source>Farbe invertieren</source>
        <translation>Invert colours</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Setzt die angehaltene Simulation fort</source>
        <translation>Continues the paused simulation</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>RV-Kurve</source>
        <translation>RV curve</translation>
    </message>
    <message>
        <source>keine RV-Kurve</source>
        <translation>No RV curve</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Wie schnell die Simulation läuft: weiter rechts schneller</source>
        <translation>How fast the simulation runs: further right is faster</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Bild von Himmel und RV-Kurve speichern</source>
        <translation>Save a picture of the sky and the RV curve</translation>
    </message>
    <message>
        <source>bei heutigem Datum anhalten</source>
        <translation>Stop at today&apos;s date</translation>
    </message>
    <message>
        <source>Setzt die beim heutigen Datum angehaltene Simulation fort</source>
        <translation>Continues the simulation halted at today&apos;s date</translation>
    </message>
    <message>
        <source>Messdaten</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Zeigt die gemessenen Positionen und Radialgeschwindigkeiten des Sterns in der Himmelsansicht und im Diagramm</source>
        <translation>Shows the star&apos;s measured positions and radial velocities in the sky view and the chart</translation>
    </message>
    <message>
        <source>Gemessene Positionen und Radialgeschwindigkeiten des Sterns, 1992–2016 (Gillessen et al. 2017, ApJ 837, 30)</source>
        <translation>The star&apos;s measured positions and radial velocities, 1992–2016 (Gillessen et al. 2017, ApJ 837, 30)</translation>
    </message>
    <message>
        <source>Messdaten ein und aus</source>
        <translation>Measurements on and off</translation>
    </message>
    <message>
        <source>Bahnkurve</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>unsichtbar</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>sichtbar</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>sichtbar mit Koordinatensystem</source>
        <translation>Visible with coordinates</translation>
    </message>
    <message>
        <source>Schwarzschild-Präzession</source>
        <translation>Schwarzschild precession</translation>
    </message>
    <message>
        <source>ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Radialgeschwindigkeit</source>
        <translation>Radial velocity</translation>
    </message>
    <message>
        <source>Messung (Gillessen et al. 2017)</source>
        <translation>measurement (Gillessen et al. 2017)</translation>
    </message>
    <message>
        <source>Radialgeschwindigkeit des Sterns über der Zeit</source>
        <translation>The star&apos;s radial velocity over time</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titelbild</source>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Titelbild mit einer Erklärung des Modells</source>
        <translation>Title page with an explanation of the model</translation>
    </message>
    <message>
        <source>Orvani-Projekt 2020</source>
        <translation>Orvani Project 2020</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>−30 Tage</source>
        <translation>−30 days</translation>
    </message>
    <message>
        <source>30 Tage zurück</source>
        <translation>30 days back</translation>
    </message>
    <message>
        <source>−1 Tag</source>
        <translation>−1 day</translation>
    </message>
    <message>
        <source>1 Tag zurück</source>
        <translation>1 day back</translation>
    </message>
    <message>
        <source>T.M.JJJJ</source>
        <translation>D/M/YYYY</translation>
    </message>
    <message>
        <source>Gehe zu Datum</source>
        <translation>Go to date</translation>
    </message>
    <message>
        <source>Ein Datum von 4.5.2002 bis 31.12.2199 eingeben, die Eingabetaste zeigt es</source>
        <translation>Enter a date from 4/5/2002 to 31/12/2199; Enter shows it</translation>
    </message>
    <message>
        <source>Datum eingeben, die Eingabetaste zeigt es</source>
        <translation>Enter a date; Enter shows it</translation>
    </message>
    <message>
        <source>Datum eingeben</source>
        <translation>Enter a date</translation>
    </message>
    <message>
        <source>Gehe zu</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>Zeigt das eingegebene Datum</source>
        <translation>Shows the date entered</translation>
    </message>
    <message>
        <source>+1 Tag</source>
        <translation>+1 day</translation>
    </message>
    <message>
        <source>1 Tag vor</source>
        <translation>1 day forward</translation>
    </message>
    <message>
        <source>+30 Tage</source>
        <translation>+30 days</translation>
    </message>
    <message>
        <source>30 Tage vor</source>
        <translation>30 days forward</translation>
    </message>
    <message>
        <source>vorige Periapsis</source>
        <translation>Previous periapsis</translation>
    </message>
    <message>
        <source>Periapsis</source>
        <translation>Periapsis</translation>
    </message>
    <message>
        <source>nächste Periapsis</source>
        <translation>Next periapsis</translation>
    </message>
    <message>
        <source>vorige Apoapsis</source>
        <translation>Previous apoapsis</translation>
    </message>
    <message>
        <source>Apoapsis</source>
        <translation>Apoapsis</translation>
    </message>
    <message>
        <source>nächste Apoapsis</source>
        <translation>Next apoapsis</translation>
    </message>
    <message>
        <source>voriges Maximum der Radialgeschwindigkeit</source>
        <translation>Previous maximum of the radial velocity</translation>
    </message>
    <message>
        <source>RV max</source>
        <translation>RV max</translation>
    </message>
    <message>
        <source>nächstes Maximum der Radialgeschwindigkeit</source>
        <translation>Next maximum of the radial velocity</translation>
    </message>
    <message>
        <source>voriges Minimum der Radialgeschwindigkeit</source>
        <translation>Previous minimum of the radial velocity</translation>
    </message>
    <message>
        <source>RV min</source>
        <translation>RV min</translation>
    </message>
    <message>
        <source>nächstes Minimum der Radialgeschwindigkeit</source>
        <translation>Next minimum of the radial velocity</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Zeigt das heutige Datum</source>
        <translation>Shows today&apos;s date</translation>
    </message>
    <message>
        <source>zum heutigen Datum</source>
        <translation>To today&apos;s date</translation>
    </message>
    <message>
        <source>Zeitleiste des Umlaufs</source>
        <translation>Time bar of the revolution</translation>
    </message>
    <message>
        <source>Der Tag im gezeigten Umlauf, von Periapsis zu Periapsis</source>
        <translation>The day in the revolution shown, from periapsis to periapsis</translation>
    </message>
    <message>
        <source>Datum von 4.5.2002 bis 31.12.2199 als T.M.JJJJ eingeben</source>
        <translation>Enter a date from 4/5/2002 to 31/12/2199 as D/M/YYYY</translation>
    </message>
    <message>
        <source>‹</source>
        <translation>‹</translation>
    </message>
    <message>
        <source>›</source>
        <translation>›</translation>
    </message>
</context>
</TS>
