// The files of one command (Save or Reset), edited in memory and each
// replaced once at the end: a command stopped at any point leaves every file
// either as it was or as it is meant to be, never with only some of its keys
// written. Every file that cannot be read, edited or replaced is added to the
// command's failures, and the others go on.
//
// A file in use that is replaced by a variant after a pilot edited it by hand
// is first kept whole beside itself (NAME.bak), and replaced only once that
// copy is in place; when the copy cannot be written the file stays as it is.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft_files.h"
#include "file_replace.h"

namespace trimset {

using WriteFailures = std::vector<FileFailure>;

// What one command did: every file it could not write, and the copies of
// hand-edited files that are in place (NAME.bak, in the order written).
struct SaveOutcome {
    WriteFailures failures;
    std::vector<std::filesystem::path> kept;
};

class PendingWrites {
   public:
    explicit PendingWrites(SaveOutcome& outcome) : outcome_(outcome) {}

    // The variant `chosen` (one of `file.variants`) becomes the new content
    // of the file in use. Answers whether it will be in place once the files
    // are committed.
    bool CopyVariant(const AircraftFolder& folder, const VariantFile& file,
                     std::string_view chosen);

    // Sets one key in the new content of its file (read first when the
    // command has not touched the file yet; a missing file starts empty).
    void WriteKey(const AircraftFolder& folder, const ProfileKey& key, const std::string& value);

    // Replaces every file touched, in the order they were first touched; a
    // hand-edited file's copy is written just before the file.
    void Commit();

   private:
    struct File {
        std::filesystem::path path;
        std::string text;
        bool loaded = false;
        bool failed = false;
        // The pilot's file as it stood, to be kept before it is replaced;
        // nothing when it matches a variant or its copy already holds it.
        std::optional<std::string> hand_edit;
        bool keeps_hand_edit = false;
        std::string copy_shown;  // the copy's name in messages
    };

    File& Entry(const std::filesystem::path& path);
    // Checks the file in use before a variant replaces it, and plans the
    // copy of a hand edit. Answers whether the variant may replace it.
    bool PlanHandEditCopy(const AircraftFolder& folder, const VariantFile& variants,
                          std::string_view chosen, File& file);
    void Fail(const std::filesystem::path& path, std::string reason);

    SaveOutcome& outcome_;
    std::deque<File> files_;
};

}  // namespace trimset
