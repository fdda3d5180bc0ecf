#include "window/sky_panel.h"

#include "platform/image_control.h"
#include "platform/paint_box.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

SkyPanel::SkyPanel(QWidget* window) : Panel(window) {
    SetUpPanel(*this, Qt::white, places::SkyPanel, "skyPanel");
    plainPicture_ = Placed(new ImageControl(this), places::SkyView, "plainSkyPicture");
    view_ = Placed(new PaintBox(this), places::SkyView, "skyPaintBox");
    SetAccessibleTexts(this, tr("Himmel"));
    SetAccessibleTexts(plainPicture_, tr("Himmel ohne Bahnkurve"));
    SetAccessibleTexts(view_, tr("Himmelsansicht"),
                       tr("Himmelsansicht: der Stern auf seiner Bahn um das Schwarze Loch"));
}
