// "Farbe invertieren": the three sky pictures become their negatives, the star and
// trace colours switch to match, and the current view is redrawn.

#include "platform/canvas.h"
#include "platform/colour_value.h"
#include "platform/event_pump.h"
#include "platform/guarded_arithmetic.h"
#include "simulation/simulation_state.h"
#include "window/Unit1.h"

namespace {

// The colours follow the parity of the count, not the colours in use.
void SetColoursForInvertCount() {
    const bool odd = InvertCount % 2 != 0;
    StarColor = odd ? clYellow : clBlue;
    TraceColor = odd ? clAqua : clRed;
}

void InvertPicture(ImageControl* image) {
    image->GetCanvas().InvertRect(image->rect());
}

} // namespace

void TForm1::Button10Click() {
    InvertCount = GuardedAdd(InvertCount, 1);
    SetColoursForInvertCount();
    InvertPicture(Image1);
    InvertPicture(Image2);
    InvertPicture(Image3);
    // Each test at its turn, with a pump first so Image1's repaint lands beneath the
    // presented frame; a view chosen during one of the pumps is redrawn as well.
    if (RadioButton5->Checked()) {
        ProcessMessages();
        RadioButton5Click();
    }
    if (RadioButton2->Checked()) {
        ProcessMessages();
        RadioButton2Click();
    }
    if (RadioButton1->Checked()) {
        ProcessMessages();
        RadioButton1Click();
    }
}
