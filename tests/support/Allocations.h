#pragma once

#include <cstdint>

namespace mm {

// How often this thread has called operator new.
std::uint64_t AllocationCount();

template <class F>
std::uint64_t AllocationsOf(F&& work) {
    const std::uint64_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace mm
