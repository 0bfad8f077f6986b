// module_copies.h - private copies of the gauge module that the workbench
// loads, so that the file on disk may be rebuilt while the workbench runs.
//
// A shared object stays mapped from the file it was loaded from, and the
// dynamic loader hands back an object it already holds for the same file
// instead of reading it again; a compiler or a copy writing over the module
// would also write into the running one. Each load therefore gets its own copy
// under a new name, and the last copy that loaded well stays until the next
// one does, so that the workbench can go back to it when a new build fails.
#pragma once

#include <QTemporaryDir>
#include <filesystem>

namespace orrin::workbench {

class ModuleCopies {
   public:
    ModuleCopies();  // a private folder of the system's temporary folder

    // A new copy of file; throws host::HostError naming file when it cannot
    // be read or the copy cannot be written.
    std::filesystem::path copy(const std::filesystem::path& file);

    // Removes a copy no longer loaded (nothing happens when it is gone).
    static void remove(const std::filesystem::path& copy);

   private:
    QTemporaryDir folder_;
    int copies_ = 0;
};

}  // namespace orrin::workbench
