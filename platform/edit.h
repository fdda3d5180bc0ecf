#pragma once

// A read-only, flat edit field: the program sets its text, the user cannot type into
// it. It paints its one line of text itself, from a layout prepared once per distinct
// text, because the date fields change every simulated day and a full line editor's
// relayout and repaint would cost as much as the rest of the day step. Screen readers
// see it as a read-only text field (platform/edit_accessibility.h).

#include <QHash>
#include <QStaticText>
#include <QWidget>
#include <functional>

class Edit final : public QWidget {
  public:
    explicit Edit(QWidget* parent);

    QString Text() const { return text_; }
    // Setting the text it already shows repaints nothing.
    void SetText(const QString& value);
    bool ReadOnly() const { return true; }

    // Called after every change of the text (for screen readers and tests).
    void SetOnTextChanged(std::function<void()> handler) { onTextChanged_ = std::move(handler); }

    // Where the text starts, in the field's coordinates (its left margin, and its top
    // so that the line is centred vertically).
    QPoint TextOrigin() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    const QStaticText& LayoutOf(const QString& text);

    QString text_;
    QHash<QString, QStaticText> layouts_;
    std::function<void()> onTextChanged_;
};
