// trimset: the configuration manager's window, or its load sheet without a
// window. The forms of the command, and the exit statuses, are in kUsage.
// Everything that needs no window (the help, the version, the load sheet,
// bad usage) is answered before Qt is started, so it works without a display.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "frm_main.h"
#include "load_sheet.h"

namespace {

// The options are matched whole and case-sensitively, and each one here is also spelled out in
// kUsage, which must change along with them.
constexpr std::string_view kLoadSheetFlag = "--loadsheet";
constexpr std::string_view kJsonFlag = "--json";
constexpr std::string_view kHelpFlag = "--help";
constexpr std::string_view kVersionFlag = "--version";
// Also returned when the current directory or the given folder cannot be used and when the sheet
// cannot be flushed to stdout, so 2 stands for "no verdict" as well as bad usage.
constexpr int kUsageStatus = 2;

constexpr const char* kUsage =
    "usage: trimset [AIRCRAFT_DIR]\n"
    "       trimset --loadsheet [--json] [AIRCRAFT_DIR]\n"
    "       trimset --help | --version\n"
    "\n"
    "trimset [AIRCRAFT_DIR]\n"
    "    opens the window on the aircraft in AIRCRAFT_DIR, or in the program's own\n"
    "    folder when none is given.\n"
    "trimset --loadsheet [--json] [AIRCRAFT_DIR]\n"
    "    prints the load sheet of the aircraft in AIRCRAFT_DIR, or in the current\n"
    "    directory when none is given, as text or as one JSON object; no window.\n"
    "    Exit status:\n"
    "      0  within the weight and CG limits\n"
    "      1  outside one of them\n"
    "      2  bad usage, or Aircraft.cfg cannot be read or does not give the empty\n"
    "         weight and the maximum gross weight (no verdict)\n"
    "      3  within the weight limit, but the CG is not available\n"
    "trimset --help, trimset --version\n"
    "    print this text, or the version.\n";

// Starts at 1 to pass over the program's name. The flag counts at any position, so "trimset DIR
// --loadsheet" works like "trimset --loadsheet DIR".
bool Given(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == flag) return true;
    }
    return false;
}

// Returns the status so that a caller can leave with "return BadUsage(...)"; the text goes to
// stderr and stdout stays free for the sheet.
int BadUsage(const std::string& what) {
    std::fprintf(stderr, "trimset: %s\n%s", what.c_str(), kUsage);
    return kUsageStatus;
}

// One pass over the arguments in any order; the first one that does not fit ends it before any
// file is read. A repeated --json changes nothing.
int PrintLoadSheet(int argc, char** argv) {
    trimset::LoadSheetFormat format = trimset::LoadSheetFormat::Text;
    std::vector<std::string_view> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == kLoadSheetFlag) continue;
        if (argument == kJsonFlag) {
            format = trimset::LoadSheetFormat::Json;
        } else if (argument.starts_with("--")) {
            // A folder whose name begins with two dashes has to be given as "./--name" to get past
            // this test.
            return BadUsage("unknown option " + std::string(argument));
        } else if (!folders.empty()) {
            return BadUsage("one aircraft folder at most");
        } else {
            folders.push_back(argument);
        }
    }
    // Stays clear when a folder was given, so the test below can only fire for current_path, whose
    // error_code form reports a failure instead of throwing.
    std::error_code error;
    const std::filesystem::path folder = folders.empty() ? std::filesystem::current_path(error)
                                                         : std::filesystem::path(folders.front());
    if (error) return BadUsage("the current directory cannot be read: " + error.message());
    const trimset::LoadSheet sheet =
        trimset::MakeLoadSheet(trimset::AircraftFolder(folder), format);
    std::fputs(sheet.output.c_str(), stdout);
    std::fputs(sheet.error.c_str(), stderr);
    // Buffered text may fail only when it is flushed, on a full disk for example; the status then
    // becomes 2, so that a cut-off sheet does not pass for a verdict.
    return std::fflush(stdout) == 0 ? sheet.exit_status : kUsageStatus;
}

}  // namespace

// The order of the tests decides between flags given together: help wins over the version, and
// both win over the load sheet, even beside an unknown option.
int main(int argc, char** argv) {
    if (Given(argc, argv, kHelpFlag)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (Given(argc, argv, kVersionFlag)) {
        std::printf("trimset %s\n", TRIMSET_VERSION);
        return 0;
    }
    // The load sheet needs no window, so no application is even made for it.
    if (Given(argc, argv, kLoadSheetFlag)) return PrintLoadSheet(argc, argv);
    // Also turns away --json without --loadsheet. Arguments with a single dash pass, which leaves
    // Qt's own options such as -style to QApplication.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("--"))
            return BadUsage("unknown option " + std::string(argv[i]));
    }

    QApplication app(argc, argv);
    // Read after the application is built, because Qt takes out the options it recognised. The
    // program's name comes first, so a size of 2 means one folder.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2) return BadUsage("one aircraft folder at most");
    const QString folder =
        arguments.size() == 2 ? arguments[1] : QCoreApplication::applicationDirPath();
    if (!QDir(folder).exists()) {
        std::fprintf(stderr, "trimset: the aircraft folder %s does not exist\n",
                     qPrintable(folder));
        return kUsageStatus;
    }
    // Declared after app and therefore destroyed before it, as Qt requires of widgets; the local
    // also keeps the result alive until exec returns.
    const auto window =
        trimset::ui::Main(trimset::AircraftFolder(std::filesystem::path(folder.toStdString())));
    return app.exec();
}
