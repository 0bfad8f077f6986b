/*
 * Gives a test its own folder on disk, made on construction and removed on destruction, with reads
 * and writes that keep bytes exact. Snapshot builds on Read to capture the whole tree for
 * comparison.
 */
#include "temp_folder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace trimset::test {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device random;
    path_ = fs::temp_directory_path() /
            ("trimset-test-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& relative, const std::string& bytes) const {
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    // Binary mode keeps line endings from being translated.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempFolder::Read(const std::string& relative) const {
    // A file that cannot be opened reads as empty, so use Exists to tell the two apart.
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TempFolder::Exists(const std::string& relative) const { return fs::exists(path_ / relative); }

std::map<std::string, std::string> Snapshot(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), folder.path()).generic_string();
        files[relative] = folder.Read(relative);
    }
    return files;
}

}  // namespace trimset::test
