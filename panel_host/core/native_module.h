// native_module.h - a gauge module built for this machine, loaded with dlopen:
// the host reads its records where they are and calls its callbacks directly.
#pragma once

#include <deque>

#include "module_loader.h"

namespace orrin::host {

class NativeModule final : public GaugeModule {
   public:
    // Throws HostError when the file cannot be loaded or lacks ImportTable or Linkage.
    explicit NativeModule(const std::filesystem::path& file);
    ~NativeModule() override;

    MODULE_IMPORT& import_table() const override { return *import_table_; }
    MODULE_LINKAGE& linkage() const override { return *linkage_; }
    void connect(PanelFunctionTable* table) override { import_table_->panels = table; }
    void init() override;
    void deinit() override;
    double call_update(ElementHeader& element, UpdateCallback update) override {
        return update(&element);
    }
    int32_t call_mouse_handler(MouseHandler handler, const PixelPoint& point,
                               uint32_t mouse_flags) override {
        return handler(&point, mouse_flags);
    }
    int32_t read_variable(const void* address) const override;
    void write_variable(void* address, int32_t value) override;
    void* allocate_variable() override;

   private:
    void* handle_ = nullptr;
    MODULE_IMPORT* import_table_ = nullptr;
    MODULE_LINKAGE* linkage_ = nullptr;
    std::deque<int32_t> host_variables_;  // stable addresses
};

}  // namespace orrin::host
