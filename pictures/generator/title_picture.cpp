/*
 * Sets the title page as rich text: small functions return HTML fragments, the column functions
 * join them, and DrawHtml lays each block out in a QTextDocument and paints it at its place.
 * Formulas are built from nested tables, with cell borders as fraction bars and as the bar of the
 * root. The fragments and PageStyle share class names, so a class renamed in one has to be renamed
 * in the other.
 */
#include "pictures/generator/title_picture.h"

#include <QPainter>
#include <QTextDocument>

namespace {

constexpr int PageWidth = 988;
constexpr int PageHeight = 590;
constexpr int Margin = 36;
constexpr int HeadlineTop = 22;
constexpr int RuleY = 68;
constexpr int ColumnsTop = 86;
constexpr int ColumnGap = 36;
// (988 − 2 · 36 − 36) / 2 = 440: the left column runs from x = 36 to 476, and the right one starts
// at 512 and ends at the right margin.
constexpr int ColumnWidth = (PageWidth - 2 * Margin - ColumnGap) / 2;
const QColor RuleGrey(140, 140, 140);
// Where this family is not installed Qt substitutes another, whose letter widths change the line
// breaks and the height of the columns.
const QString TypeFamily = QStringLiteral("Liberation Serif");
constexpr int TextPixelSize = 18;

// Sizes are in pixels, like the default font's, so the layout does not depend on the resolution Qt
// assumes for the image.
const char* const PageStyle = R"(
    p { margin-top: 0px; margin-bottom: 12px; line-height: 115%; }
    .formula { margin-top: 4px; margin-bottom: 12px; }
    .headline { font-size: 24px; font-weight: bold; }
    .numerator { border-bottom: 1px solid black; }
    .radicand { border-top: 1px solid black; }
    .bigparen { font-size: 23px; }
    .radical { font-size: 21px; }
)";

const char* const HeadlineHtml =
    "<p align='center' class='headline'>Die scheinbare Bahn eines Sterns um das Schwarze Loch "
    "im Zentrum der Milchstraße</p>";

// A stacked fraction as a small table whose upper cell carries the fraction bar.
QString Fraction(const QString& numerator, const QString& denominator) {
    // The two-argument form of arg fills both places in one pass, so a percent sign and digit
    // inside the numerator would not be taken for a place to fill.
    return QStringLiteral("<table cellspacing='0' cellpadding='1'>"
                          "<tr><td align='center' class='numerator'>%1</td></tr>"
                          "<tr><td align='center'>%2</td></tr></table>")
        .arg(numerator, denominator);
}

// One formula line: a row of cells, each vertically centred on the fraction bars.
QString FormulaRow(const QStringList& cells) {
    QString row = QStringLiteral(
        "<table align='center' class='formula' cellspacing='0' cellpadding='0'><tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<td valign='middle'>%1</td>").arg(cell);
    return row + QStringLiteral("</tr></table>");
}

// (√(1 − e²))³ with the root's bar drawn as the top border of the radicand's cell.
QString CubedRoot() {
    // The root sign and the radicand are both aligned to the bottom of the row so that they stand
    // on one line, while the larger parentheses are centred on it. The exponent shares the closing
    // parenthesis's cell to stay right beside it.
    return QStringLiteral("<table cellspacing='0' cellpadding='0'><tr>"
                          "<td valign='middle'><span class='bigparen'>(</span></td>"
                          "<td valign='bottom'><span class='radical'>√</span></td>"
                          "<td valign='bottom' class='radicand'>1 − <i>e</i><sup>2</sup></td>"
                          "<td valign='middle'><span class='bigparen'>)</span><sup>3</sup></td>"
                          "</tr></table>");
}

QString PositionFormulas() {
    const QString xy =
        QStringLiteral("<p align='center' class='formula'><i>x</i>(<i>t</i>) = <i>r</i>(<i>t</i>) "
                       "· cos <i>φ</i>(<i>t</i>),"
                       "&nbsp;&nbsp;&nbsp;&nbsp;<i>y</i>(<i>t</i>) = <i>r</i>(<i>t</i>) · sin "
                       "<i>φ</i>(<i>t</i>)</p>");
    // With the e and a of the table below, this gives 0.125 · (1 − 0.884) = 0.0145 arcseconds at φ
    // = 0, the closest approach, and 0.125 · (1 + 0.884) = 0.2355 at φ = π.
    const QString radius =
        FormulaRow({QStringLiteral("<i>r</i>(<i>t</i>)&nbsp;=&nbsp;"),
                    Fraction(QStringLiteral("(1 − <i>e</i><sup>2</sup>) · <i>a</i>"),
                             QStringLiteral("1 + <i>e</i> · cos <i>φ</i>(<i>t</i>)")),
                    QStringLiteral(".")});
    return xy + radius;
}

QString AngleEquation() {
    // The comma in the last cell belongs to the sentence that goes on below the formula in
    // RightColumnHtml.
    return FormulaRow(
        {Fraction(QStringLiteral("d<i>φ</i>"), QStringLiteral("d<i>t</i>")),
         QStringLiteral("&nbsp;=&nbsp;"),
         Fraction(QStringLiteral("2π"), QStringLiteral("<i>T</i>")),
         QStringLiteral("&nbsp;·&nbsp;"),
         Fraction(QStringLiteral("(1 + <i>e</i> · cos <i>φ</i>)<sup>2</sup>"), CubedRoot()),
         QStringLiteral(",")});
}

