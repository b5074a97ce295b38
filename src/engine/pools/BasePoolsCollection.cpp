/*
 * Reports an id without a template as std::out_of_range, with the id in the message.
 */
#include "engine/pools/BasePoolsCollection.h"

#include "platform/core/text/Format.h"

namespace OrvaneEngine::Detail
{

void ThrowNoPoolEntry(long long id)
{
    throw std::out_of_range(Platform::Format("no pool entry matches the id {0}", id));
}

} // namespace OrvaneEngine::Detail
