/*
 * Registers the built-in font with Qt once, in a static initialised on the first call; if that
 * throws, the static stays unset and the next call tries again.
 */
#include "display_face.h"

#include <QFontDatabase>
#include <QStringList>

#include "host_error.h"

namespace orrin::render {

QString display_face_family() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(":/orrin/fonts/U4_Q580_A.ttf");
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || !families.contains("U4_Q580_A"))
            throw host::HostError("the display face U4_Q580_A built into the panel host cannot be loaded");
        return QString("U4_Q580_A");
    }();
    return family;
}

}  // namespace orrin::render
