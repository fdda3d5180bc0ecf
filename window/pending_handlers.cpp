// TEMPORARY: empty bodies for the window's handlers that are not written yet. Each line
// goes when its handler is written. Weak, so that a handler written elsewhere takes the
// place of its line here even before the line is deleted.

#include "window/Unit1.h"

#define PENDING __attribute__((weak))

PENDING void TForm1::FormCreate() {}
PENDING void TForm1::FormActivate() {}
PENDING void TForm1::Button7Click() {}
PENDING void TForm1::Button1Click() {}
PENDING void TForm1::Button4Click() {}
PENDING void TForm1::Button6Click() {}
PENDING void TForm1::Button3Click() {}
PENDING void TForm1::Button2Click() {}
PENDING void TForm1::Button8Click() {}
PENDING void TForm1::RadioButton6Click() {}
PENDING void TForm1::RadioButton7Click() {}
PENDING void TForm1::Button5Click() {}
PENDING void TForm1::Button10Click() {}
PENDING void TForm1::RadioButton1Click() {}
PENDING void TForm1::RadioButton2Click() {}
PENDING void TForm1::RadioButton5Click() {}
PENDING void TForm1::Button9Click() {}
