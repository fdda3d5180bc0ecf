/*
 * Builds the panel around one image view, made as its child, and names both for screen readers.
 */
#include "window/sky_panel.h"

#include "window/layout_places.h"
#include "window/lesson_image_view.h"
#include "window/panel_building.h"

SkyPanel::SkyPanel(QWidget* window, const Image& sky) : BevelledPanel(window) {
    SetUpPanel(*this, places::SkyPanel, "skyPanel");
    // The panel is its parent, so view_ needs no delete here.
    view_ = Placed(new LessonImageView(this, sky), places::SkyView, "skyView");
    SetAccessibleTexts(this, tr("Himmel"));
    SetAccessibleTexts(view_, tr("Himmelsansicht"),
                       tr("Himmelsansicht: der Stern auf seiner Bahn um das Schwarze Loch"));
}
