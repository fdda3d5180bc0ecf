/*
 * Sizes the font in pixels rather than points, independent of the screen's logical DPI.
 */
#include "platform/fonts.h"

namespace {
constexpr int DesignCharacterHeight = 13;
}

QFont DesignFont(bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(DesignCharacterHeight);
    font.setBold(bold);
    return font;
}
