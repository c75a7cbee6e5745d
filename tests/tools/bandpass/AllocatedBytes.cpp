#include "AllocatedBytes.h"

#include <cstdlib>
#include <new>

namespace {

// Plain variables: the run under test allocates on the test's thread, and no other thread runs.
bool counting = false;
size_t total = 0;

void* Allocate(size_t size) {
    if (counting)
        total += size;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

namespace bandpasstest {

AllocatedBytes::AllocatedBytes() {
    total = 0;
    counting = true;
}

AllocatedBytes::~AllocatedBytes() {
    counting = false;
}

size_t AllocatedBytes::Total() const {
    return total;
}

} // namespace bandpasstest

// The other forms (nothrow, sized delete) forward to these in the standard library.
void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
