// Runs the window's suites. `--dpi N` runs them on an offscreen display
// whose logical resolution is N dots per inch.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "ui_messages.h"
#include "window_tests.h"

namespace trimset::test {
int g_requested_dpi = 96;
}

// An option "--dpi" without a number after it is left for Qt Test, while a complete pair is taken
// out of the list, since Qt Test does not know it.
int main(int argc, char** argv) {
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--dpi" && i + 1 < argc) {
            trimset::test::g_requested_dpi = std::atoi(argv[++i]);
            continue;
        }
        arguments.push_back(argv[i]);
    }
    QTemporaryDir config_folder;
    // At 96 the platform stays whatever the environment says. Any other value needs the variable
    // set before QApplication exists, as the platform plugin is loaded in its constructor.
    if (trimset::test::g_requested_dpi != 96) {
        const QString config = config_folder.filePath("screens.json");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write(
            QStringLiteral(
                R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1200,
                      "logicalDpi": %1, "logicalBaseDpi": %1, "dpr": 1}]})")
                .arg(trimset::test::g_requested_dpi)
                .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
    // QApplication keeps a reference to count, so it must outlive the application, and may lower
    // it when it removes Qt's own options.
    int count = static_cast<int>(arguments.size());
    QApplication app(count, arguments.data());
    int failures = 0;
    {
        trimset::test::WindowTest window;
        failures += QTest::qExec(&window, count, arguments.data());
    }
    {
        trimset::test::ImageButtonTest buttons;
        failures += QTest::qExec(&buttons, count, arguments.data());
    }
    // Reduced to 0 or 1, because a raw count of 256 failures would reach a POSIX shell as 0.
    return failures == 0 ? 0 : 1;
}
