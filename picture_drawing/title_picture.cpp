/*
 * Builds the title page as HTML fragments and turns them into either a painted image or markup for
 * a browser. The small builders nest: fractions and the root become table cells of a formula row,
 * and the rows join the paragraphs of a column. DrawTitlePicture lays the headline and the two
 * columns out with QTextDocument, while TitlePageHtml puts the same fragments into absolutely
 * positioned blocks. Both use the same page constants and PageStyle, so a change to either moves
 * picture and web page together.
 */
#include "picture_drawing/title_picture.h"

#include "picture_drawing/title_page_text.h"

#include <QPainter>
#include <QTextDocument>
#include <cmath>

namespace {

constexpr int PageWidth = 988;
constexpr int PageHeight = 590;
constexpr int Margin = 36;
constexpr int HeadlineTop = 22;
constexpr int RuleY = 68;
constexpr int ColumnsTop = 86;
constexpr int ColumnGap = 36;
// (988 − 72 − 36) / 2 = 440: the left column spans 36 to 476 and the right one starts at 988 − 36
// − 440 = 512, which leaves the gap of 36 between them.
constexpr int ColumnWidth = (PageWidth - 2 * Margin - ColumnGap) / 2;
const QColor RuleGrey(140, 140, 140);
const QString TypeFamily = QStringLiteral("Liberation Serif");
constexpr int TextPixelSize = 18;

// Each rule must stay on one line of its own with a single selector, because TitlePageHtml splits
// this text at the line ends and puts the page's selector before each line. A rule spread over two
// lines would get the selector in its middle, and after a comma a second selector would apply
// outside the page. The text is read as Latin-1, so it should stay plain ASCII.
const char* const PageStyle = R"(
    p { margin-top: 0px; margin-bottom: 12px; line-height: 115%; }
    .formula { margin-top: 4px; margin-bottom: 12px; }
    .headline { font-size: 24px; font-weight: bold; }
    .numerator { border-bottom: 1px solid black; }
    .radicand { border-top: 1px solid black; }
    .bigparen { font-size: 23px; }
    .radical { font-size: 21px; }
)";

QString HeadlineHtml(const TitlePageText& text) {
    return QStringLiteral("<p align='center' class='headline'>%1</p>")
        .arg(QString::fromUtf8(text.headline));
}

QString JustifiedParagraph(const char* html) {
    return QStringLiteral("<p align='justify'>%1</p>").arg(QString::fromUtf8(html));
}

// A stacked fraction as a small table whose upper cell carries the fraction bar.
QString Fraction(const QString& numerator, const QString& denominator) {
    // Both parts go in as HTML, so a part can itself be a table, as the cubed root is. They are
    // filled in by one arg call, which leaves a percent sign and digit inside the numerator alone;
    // two chained calls could take it for a place marker.
    return QStringLiteral("<table cellspacing='0' cellpadding='1'>"
                          "<tr><td align='center' class='numerator'>%1</td></tr>"
                          "<tr><td align='center'>%2</td></tr></table>")
        .arg(numerator, denominator);
}

// One formula line: a row of cells, each vertically centred on the fraction bars.
QString FormulaRow(const QStringList& cells) {
    // Qt's rich text has no formula layout, so a table row has to hold text and fractions side by
    // side on a common middle line.
    QString row = QStringLiteral(
        "<table align='center' class='formula' cellspacing='0' cellpadding='0'><tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<td valign='middle'>%1</td>").arg(cell);
    return row + QStringLiteral("</tr></table>");
}

// (√(1 − e²))³ with the root's bar drawn as the top border of the radicand's cell.
QString CubedRoot() {
    // The radical sign and the radicand are both aligned to the bottom, so that the sign meets the
    // bar over its neighbour, while the larger brackets and the exponent stand at mid-height.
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
    // Only this formula needs a table row, for its fraction; the line above it is an ordinary
    // centred paragraph. The full stop in the last cell ends the sentence that the introduction
    // began.
    const QString radius =
        FormulaRow({QStringLiteral("<i>r</i>(<i>t</i>)&nbsp;=&nbsp;"),
                    Fraction(QStringLiteral("(1 − <i>e</i><sup>2</sup>) · <i>a</i>"),
                             QStringLiteral("1 + <i>e</i> · cos <i>φ</i>(<i>t</i>)")),
                    QStringLiteral(".")});
    return xy + radius;
}

// Sets dφ/dt = 2π/T · (1 + e cos φ)² / (√(1 − e²))³. For e = 0 this reduces to the constant rate
// 2π/T of a circular orbit. The comma in the last cell leads into the paragraph that
// RightColumnHtml adds next.
QString AngleEquation() {
    return FormulaRow(
        {Fraction(QStringLiteral("d<i>φ</i>"), QStringLiteral("d<i>t</i>")),
         QStringLiteral("&nbsp;=&nbsp;"),
         Fraction(QStringLiteral("2π"), QStringLiteral("<i>T</i>")),
         QStringLiteral("&nbsp;·&nbsp;"),
         Fraction(QStringLiteral("(1 + <i>e</i> · cos <i>φ</i>)<sup>2</sup>"), CubedRoot()),
         QStringLiteral(",")});
}

QString LeftColumnHtml(const TitlePageText& text) {
    QString html;
    for (const char* paragraph : text.introduction)
        html += JustifiedParagraph(paragraph);
    return html + PositionFormulas();
}

