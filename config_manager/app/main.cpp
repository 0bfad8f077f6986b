// trimset [AIRCRAFT_DIR]: the configuration manager for the aircraft in
// AIRCRAFT_DIR, or in the program's own folder when none is given.
// trimset --loadsheet [--json] [AIRCRAFT_DIR]: prints the aircraft's load
// sheet (as text, or as one JSON object) and exits without a window: 0 within
// the weight and CG limits, 1 outside one, 2 when the folder cannot be read.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "frm_main.h"
#include "load_sheet.h"

namespace {

constexpr std::string_view kLoadSheetFlag = "--loadsheet";
constexpr std::string_view kJsonFlag = "--json";
constexpr int kUsageStatus = 2;

// The folder the program itself lies in, found without Qt.
std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

bool AskedForLoadSheet(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == kLoadSheetFlag) return true;
    }
    return false;
}

int PrintLoadSheet(int argc, char** argv) {
    trimset::LoadSheetFormat format = trimset::LoadSheetFormat::Text;
    std::vector<std::string_view> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == kLoadSheetFlag) continue;
        if (argument == kJsonFlag) {
            format = trimset::LoadSheetFormat::Json;
        } else if (argument.starts_with("--") || folders.size() == 1) {
            std::fprintf(stderr, "usage: trimset --loadsheet [--json] [AIRCRAFT_DIR]\n");
            return kUsageStatus;
        } else {
            folders.push_back(argument);
        }
    }
    const std::filesystem::path folder =
        folders.empty() ? ProgramFolder(argv[0]) : std::filesystem::path(folders.front());
    const trimset::LoadSheet sheet =
        trimset::MakeLoadSheet(trimset::AircraftFolder(folder), format);
    std::fputs(sheet.output.c_str(), stdout);
    std::fputs(sheet.error.c_str(), stderr);
    return std::fflush(stdout) == 0 ? sheet.exit_status : kUsageStatus;
}

}  // namespace

int main(int argc, char** argv) {
    // The load sheet needs no window, so no application is even made for it.
    if (AskedForLoadSheet(argc, argv)) return PrintLoadSheet(argc, argv);

    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr,
                     "usage: trimset [AIRCRAFT_DIR]\n"
                     "       trimset --loadsheet [--json] [AIRCRAFT_DIR]\n");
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
