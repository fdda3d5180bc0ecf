#include "platform/fonts.h"

namespace {
constexpr int DesignCharacterHeight = 13;
}

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont DesignFont(bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(DesignCharacterHeight);
    font.setBold(bold);
    return font;
}
