/*
 * Gathers the changes of one command in memory, one File per path, and writes them in Commit.
 * CopyVariant replaces the whole pending text and WriteKey edits it, so a variant must be chosen
 * before keys are set in the same file, or those edits are lost. Failures go to the shared
 * outcome, and work on the other files continues.
 */
#include "pending_writes.h"

#include "hand_edits.h"
#include "profile_file.h"

namespace trimset {
namespace {

// Where a file's hand-edited copy is kept.
std::filesystem::path HandEditCopyOf(const std::filesystem::path& file) {
    std::filesystem::path copy = file;
    copy += std::string(kHandEditSuffix);
    return copy;
}

}  // namespace

bool PendingWrites::CopyVariant(const AircraftFolder& folder, const VariantFile& variants,
                                std::string_view chosen) {
    const std::filesystem::path target = folder / variants.in_use;
    const FileBytes variant = ReadWholeFile(folder / chosen);
    // Returns before an entry is made, so the file in use keeps its content and later WriteKey
    // calls edit that.
    if (variant.failure) {
        Fail(target, "not replaced by " + folder.Shown(folder / chosen) + ": " +
                         variant.failure->reason);
        return false;
    }
    File& file = Entry(target);
    // On refusal the entry stays unloaded: Commit skips it unless a later WriteKey reads the file
    // in.
    if (!PlanHandEditCopy(folder, variants, chosen, file)) return false;
    file.text = variant.bytes;
    file.loaded = true;
    file.failed = false;
    return true;
}

bool PendingWrites::PlanHandEditCopy(const AircraftFolder& folder, const VariantFile& variants,
                                     std::string_view chosen, File& file) {
    const std::string replaced_by = "not replaced by " + folder.Shown(folder / chosen);
    const FileBytes current = ReadWholeFile(file.path);
    if (current.missing) return true;
    if (current.failure) {
        Fail(file.path, replaced_by + ": it cannot be read to see whether it was edited by hand: " +
                            current.failure->reason);
        return false;
    }
    std::vector<std::string> variant_texts;
    for (const std::string_view variant : variants.variants) {
        FileBytes bytes = ReadWholeFile(folder / variant);
        // A variant that cannot be read is only left out of the comparison; it does not stop the
        // replacement.
        if (!bytes.failure) variant_texts.push_back(std::move(bytes.bytes));
    }
    if (!EditedByHand(current.bytes, variant_texts, variants.own_section)) return true;

    const std::filesystem::path copy = HandEditCopyOf(file.path);
    file.keeps_hand_edit = true;
    file.copy_shown = folder.Shown(copy);
    const FileBytes kept = ReadWholeFile(copy);
    // The copy already holds these bytes, so hand_edit stays empty: Commit reports the copy as
    // kept without writing it again.
    if (!kept.failure && kept.bytes == current.bytes) return true;
    // Asked while planning, so that a copy that cannot be written stops the variant before it
    // enters the pending text.
    if (const auto refusal = ReplaceRefusal(copy)) {
        Fail(file.path, replaced_by + ": it was edited by hand, and its copy " +
                            folder.Shown(copy) + " cannot be written: " + refusal->reason);
        file.keeps_hand_edit = false;
        return false;
    }
    file.hand_edit = current.bytes;
    return true;
}

void PendingWrites::WriteKey(const AircraftFolder& folder, const ProfileKey& key,
                             const std::string& value) {
    File& file = Entry(folder.FileOf(key));
    if (!file.loaded) {
        const FileBytes current = ReadWholeFile(file.path);
        file.loaded = true;
        // A missing file is no failure: it counts as loaded, and the keys are set in a new text. A
        // real read failure is recorded once, and later keys for that file return silently.
        file.failed = current.failure && !current.missing;
        if (file.failed) outcome_.failures.push_back(*current.failure);
        file.text = current.bytes;
    }
    if (file.failed) return;
    ProfileEdit edit = WriteProfileValue(file.text, key.section, key.key, value);
    // Only this key is dropped; the text keeps its earlier edits and is still committed.
    if (edit.refused) {
        Fail(file.path, *edit.refused);
        return;
    }
    file.text = std::move(edit.text);
}

void PendingWrites::Commit() {
    for (const File& file : files_) {
        if (!file.loaded || file.failed) continue;
        const std::filesystem::path copy = HandEditCopyOf(file.path);
        if (file.hand_edit) {
            if (const auto failure = ReplaceFile(copy, *file.hand_edit)) {
                Fail(file.path, "not replaced: it was edited by hand, and its copy " +
                                    file.copy_shown + " could not be written: " + failure->reason);
                // Without its copy the hand-edited file must not be overwritten, so it is left as
                // it stands.
                continue;
            }
        }
        // Recorded before the file itself is replaced, since the copy is in place even if that
        // replacement fails.
        if (file.keeps_hand_edit) outcome_.kept.push_back(copy);
        if (auto failure = ReplaceFile(file.path, file.text))
            outcome_.failures.push_back(std::move(*failure));
    }
}

void PendingWrites::Fail(const std::filesystem::path& path, std::string reason) {
    outcome_.failures.push_back({path, std::move(reason)});
}

PendingWrites::File& PendingWrites::Entry(const std::filesystem::path& path) {
    for (File& file : files_) {
        if (file.path == path) return file;
    }
    // A deque keeps references to its elements valid when it grows at the end, so a File& handed
    // out earlier survives new entries; a vector could move them.
    return files_.emplace_back(File{path, {}, false, false, std::nullopt, false, {}});
}

}  // namespace trimset
