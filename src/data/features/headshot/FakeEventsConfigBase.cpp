/*
 * Looks up configs already made and builds new ones for the header's templates.
 */
#include "data/features/headshot/FakeEventsConfigBase.h"

#include "platform/core/text/Format.h"

namespace ServerData
{

IFakeEventConfig* CFakeEventsConfigBase::FindCreated(EFakeEvent id) const
{
    for (const auto& config : _db)
    {
        // Matches on the config's own Id(), so a class must return the id it is registered under,
        // or GetOrCreateEvent would add another config on every call.
        if (config->Id() == id)
        {
            return config.get();
        }
    }
    return nullptr;
}

std::unique_ptr<IFakeEventConfig> CFakeEventsConfigBase::CreateRegistered(EFakeEvent id) const
{
    const auto* factory = _eventTypes.Find(id);
    if (!factory)
    {
        throw std::out_of_range(
            Platform::Format("Fake event {0} is not registered. Please register it before creating an instance.", Platform::EnumName(id)));
    }
    // Each call makes a new object owned by the caller.
    return (*factory)();
}

} // namespace ServerData
