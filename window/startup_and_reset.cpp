// Window creation, first activation and "Neu".

#include "display/sky_view.h"
#include "display/velocity_chart.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/colour_value.h"
#include "platform/event_pump.h"
#include "simulation/orbit_constants.h"
#include "simulation/simulation_state.h"
#include "window/Unit1.h"
#include "window/date_fields.h"
#include "window/date_panel.h"

namespace {

std::unique_ptr<Bitmap> CopyOfPicture(ImageControl* image, const PaintBox* size) {
    auto bitmap = std::make_unique<Bitmap>(size->width(), size->height());
    bitmap->GetCanvas().Draw(0, 0, image->Picture());
    return bitmap;
}

void RedrawViewWithoutStar(ImageControl* image) {
    FrameBitmap->GetCanvas().Draw(0, 0, image->Picture());
    PresentFrame();
}

} // namespace

void TForm1::FormCreate() {
    // A window starts from the state of a fresh program, also when tests create
    // one window after another.
    ClearSimulationState();
    StarColor = clBlue;
    TraceColor = clRed;
    InvertCount = 0;
    DateStopArmed = true;
    PeriapsisArgument = orbit::InitialPeriapsisArgument;
    StarX = orbit::StartColumn;
    StarY = orbit::StartRow;
    // Qt paints every widget double-buffered; nothing to switch on.
    StopRequested = false;
    Paused = false;
    frameBitmap_ = CopyOfPicture(Image1, PaintBox1);
    savedBackground1_ = CopyOfPicture(Image1, PaintBox1);
    savedBackground2_ = CopyOfPicture(Image2, PaintBox1);
    savedBackground3_ = CopyOfPicture(Image3, PaintBox1);
    FrameBitmap = frameBitmap_.get();
    SavedBackground1 = savedBackground1_.get();
    SavedBackground2 = savedBackground2_.get();
    SavedBackground3 = savedBackground3_.get();
}

void TForm1::FormActivate() {
    CurrentMJD = orbit::StartMJD;
    ProcessMessages();
    ShowDate(static_cast<double>(CurrentMJD));
    ShowStartPosition();
    ProcessMessages();
    Button10->Click();
}

void TForm1::Button5Click() {
    PaintBox2->Refresh();
    StopRequested = true;
    ResetDatePanel();
    PeriapsisArgument = orbit::InitialPeriapsisArgument;
    Image1->AssignPicture(*SavedBackground1);
    Image2->AssignPicture(*SavedBackground2);
    Image3->AssignPicture(*SavedBackground3);
    if (RadioButton1->Checked())
        RedrawViewWithoutStar(Image1);
    if (RadioButton2->Checked())
        RedrawViewWithoutStar(Image2);
    if (RadioButton5->Checked())
        RedrawViewWithoutStar(Image3);
    StarColor = clBlue;
    TraceColor = clRed;
    InvertCount = 0;
    ShowStartPosition();
    ProcessMessages();
    Button10->Click();
}
