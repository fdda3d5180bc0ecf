#include "window/keys_help.h"

#include "platform/bevelled_panel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Dims the window beneath, so the table stands out on a projector.
const QColor Veil(0, 0, 0, 160);

QString TableHtml(const std::vector<KeysHelp::Row>& rows) {
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"5\">");
    for (const KeysHelp::Row& row : rows)
        html += QStringLiteral("<tr><td>%1</td><td style=\"font-weight:normal\">%2</td></tr>")
                    .arg(row.keys.toHtmlEscaped(), row.command.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}

QLabel* NewText(QWidget* parent, const QString& html, const char* name) {
    auto* text = new QLabel(html, parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setTextFormat(Qt::RichText);
    return text;
}

BevelledPanel* NewTablePanel(QWidget* parent, const std::vector<KeysHelp::Row>& rows) {
    auto* panel = new BevelledPanel(parent);
    panel->setObjectName(QStringLiteral("keysPanel"));
    auto* lines = new QVBoxLayout(panel);
    lines->setContentsMargins(16, 12, 16, 12);
    lines->addWidget(NewText(panel, KeysHelp::tr("Tasten"), "keysCaption"));
    lines->addWidget(NewText(panel, TableHtml(rows), "keysTable"));
    lines->addWidget(NewText(
        panel,
        QStringLiteral("<span style=\"font-weight:normal\">%1</span>")
            .arg(KeysHelp::tr("Escape oder ein Klick schließt diese Übersicht.").toHtmlEscaped()),
        "keysHint"));
    return panel;
}

} // namespace

KeysHelp::KeysHelp(QWidget& window, const std::vector<Row>& rows, const QRect& panels)
    : QWidget(&window), window_(window), panels_(panels) {
    setObjectName(QStringLiteral("keysHelp"));
    setAccessibleName(tr("Tasten"));
    // It takes the focus while it shows, but is no stop of the tab order.
    setFocusPolicy(Qt::NoFocus);
    table_ = NewTablePanel(this, rows);
    hide();
    window.installEventFilter(this);
}

void KeysHelp::Toggle() {
    if (isVisible())
        HideAndReturnFocus();
    else
        ShowOverWindow();
}

void KeysHelp::ShowOverWindow() {
    if (isVisible())
        return;
    focusBefore_ = window_.focusWidget();
    CoverTheWindow();
    raise();
    show();
    setFocus(Qt::OtherFocusReason);
}

void KeysHelp::HideAndReturnFocus() {
    if (isHidden())
        return;
    hide();
    if (focusBefore_ != nullptr && focusBefore_->isVisible())
        focusBefore_->setFocus(Qt::OtherFocusReason);
}

bool KeysHelp::event(QEvent* event) {
    // Escape hides the table before the window's own Escape (leaving full screen) takes
    // it.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool KeysHelp::eventFilter(QObject* watched, QEvent* event) {
    // Hidden, it waits for the next showing; made early or late, it is the same then.
    if (watched == &window_ && event->type() == QEvent::Resize && isVisible())
        CoverTheWindow();
    return false;
}

// The table in the middle of the panels, and inside the window where it is smaller. It
// takes the size of its text in the window's font now, which grows and shrinks with the
// lesson.
void KeysHelp::CoverTheWindow() {
    setGeometry(window_.rect());
    table_->adjustSize();
    QRect table(QPoint(0, 0), table_->size());
    table.moveCenter(panels_.center());
    table.moveTo(std::max(0, std::min(table.left(), width() - table.width())),
                 std::max(0, std::min(table.top(), height() - table.height())));
    table_->setGeometry(table);
}

void KeysHelp::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).fillRect(rect(), Veil);
}

void KeysHelp::mousePressEvent(QMouseEvent* event) {
    event->accept();
    HideAndReturnFocus();
}

void KeysHelp::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (event->key() == Qt::Key_Escape)
        HideAndReturnFocus();
}

// Another command that moves the focus (F1 shows the title page and puts the focus on
// its button) leaves the table behind; it goes with the focus.
void KeysHelp::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        hide();
}

bool KeysHelp::focusNextPrevChild(bool /*next*/) {
    return true;
}
