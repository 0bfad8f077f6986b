// trimset [AIRCRAFT_DIR]: the configuration manager for the aircraft in
// AIRCRAFT_DIR, or in the program's own folder when none is given.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <filesystem>

#include "frm_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "usage: trimset [AIRCRAFT_DIR]\n");
        return 2;
    }
    const QString folder =
        arguments.size() == 2 ? arguments[1] : QCoreApplication::applicationDirPath();
    if (!QDir(folder).exists()) {
        std::fprintf(stderr, "trimset: the aircraft folder %s does not exist\n",
                     qPrintable(folder));
        return 2;
    }
    const auto window =
        trimset::ui::Main(trimset::AircraftFolder(std::filesystem::path(folder.toStdString())));
    return app.exec();
}