QString ElementsTable(const TitlePageText& text) {
    QString table = QStringLiteral("<table cellspacing='0' cellpadding='2'>");
    // The empty middle cell, 16 pixels wide, keeps the values apart from the longest label.
    for (const OrbitalElementText& element : text.elements)
        table += QStringLiteral("<tr><td>%1</td><td width='16'></td><td>%2</td></tr>")
                     .arg(QString::fromUtf8(element.label), QString::fromUtf8(element.value));
    return table + QStringLiteral("</table>");
}

QString RightColumnHtml(const TitlePageText& text) {
    return JustifiedParagraph(text.angleEquationLead) + AngleEquation() +
           JustifiedParagraph(text.apparentOrbit) +
           QStringLiteral("<p><b>%1</b></p>").arg(QString::fromUtf8(text.elementsHeading)) +
           ElementsTable(text) +
           QStringLiteral("<p style='margin-top: 12px'>%1</p>")
               .arg(QString::fromUtf8(text.galacticCentreDistance));
}

// Lays the HTML out to the given width and draws it with its top left corner at (left, top), in
// unscaled page coordinates. Nothing limits the height: a text too long for its place runs on over
// the rule or off the page, so longer wording has to be checked by eye.
void DrawHtml(QPainter& painter, const QString& html, int left, int top, int width) {
    QTextDocument document;
    document.setDocumentMargin(0);
    QFont font(TypeFamily);
    // A size in pixels rather than points keeps the layout independent of the device's resolution.
    font.setPixelSize(TextPixelSize);
    document.setDefaultFont(font);
    // The style sheet must be set before setHtml, since Qt applies it while reading the HTML and
    // not to content already there.
    document.setDefaultStyleSheet(QString::fromLatin1(PageStyle));
    document.setTextWidth(width);
    document.setHtml(html);
    painter.save();
    painter.translate(left, top);
    document.drawContents(&painter);
    painter.restore();
}

} // namespace

QImage DrawTitlePicture(PictureLanguage language, double scale) {
    const TitlePageText& text = TitlePageTextFor(language);
    QImage page(static_cast<int>(std::lround(PageWidth * scale)),
                static_cast<int>(std::lround(PageHeight * scale)), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the page has to be filled before anything is drawn.
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Scaling the painter, not a finished image, makes the glyphs come out sharp at the larger
    // size while all coordinates stay those of the 988 × 590 page. At 1.5 the image is 1482 × 885
    // and the rule is 1.5 pixels thick.
    if (scale != 1.0)
        painter.scale(scale, scale);
    DrawHtml(painter, HeadlineHtml(text), Margin, HeadlineTop, PageWidth - 2 * Margin);
    painter.fillRect(Margin, RuleY, PageWidth - 2 * Margin, 1, RuleGrey);
    DrawHtml(painter, LeftColumnHtml(text), Margin, ColumnsTop, ColumnWidth);
    DrawHtml(painter, RightColumnHtml(text), PageWidth - Margin - ColumnWidth, ColumnsTop,
             ColumnWidth);
    return page;
}

// The same page for a browser: the headline, the rule and the two columns placed as in
// the picture, the page's style rules confined to the element that holds the page.
QString TitlePageHtml(PictureLanguage language, const QString& pageSelector) {
    const TitlePageText& text = TitlePageTextFor(language);
    QString style;
    // Turns a rule such as "p { … }" into "selector p { … }". Lines of nothing but spaces are
    // skipped, as they would otherwise leave a bare selector that spoils the rule after it.
    for (const QString& rule : QString::fromLatin1(PageStyle).split(u'\n', Qt::SkipEmptyParts))
        if (!rule.trimmed().isEmpty())
            style += pageSelector + u' ' + rule.trimmed() + u'\n';
    const QString place = QStringLiteral("position: absolute; left: %1px; top: %2px; width: %3px;");
    // The relative position makes this element the reference for the absolutely placed blocks
    // inside it; without it they would be placed against some outer element or the whole document.
    style += QStringLiteral("%1 { position: relative; width: %2px; height: %3px; "
                            "background: white; color: black; font: %4px 'Liberation Serif', "
                            "'Times New Roman', serif; overflow: hidden; }\n")
                 .arg(pageSelector)
                 .arg(PageWidth)
                 .arg(PageHeight)
                 .arg(TextPixelSize);
    // Browsers may give tables a font size of their own, so the formulas and the orbital elements
    // are told to inherit the page's font.
    style += QStringLiteral("%1 table { border-collapse: collapse; font: inherit; }\n")
                 .arg(pageSelector);
    // Filling a marker returns a new string, so the place template itself stays unchanged and
    // serves each block and the rule.
    const auto block = [&](int left, int top, int width, const QString& html) {
        return QStringLiteral("<div style='%1'>%2</div>\n")
            .arg(place.arg(left).arg(top).arg(width), html);
    };
    const int textWidth = PageWidth - 2 * Margin;
    return QStringLiteral("<style>\n%1</style>\n").arg(style) +
           block(Margin, HeadlineTop, textWidth, HeadlineHtml(text)) +
           QStringLiteral("<div style='%1 height: 1px; background: %2'></div>\n")
               .arg(place.arg(Margin).arg(RuleY).arg(textWidth), RuleGrey.name()) +
           block(Margin, ColumnsTop, ColumnWidth, LeftColumnHtml(text)) +
           block(PageWidth - Margin - ColumnWidth, ColumnsTop, ColumnWidth, RightColumnHtml(text));
}
