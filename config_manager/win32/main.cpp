// Trimset.exe [AIRCRAFT_FOLDER]: the configuration manager for the aircraft
// in AIRCRAFT_FOLDER, or, as pilots run it, in the folder that holds the
// program itself. Arguments and paths are taken as wide characters, so a
// folder named with blanks or any letters works.
#include <windows.h>

#include <filesystem>
#include <string>

#include "form_window.h"
#include "image_button.h"

namespace {

std::filesystem::path ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::filesystem::current_path();
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    using trimset::win32::kProgramTitle;
    if (argc > 2) {
        MessageBoxW(nullptr, L"Usage: Trimset.exe [AIRCRAFT_FOLDER]", kProgramTitle,
                    MB_OK | MB_ICONERROR);
        return 2;
    }
    const std::filesystem::path folder =
        argc == 2 ? std::filesystem::path(argv[1]) : ProgramFolder();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        const std::wstring text = L"The aircraft folder " + folder.wstring() + L" does not exist.";
        MessageBoxW(nullptr, text.c_str(), kProgramTitle, MB_OK | MB_ICONERROR);
        return 2;
    }
    return trimset::win32::RunTrimset(GetModuleHandleW(nullptr), folder, SW_SHOWNORMAL);
}
