/*
 * Copies the module under a fresh name into a temporary folder, which QTemporaryDir deletes with
 * its contents when this object goes.
 */
#include "module_copies.h"

#include "host_error.h"

namespace orrin::workbench {

ModuleCopies::ModuleCopies() : folder_(QDir::tempPath() + "/orrin-panel-XXXXXX") {}

std::filesystem::path ModuleCopies::copy(const std::filesystem::path& file) {
    if (!folder_.isValid())
        throw host::HostError("cannot make a folder for the module's copy: " +
                              folder_.errorString().toStdString());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw host::HostError("gauge module " + file.string() + ": no such file");
    // The count makes each name new: clock.so becomes 1-clock.so, then 2-clock.so. It goes up even
    // when the copy then fails.
    const std::filesystem::path target =
        std::filesystem::path(folder_.path().toStdString()) /
        (std::to_string(++copies_) + "-" + file.filename().string());
    if (!std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing,
                                    ec))
        throw host::HostError("cannot copy " + file.string() + ": " + ec.message());
    return target;
}

void ModuleCopies::remove(const std::filesystem::path& copy) {
    // Taking the error code keeps a failed removal from throwing.
    std::error_code ec;
    std::filesystem::remove(copy, ec);
}

}  // namespace orrin::workbench
