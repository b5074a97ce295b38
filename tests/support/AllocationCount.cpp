/*
 * Routes global new and delete through malloc and free, keeping a running total of requests that
 * frees never lower.
 */
#include "support/AllocationCount.h"

#include <cstdlib>
#include <new>

#if !defined(MORVIK_NO_ALLOCATION_COUNT)
namespace
{
std::size_t g_allocationCount = 0;
}

void* operator new(std::size_t size)
{
    ++g_allocationCount;
    // malloc(0) may return null, which would throw below, so a zero size asks for one byte.
    if (void* memory = std::malloc(size ? size : 1))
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

std::size_t MorvikTest::AllocationCount()
{
    return g_allocationCount;
}
#else
// Nothing is counted in this branch, so 0 is no proof of zero allocations.
std::size_t MorvikTest::AllocationCount()
{
    return 0;
}
#endif
