#pragma once

// The application's visual theme: the Fusion style with a light slate palette and the
// colours below, the same on every desktop so the layout looks as designed. The style
// draws push buttons flat: a face in the palette's button colour (hot under the mouse,
// pressed while held down) inside a thin frame with rounded corners, the frame thicker
// in the focus colour on the button with the focus.

#include <QColor>

class QStyle;

namespace ThemeColours {
inline const QColor Face{0xD6, 0xD6, 0xD6}; // window and panel faces
inline const QColor ButtonFace{0xE2, 0xE2, 0xE2};
inline const QColor HotButton{0x91, 0xD0, 0xF1};
inline const QColor PressedButton{0x5D, 0xA6, 0xD4}; // also the focus mark
inline const QColor DisabledButton{0xC6, 0xC6, 0xC6};
inline const QColor ButtonFrame{0x8C, 0x8C, 0x8C};
inline const QColor EditBackground{Qt::white};
inline const QColor ControlText{Qt::black};
inline const QColor DisabledText{147, 147, 147};
} // namespace ThemeColours

// Makes the theme the look of the whole application.
void ApplyTheme();

// Whether a theme has been applied.
bool ThemeActive();

// A new instance of the style the theme draws with (Fusion with the flat push buttons),
// before the theme's colours.
QStyle* NewThemeStyle();
