#pragma once

// A read-only, flat text field: the program sets its text, the user cannot type into
// it. It paints its one line of text itself, from a layout prepared once per distinct
// text, because the date fields change every simulated day and a read-only QLineEdit's
// relayout and repaint would cost as much as the rest of the day step. Screen readers
// see it as a read-only text field (platform/read_only_field_accessibility.h).

#include <QHash>
#include <QStaticText>
#include <QWidget>

class ReadOnlyField final : public QWidget {
    Q_OBJECT

  public:
    explicit ReadOnlyField(QWidget* parent);

    QString Text() const { return text_; }
    // Setting the text it already shows repaints nothing.
    void SetText(const QString& value);

    // Where the text starts, in the field's coordinates (its left margin, and its top
    // so that the line is centred vertically).
    QPoint TextOrigin() const;

  signals:
    // After every change of the text.
    void textChanged(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    const QStaticText& LayoutOf(const QString& text);

    QString text_;
    QHash<QString, QStaticText> layouts_;
};
