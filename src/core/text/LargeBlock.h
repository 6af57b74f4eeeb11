// Blocks for the storage of whole documents (text, line starts, line
// records), which for a large file run to hundreds of megabytes. A block of
// several megabytes is aligned to 2 MB and marked for transparent huge
// pages: touching it for the first time then costs one page fault per 2 MB
// instead of one per 4 KB, which on a virtual machine is most of the time a
// large file takes to load, and an event loop stall when a record table for
// millions of lines is made at once. Room that is never written still costs
// address space only.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quillet {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// From this size on a block is worth aligning for huge pages: only files
// of several megabytes reach it, where the time saved counts and the part
// of a last huge page that stays unused does not.
constexpr std::size_t kLargeBlock = 8 * kHugePage;

inline void* AllocateBlock(std::size_t bytes) {
    if (bytes >= kLargeBlock) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        if (void* p = std::aligned_alloc(kHugePage, rounded)) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
            madvise(p, rounded, MADV_HUGEPAGE); // advice only: failure changes nothing
#endif
            return p;
        }
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes))
        return p;
    throw std::bad_alloc();
}

inline void FreeBlock(void* p) noexcept {
    std::free(p);
}

// An allocator for std::vector that takes its blocks from AllocateBlock.
template <class T> struct TLargeBlockAllocator {
    using value_type = T;
    TLargeBlockAllocator() = default;
    template <class U> TLargeBlockAllocator(const TLargeBlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { FreeBlock(p); }
    template <class U> bool operator==(const TLargeBlockAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace quillet
