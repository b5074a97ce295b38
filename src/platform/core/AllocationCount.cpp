/*
 * Replaces the global operator new and delete with malloc and free plus a shared counter, which
 * AllocationCount reads; with counting switched off, the standard operators stay and it returns
 * nullopt.
 */
#include "platform/core/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if !defined(MORVIK_NO_ALLOCATION_COUNT)
namespace
{
// Every thread allocates, so the count is atomic.
std::atomic<std::uint64_t> g_allocationCount{0};
} // namespace

void* operator new(std::size_t size)
{
    g_allocationCount.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for size 0, which would look like exhausted memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
    {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

std::optional<std::uint64_t> Platform::AllocationCount()
{
    return g_allocationCount.load(std::memory_order_relaxed);
}
#else
std::optional<std::uint64_t> Platform::AllocationCount()
{
    return std::nullopt;
}
#endif
