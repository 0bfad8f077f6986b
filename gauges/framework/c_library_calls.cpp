// c_library_calls.cpp - the C library functions the compiler itself calls
// (to clear a record, to measure a string), for the Windows DLL, which links
// no C runtime.
//
// Built with -fno-builtin -fno-tree-loop-distribute-patterns, so that the
// compiler does not turn these loops back into calls to themselves.
#include <cstddef>

extern "C" {

void* memset(void* destination, int value, std::size_t count) {
    auto* bytes = static_cast<unsigned char*>(destination);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(value);
    return destination;
}

std::size_t strlen(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') ++length;
    return length;
}
}
