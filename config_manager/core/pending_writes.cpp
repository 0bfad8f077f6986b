#include "pending_writes.h"

#include "profile_file.h"

namespace trimset {

bool PendingWrites::CopyVariant(const AircraftFolder& folder, std::string_view source,
                                std::string_view target) {
    const FileBytes variant = ReadWholeFile(folder / source);
    if (variant.failure) {
        failures_.push_back({folder / target, "not replaced by " + folder.Shown(folder / source) +
                                                  ": " + variant.failure->reason});
        return false;
    }
    File& file = Entry(folder / target);
    file = {file.path, variant.bytes, true, false};
    return true;
}

void PendingWrites::WriteKey(const AircraftFolder& folder, const ProfileKey& key,
                             const std::string& value) {
    File& file = Entry(folder.FileOf(key));
    if (!file.loaded) {
        const FileBytes current = ReadWholeFile(file.path);
        file.loaded = true;
        file.failed = current.failure && !current.missing;
        if (file.failed) failures_.push_back(*current.failure);
        file.text = current.bytes;
    }
    if (file.failed) return;
    ProfileEdit edit = WriteProfileValue(file.text, key.section, key.key, value);
    if (edit.refused) {
        failures_.push_back({file.path, *edit.refused});
        return;
    }
    file.text = std::move(edit.text);
}

void PendingWrites::Commit() {
    for (const File& file : files_) {
        if (!file.loaded || file.failed) continue;
        if (auto failure = ReplaceFile(file.path, file.text))
            failures_.push_back(std::move(*failure));
    }
}

PendingWrites::File& PendingWrites::Entry(const std::filesystem::path& path) {
    for (File& file : files_) {
        if (file.path == path) return file;
    }
    return files_.emplace_back(File{path, {}, false, false});
}

}  // namespace trimset
