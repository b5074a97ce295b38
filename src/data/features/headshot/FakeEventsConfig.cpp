/*
 * Registers the headshot config class; an instance is made only on request.
 */
#include "data/features/headshot/FakeEventsConfig.h"

#include "data/features/headshot/HeadshotManiaConfig.h"

namespace ServerData
{

CFakeEventsConfig::CFakeEventsConfig()
{
    RegisterEvent<CHeadshotManiaConfig>(EFakeEvent::HeadshotMania);
}

} // namespace ServerData
