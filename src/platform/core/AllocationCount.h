#pragma once

#include <cstdint>
#include <optional>

// The heap allocations a program has made, for the driver's `perf` and for the tests that show a busy path allocates
// nothing once warm. The counter replaces operator new, so only those programs link it; the game never does.
// AddressSanitizer and ThreadSanitizer bring an operator new of their own, which they need to follow the heap, so
// under them nothing can be counted.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define MORVIK_NO_ALLOCATION_COUNT 1
#endif
#endif

namespace Platform
{
/// Allocations this process has made so far; nothing where they cannot be counted, so that no figure reads as none.
std::optional<std::uint64_t> AllocationCount();
} // namespace Platform
