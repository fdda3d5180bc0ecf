/*
 * Tells screen readers about a ReadOnlyField through Qt's accessibility layer. The installed
 * factory is asked for an interface to an object and makes one for a ReadOnlyField; for other
 * objects it returns null. The interface keeps no copy of the text: its queries read the field's
 * current text, font and text origin through Field(), so an answer fits what the field shows at
 * that moment.
 */
#include "platform/read_only_field_accessibility.h"

#include "platform/read_only_field.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace {

class FieldAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit FieldAccessible(ReadOnlyField* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        // The role given to the constructor is that of text fields in general; that the user
        // cannot type into this one is told by these two flags alone.
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return Field()->Text();
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the second base class has to be made here: the result travels as void*, and
        // the two bases lie at different addresses within the object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface: the whole text, no selection, the cursor at its start.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive: 2 and 5 on "abcdef" give mid(2, 3), which is "cde".
        return Field()->Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Field()->Text().size()); }
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics(Field()->font());
        const QString text = Field()->Text();
        const QPoint origin = Field()->TextOrigin();
        const int left = origin.x() + metrics.horizontalAdvance(text.left(offset));
        // An offset equal to the text's length gives a rectangle of width 0 behind the last
        // character; at() must not be called there.
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 0;
        const QRect local(left, origin.y(), width, metrics.height());
        return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = -1;
        return {};
    }

  private:
    ReadOnlyField* Field() const { return static_cast<ReadOnlyField*>(widget()); }
};

QAccessibleInterface* FieldAccessibleFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* edit = dynamic_cast<ReadOnlyField*>(object))
        return new FieldAccessible(edit);
    return nullptr;
}

} // namespace

void InstallReadOnlyFieldAccessibility() {
    // The initialiser of a local static runs once, so repeated calls register the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(FieldAccessibleFactory);
        return true;
    }();
    (void)installed;
}
