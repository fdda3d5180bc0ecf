#include "display/sky_view.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/event_pump.h"
#include "platform/guarded_arithmetic.h"
#include "simulation/orbit_constants.h"
#include "simulation/simulation_state.h"
#include "window/Unit1.h"

Bitmap* FrameBitmap = nullptr;
Bitmap* SavedBackground1 = nullptr;
Bitmap* SavedBackground2 = nullptr;
Bitmap* SavedBackground3 = nullptr;

namespace {

constexpr std::int32_t DiscRadius = 5;

void DrawPictureIntoFrame(ImageControl* image) {
    FrameBitmap->GetCanvas().Draw(0, 0, image->Picture());
}

bool TraceIsRecorded() {
    return !Form1->RadioButton1->Checked() && Form1->RadioButton3->Checked();
}

// The view handlers share one body: background, star, present.
void ShowView(ImageControl* image) {
    DrawPictureIntoFrame(image);
    DrawStar(StarX, StarY);
    PresentFrame();
}

} // namespace

void DrawStar(std::int32_t x, std::int32_t y) {
    Canvas& frame = FrameBitmap->GetCanvas();
    frame.SetBrushColour(StarColor);
    frame.Ellipse(GuardedSub(x, DiscRadius), GuardedSub(y, DiscRadius), GuardedAdd(x, DiscRadius),
                  GuardedAdd(y, DiscRadius));
    if (!TraceIsRecorded())
        return;
    Form1->Image2->GetCanvas().SetPixel(x, y, TraceColor);
    Form1->Image3->GetCanvas().SetPixel(x, y, TraceColor);
}

void ComposeFrame() {
    // Three independent tests, in this order: a view chosen in between still counts.
    if (Form1->RadioButton1->Checked())
        DrawPictureIntoFrame(Form1->Image1);
    if (Form1->RadioButton2->Checked())
        DrawPictureIntoFrame(Form1->Image2);
    if (Form1->RadioButton5->Checked())
        DrawPictureIntoFrame(Form1->Image3);
    DrawStar(StarX, StarY);
}

void PresentFrame() {
    Form1->PaintBox1->GetCanvas().Draw(0, 0, *FrameBitmap);
}

void ShowStartPosition() {
    StarX = orbit::StartColumn;
    StarY = orbit::StartRow;
    DrawStar(StarX, StarY); // onto whatever the frame holds: no background first
    ProcessMessages();
    PresentFrame();
}

void TForm1::RadioButton1Click() {
    ShowView(Image1);
}
void TForm1::RadioButton2Click() {
    ShowView(Image2);
}
void TForm1::RadioButton5Click() {
    ShowView(Image3);
}
