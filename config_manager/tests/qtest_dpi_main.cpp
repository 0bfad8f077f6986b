/*
 * Runs a Qt Test program at a chosen logical resolution. It takes the option out of the arguments,
 * describes a matching offscreen display in a temporary file, and only then makes the application.
 */
#include "qtest_dpi_main.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <string_view>
#include <vector>

namespace trimset::test {

int g_requested_dpi = 96;

int RunAtRequestedDpi(int argc, char** argv, const std::function<int(int, char**)>& run) {
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--dpi" && i + 1 < argc) {
            g_requested_dpi = std::atoi(argv[++i]);
            continue;
        }
        arguments.push_back(argv[i]);
    }
    // Lives to the end of the function, so the file outlasts the application.
    QTemporaryDir config_folder;
    if (g_requested_dpi != 96) {
        const QString config = config_folder.filePath("screens.json");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write(
            QStringLiteral(
                R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1200,
                      "logicalDpi": %1, "logicalBaseDpi": %1, "dpr": 1}]})")
                .arg(g_requested_dpi)
                .toUtf8());
        file.close();
        // Must come before QApplication, which picks its platform while being constructed.
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
    int count = static_cast<int>(arguments.size());
    QApplication app(count, arguments.data());
    // Folded to 0 or 1, since 256 failures would wrap to exit status 0.
    return run(count, arguments.data()) == 0 ? 0 : 1;
}

}  // namespace trimset::test