QString LeftColumnHtml() {
    // The soft hyphens (&shy;) mark where long words may break; without them justified lines in a
    // column this narrow would show wide gaps. They stay invisible where no break falls.
    return QStringLiteral(
               "<p align='justify'>Im Zentrum der Milchstraße sitzt ein "
               "super&shy;masse&shy;reiches "
               "Schwarzes Loch, das von vielen Sternen umkreist wird. Die "
               "Bahn eines dieser Sterne wurde in den letzten beiden Jahrzehnten "
               "astro&shy;metrisch "
               "vermessen, und zwar anhand hoch&shy;auf&shy;gelöster Infrarot&shy;aufnahmen, die "
               "seine Position am Himmel Jahr für Jahr festhalten.</p>"
               "<p align='justify'>Dieses Programm simuliert die Bewegung des Sterns so, wie "
               "ein Beob&shy;achter auf der Erde sie sieht: Es zeigt die scheinbare Bewegung des "
               "Sterns am Himmel, in Zeit und Größe getreu den Beob&shy;achtungen. Damit eignet "
               "sich die Simulation auch für quanti&shy;tative Aus&shy;wertungen.</p>"
               "<p align='justify'><b>Die Berechnung der Bahn.</b> Die Simulation berechnet "
               "die Positionen des Sterns nach den Formeln</p>") +
           PositionFormulas();
}

// Both texts are inserted into the table as HTML, so markup works in them and a literal < or & has
// to be escaped.
struct OrbitalElement {
    const char* label;
    const char* value;
};

// These values are plain text with a decimal comma. Nothing here calculates with them or takes
// them from the simulation, so a changed orbit has to be entered here by hand as well.
constexpr OrbitalElement OrbitalElements[] = {
    {"Umlaufzeit <i>T</i>", "16,052 Jahre"},
    {"Exzentrizität <i>e</i>", "0,884"},
    {"Große Halbachse der Ellipse <i>a</i>", "0,125 Bogensekunden"},
    {"Bahnneigung <i>i</i>", "133,9°"},
    {"Winkel der Knotenlinie Ω", "318°"},
    {"Periapsiswinkel <i>ω</i>", "66,3°"},
    {"Periapsisdurchgang", "4. Mai 2002"},
    {"Schwarzschild-Präzession", "0,2° pro Umlauf"},
};

QString ElementsTable() {
    QString table = QStringLiteral("<table cellspacing='0' cellpadding='2'>");
    // The empty middle cell, 16 pixels wide, keeps the labels and the values apart. The conversion
    // from UTF-8 is needed for characters such as ß, ° and Ω.
    for (const OrbitalElement& element : OrbitalElements)
        table += QStringLiteral("<tr><td>%1</td><td width='16'></td><td>%2</td></tr>")
                     .arg(QString::fromUtf8(element.label), QString::fromUtf8(element.value));
    return table + QStringLiteral("</table>");
}

QString RightColumnHtml() {
    // The paragraph after the equation starts in lower case because it continues this sentence. In
    // the distance at the end, U+202F is a narrow space that does not break, so the number stays
    // on one line.
    return QStringLiteral("<p align='justify'>Der Winkel <i>φ</i>(<i>t</i>) folgt aus der "
                          "Differentialgleichung</p>") +
           AngleEquation() +
           QStringLiteral(
               "<p align='justify'>die numerisch gelöst wird. Aus diesen Rech&shy;nungen ergibt "
               "sich zusammen mit der Lage der Bahn&shy;ebene im Raum und der Lage der Ellipse in "
               "dieser Ebene die scheinbare Bahn des Sterns am Himmel.</p>"
               "<p><b>Die Bahnelemente</b></p>") +
           ElementsTable() +
           QStringLiteral("<p style='margin-top: 12px'>Entfernung des galaktischen Zentrums: "
                          "26\u202F670 Lichtjahre</p>");
}

void DrawHtml(QPainter& painter, const QString& html, int left, int top, int width) {
    QTextDocument document;
    document.setDocumentMargin(0);
    QFont font(TypeFamily);
    font.setPixelSize(TextPixelSize);
    document.setDefaultFont(font);
    // Has to come before setHtml: a default style sheet applies only to HTML set after it.
    document.setDefaultStyleSheet(QString::fromLatin1(PageStyle));
    document.setTextWidth(width);
    document.setHtml(html);
    painter.save();
    // drawContents paints from the origin, so the painter is moved to the block's place; save and
    // restore keep the shift from adding to the next block's.
    painter.translate(left, top);
    document.drawContents(&painter);
    painter.restore();
}

} // namespace

QImage DrawTitlePicture() {
    // The height is fixed and the text does not adapt to it: a column has 590 − 86 = 504 pixels,
    // and whatever runs longer is cut off at the image's edge.
    QImage page(PageWidth, PageHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawHtml(painter, QString::fromUtf8(HeadlineHtml), Margin, HeadlineTop, PageWidth - 2 * Margin);
    // Filled as a rectangle one pixel high, so that antialiasing cannot spread the rule over two
    // rows.
    painter.fillRect(Margin, RuleY, PageWidth - 2 * Margin, 1, RuleGrey);
    DrawHtml(painter, LeftColumnHtml(), Margin, ColumnsTop, ColumnWidth);
    DrawHtml(painter, RightColumnHtml(), PageWidth - Margin - ColumnWidth, ColumnsTop, ColumnWidth);
    return page;
}
