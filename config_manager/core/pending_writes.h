// The files of one command (Save or Reset), edited in memory and each
// replaced once at the end: a command stopped at any point leaves every file
// either as it was or as it is meant to be, never with only some of its keys
// written. Every file that cannot be read, edited or replaced is added to the
// command's failures, and the others go on.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft_files.h"
#include "file_replace.h"

namespace trimset {

using WriteFailures = std::vector<FileFailure>;

class PendingWrites {
   public:
    explicit PendingWrites(WriteFailures& failures) : failures_(failures) {}

    // The variant `source` becomes the new content of `target`. Answers
    // whether the variant will be in place once the files are committed.
    bool CopyVariant(const AircraftFolder& folder, std::string_view source,
                     std::string_view target);

    // Sets one key in the new content of its file (read first when the
    // command has not touched the file yet; a missing file starts empty).
    void WriteKey(const AircraftFolder& folder, const ProfileKey& key, const std::string& value);

    // Replaces every file touched, in the order they were first touched.
    void Commit();

   private:
    struct File {
        std::filesystem::path path;
        std::string text;
        bool loaded = false;
        bool failed = false;
    };

    File& Entry(const std::filesystem::path& path);

    WriteFailures& failures_;
    std::deque<File> files_;
};

}  // namespace trimset
