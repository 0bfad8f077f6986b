#include "file_replace.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace trimset {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

std::atomic<FileStepHook> step_hook{nullptr};

// The error a hook injects before the step, or 0.
int BeforeStep(FileStep step, const fs::path& target) {
    const FileStepHook hook = step_hook.load();
    return hook ? hook(step, target) : 0;
}

// Windows takes paths with any letters only through its wide-character
// functions; a narrow path there is read in the local code page, so a folder
// named with letters outside it would not be found.
std::FILE* OpenForReading(const fs::path& path) {
#if defined(_WIN32)
    return ::_wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

// Creates a new file and opens it for writing; fails with EEXIST when the
// name is taken.
std::FILE* CreateExclusively(const fs::path& path) {
#if defined(_WIN32)
    const int fd =
        ::_wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* file = ::_fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        ::_close(fd);
        ::_wunlink(path.c_str());
        errno = error;
    }
    return file;
#else
    return std::fopen(path.c_str(), "wbx");
#endif
}

// A new file beside the target, opened exclusively so that two writers never
// share one.
std::FILE* CreateSiblingFile(const fs::path& target, fs::path& created, int& error) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string suffix =
            ".trimset-" + std::to_string(random()) + "-" + std::to_string(counter++);
        created = target;
        created += suffix;
        if (std::FILE* file = CreateExclusively(created)) return file;
        error = errno;
        if (error != EEXIST) return nullptr;
    }
    return nullptr;
}

bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#else
    return ::fsync(::fileno(file)) == 0;
#endif
}

// The file a replacement writes (through a link the file it names, not the
// link), or why it may not be written at all.
struct ReplaceTarget {
    fs::path path;
    std::optional<FileFailure> refusal;
};

ReplaceTarget TargetOf(const fs::path& requested_target) {
    std::error_code error;
    fs::path target = requested_target;
    if (fs::is_symlink(fs::symlink_status(requested_target, error))) {
        target = fs::canonical(requested_target, error);
        if (error)
            return {requested_target,
                    FileFailure{requested_target, "the link leads nowhere: " + error.message()}};
    }
    if (fs::is_directory(target, error))
        return {target, FileFailure{target, "it is a folder, not a file"}};
    // A file its owner made read-only is left alone, as the profile functions
    // do; a rename would otherwise replace it whatever its permissions.
    const fs::file_status status = fs::status(target, error);
    if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return {target, FileFailure{target, "the file is read-only"}};
    return {target, std::nullopt};
}

}  // namespace

void SetFileStepHook(FileStepHook hook) { step_hook.store(hook); }

FileBytes ReadWholeFile(const fs::path& path) {
    FileBytes result;
    std::error_code error;
    if (!fs::exists(path, error)) {
        result.missing = true;
        result.failure = FileFailure{path, "the file does not exist"};
        return result;
    }
    if (fs::is_directory(path, error)) {
        result.failure = FileFailure{path, "it is a folder, not a file"};
        return result;
    }
    std::FILE* file = OpenForReading(path);
    if (!file) {
        result.failure = FileFailure{path, ErrnoText(errno)};
        return result;
    }
    char buffer[16384];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        result.bytes.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    const int read_error = errno;
    std::fclose(file);
    if (failed) {
        result.bytes.clear();
        result.failure = FileFailure{path, ErrnoText(read_error)};
    }
    return result;
}

std::optional<FileFailure> ReplaceRefusal(const fs::path& target) {
    return TargetOf(target).refusal;
}

std::optional<FileFailure> ReplaceFile(const fs::path& requested_target, const std::string& bytes) {
    const ReplaceTarget checked = TargetOf(requested_target);
    if (checked.refusal) return checked.refusal;
    const fs::path& target = checked.path;
    std::error_code error;

    fs::path temporary;
    int create_error = BeforeStep(FileStep::CreateCopy, target);
    std::FILE* file =
        create_error == 0 ? CreateSiblingFile(target, temporary, create_error) : nullptr;
    if (!file)
        return FileFailure{target,
                           "cannot create a file in its folder: " + ErrnoText(create_error)};

    int write_error = BeforeStep(FileStep::WriteCopy, target);
    bool written =
        write_error == 0 && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (written) write_error = BeforeStep(FileStep::FlushCopy, target);
    written = written && write_error == 0 && FlushToDisk(file);
    if (!written && write_error == 0) write_error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!closed && write_error == 0) write_error = errno;
    if (!written || !closed) {
        fs::remove(temporary, error);
        return FileFailure{target, "writing failed: " + ErrnoText(write_error)};
    }
    if (fs::exists(target, error)) {
        fs::permissions(temporary, fs::status(target, error).permissions(), error);
    }
    if (const int rename_error = BeforeStep(FileStep::RenameOver, target))
        error = std::error_code(rename_error, std::generic_category());
    else
        fs::rename(temporary, target, error);
    if (error) {
        const std::string reason = error.message();
        fs::remove(temporary, error);
        return FileFailure{target, "cannot replace it: " + reason};
    }
    return std::nullopt;
}

std::optional<FileFailure> CopyFileOver(const fs::path& source, const fs::path& target) {
    FileBytes variant = ReadWholeFile(source);
    if (variant.failure) return variant.failure;
    if (auto failure = ReplaceFile(target, variant.bytes)) return failure;
    return std::nullopt;
}

}  // namespace trimset
