#pragma once

// Return and the keypad's Enter press a focused push button as Space does: pressed on
// the key's press, drawn pressed, clicked on its release. Qt's push button outside a
// dialog ignores them.

class QAbstractButton;

void PressOnEnter(QAbstractButton& button);
