// allocation_counter.h - counts the heap allocations made while control is
// inside the loaded gauge module. The executable that links this replaces
// the C library's malloc family for the whole process.
#pragma once

#include <cstddef>

namespace orrin::test::allocation {

// Control enters the module's code / goes back to the host's.
void enter_module();
void leave_module();

// Allocations made inside the module since the last reset.
std::size_t module_allocations();
void reset();

}  // namespace orrin::test::allocation
