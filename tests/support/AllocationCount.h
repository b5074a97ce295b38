#pragma once

#include <cstddef>

// Counts this program's heap allocations, so a test can show that a busy path allocates nothing once warm.
// Sanitizer builds keep their own allocator, and there the count is not available.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVIK_NO_ALLOCATION_COUNT 1
#endif
#endif

namespace MorvikTest
{
std::size_t AllocationCount();
}
