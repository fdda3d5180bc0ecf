#include "window/window_icon.h"

#include <QPixmap>

// Registers the embedded icon (a no-op after the first call), which also keeps the
// linker from dropping it from the static library. Q_INIT_RESOURCE declares the
// initialiser where it is used, so this stays outside every namespace.
static void InitWindowIconResource() {
    Q_INIT_RESOURCE(window_icon);
}

QImage ProgramIconImage() {
    InitWindowIconResource();
    return QImage(QStringLiteral(":/icons/orvani.png"));
}

QIcon ProgramIcon() {
    return QIcon(QPixmap::fromImage(ProgramIconImage()));
}
