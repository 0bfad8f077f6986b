// guest_record.h - reading the emulated DLL's records: a record read at once
// with its fields taken by their offsets in the 32-bit layout, and the DLL's
// addresses held in the host's pointer fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "emulated_dll.h"

namespace orrin::host {

// Names the DLL hands over (a gauge's, a named variable's) are read up to
// this many characters.
constexpr std::size_t kMaxNameLength = 256;

// A record of the DLL read at once, its fields taken by their offsets.
class GuestRecord {
   public:
    GuestRecord(const EmulatedDll& dll, uint32_t address, std::size_t size)
        : address_(address), bytes_(size) {
        dll.read(address, bytes_.data(), size);
    }
    uint32_t address() const { return address_; }
    uint32_t u32(std::size_t offset) const { return field<uint32_t>(offset); }
    int32_t i32(std::size_t offset) const { return field<int32_t>(offset); }
    double f64(std::size_t offset) const { return field<double>(offset); }
    float f32(std::size_t offset) const { return field<float>(offset); }
    void bytes(std::size_t offset, void* out, std::size_t size) const {
        std::memcpy(out, bytes_.data() + offset, size);
    }

   private:
    template <typename T>
    T field(std::size_t offset) const {
        T value;
        std::memcpy(&value, bytes_.data() + offset, sizeof value);
        return value;
    }
    uint32_t address_;
    std::vector<uint8_t> bytes_;
};

// The mirror's function fields and named-variable addresses hold the DLL's
// 32-bit addresses; they are never called or dereferenced by the host.
template <typename Function>
Function opaque(uint32_t guest) {
    return reinterpret_cast<Function>(static_cast<uintptr_t>(guest));
}

template <typename Pointer>
uint32_t guest_address(Pointer pointer) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer));
}

}  // namespace orrin::host
