// A fresh folder under the system's temporary folder, removed with its
// contents when the test ends, and small helpers to fill it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace trimset::test {

class TempFolder {
   public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }

    // Writes a file (making its folders), bytes exactly as given.
    void Write(const std::string& relative, const std::string& bytes) const;
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

   private:
    std::filesystem::path path_;
};

// Every file of the folder (by its path inside it, with '/') and its bytes.
std::map<std::string, std::string> Snapshot(const TempFolder& folder);

}  // namespace trimset::test
