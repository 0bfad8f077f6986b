// Whole-file reads and safe replacements. A replacement is written to a new
// file in the target's folder and renamed over the target only once it is
// complete, so a failed or interrupted write leaves the old file whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace trimset {

// A file that could not be read or written, and why.
struct FileFailure {
    std::filesystem::path path;
    std::string reason;
};

// The bytes of a file, or the reason it could not be read. A missing file is
// reported with `missing` set so that callers can treat it as empty.
struct FileBytes {
    std::string bytes;
    std::optional<FileFailure> failure;
    bool missing = false;
};
FileBytes ReadWholeFile(const std::filesystem::path& path);

// Replaces (or creates) `target` with `bytes`. A file without its owner's
// write permission is refused as read-only.
std::optional<FileFailure> ReplaceFile(const std::filesystem::path& target,
                                       const std::string& bytes);

// Why ReplaceFile would refuse `target` before writing anything (a folder, a
// read-only file, a link that leads nowhere), or nothing.
std::optional<FileFailure> ReplaceRefusal(const std::filesystem::path& target);

// The steps of a replacement, in order. A hook set here is called before
// each of them: answering an errno value makes the step fail with it (as a
// full disk or a refused folder would), 0 lets it run. Tests use it to stop
// or fail a save at every point; nullptr (the default) removes it.
enum class FileStep { CreateCopy, WriteCopy, FlushCopy, RenameOver };
using FileStepHook = int (*)(FileStep step, const std::filesystem::path& target);
void SetFileStepHook(FileStepHook hook);

// Replaces `target` by a byte-for-byte copy of `source`; a missing source
// leaves the target as it was.
std::optional<FileFailure> CopyFileOver(const std::filesystem::path& source,
                                        const std::filesystem::path& target);

}  // namespace trimset
