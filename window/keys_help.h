#pragma once

// The keys at hand: the table of the window's keys, over whatever the window shows (the
// simulation or the title page), on a dimmed window. Escape or a click anywhere hides
// it, and the focus goes back to the control that had it. While it shows it has the
// focus, so no key reaches the controls beneath it; the window's own keys still act.

#include <QCoreApplication>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

class KeysHelp final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(KeysHelp)

  public:
    // A line of the table: the keys' names and what they do.
    struct Row {
        QString keys;
        QString command;
    };

    // Made hidden, to cover all of `window`, with the table in the middle of `panels`
    // (in the window), where the window's panels stand whatever its size.
    KeysHelp(QWidget& window, const std::vector<Row>& rows, const QRect& panels);

    // Shows the table, or hides it where it shows.
    void Toggle();
    void ShowOverWindow();
    void HideAndReturnFocus();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab and Shift+Tab keep the focus on the table.
    bool focusNextPrevChild(bool next) override;

  private:
    void CoverTheWindow();

    QWidget& window_;
    QWidget* table_;
    QRect panels_;
    QPointer<QWidget> focusBefore_;
};
