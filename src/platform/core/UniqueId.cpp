#include "platform/core/UniqueId.h"

#include <atomic>

namespace Platform
{

SUniqueId SUniqueId::New()
{
    // A counter rather than random bits: ids never repeat, and a replayed run hands out the same ones.
    static std::atomic<std::uint64_t> next{1};
    return SUniqueId{next.fetch_add(1, std::memory_order_relaxed)};
}

} // namespace Platform
