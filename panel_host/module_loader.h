// module_loader.h - loads a gauge module file and finds its two exported
// records, as the simulator's panel system does.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "gauge_model.h"
#include "host_panel.h"

namespace orrin::host {

// Why a module or a script could not be used; what() is the message for the user.
class HostError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
};

// A loaded Orrin.gau. Loading fails with HostError when the file is missing,
// is not a loadable module, or lacks ImportTable or Linkage.
class GaugeModule {
   public:
    explicit GaugeModule(const std::filesystem::path& file);
    ~GaugeModule();
    GaugeModule(const GaugeModule&) = delete;
    GaugeModule& operator=(const GaugeModule&) = delete;

    MODULE_IMPORT& import_table() const { return *import_table_; }
    MODULE_LINKAGE& linkage() const { return *linkage_; }
    const std::filesystem::path& file() const { return file_; }

   private:
    std::filesystem::path file_;
    void* handle_ = nullptr;
    MODULE_IMPORT* import_table_ = nullptr;
    MODULE_LINKAGE* linkage_ = nullptr;
};

// Orrin.gau beside the running program.
std::filesystem::path default_module_path();

}  // namespace orrin::host
