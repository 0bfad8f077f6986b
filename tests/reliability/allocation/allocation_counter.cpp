/*
 * Stands in for the malloc family: each allocating function calls note(), then hands the request
 * to glibc's allocator. A caller sets the count to zero with reset(), brackets the module's code
 * with enter_module() and leave_module(), and reads module_allocations() afterwards. The flag and
 * the count are plain globals without locking, so the bracketed work belongs on one thread.
 */
#include "allocation_counter.h"

#include <cerrno>
#include <cstdlib>

// glibc's own allocator, under the names it keeps for programs that replace
// malloc.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* block);
}

namespace orrin::test::allocation {
namespace {

// A flag, not a depth: the first leave_module() ends the counting however often enter_module() was
// called.
bool inside_module = false;
std::size_t count = 0;

// Must not allocate itself, or it would call back into malloc without end. It runs before the
// request, so failed ones count too.
void note() {
    if (inside_module) ++count;
}

}  // namespace

void enter_module() { inside_module = true; }
void leave_module() { inside_module = false; }
std::size_t module_allocations() { return count; }
void reset() { count = 0; }

}  // namespace orrin::test::allocation

// Every allocation in the process passes here; operator new of the C++
// library comes down to malloc as well.
extern "C" {

void* malloc(std::size_t size) {
    orrin::test::allocation::note();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    orrin::test::allocation::note();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    orrin::test::allocation::note();
    return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    orrin::test::allocation::note();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    orrin::test::allocation::note();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    orrin::test::allocation::note();
    void* block = __libc_memalign(alignment, size);
    // The error is the return value, and *result stays untouched.
    if (block == nullptr) return ENOMEM;
    *result = block;
    return 0;
}

void* valloc(std::size_t size) {
    orrin::test::allocation::note();
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) {
    orrin::test::allocation::note();
    return __libc_pvalloc(size);
}

void free(void* block) { __libc_free(block); }
}
