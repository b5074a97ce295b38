#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"

#include <memory>
#include <vector>

namespace Platform
{
class CContainer;
}

namespace ServerData
{
class IFakeEventsData;
}

namespace Morvik
{

/// The player's locally run events; there is one, the headshot event.
class CUserFakeEvents final : public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    explicit CUserFakeEvents(Platform::CContainer& container) : _container(container) {}

    /// Makes one event of each kind through the container.
    void Construct() override;

    const std::vector<std::shared_ptr<IFakeEvent>>& AllEvents() const
    {
        EnsureConstructed();
        return _allEvents;
    }
    CHeadshotManiaFakeEvent& HeadshotMania() const
    {
        EnsureConstructed();
        return *_headshotMania;
    }
    IFakeEvent* GetFakeEvent(ServerData::EFakeEvent id) const;
    template <class T>
    T* GetFakeEvent(ServerData::EFakeEvent id) const
    {
        return dynamic_cast<T*>(GetFakeEvent(id));
    }

    /// Sets each saved event up from its record; a record of an event the game does not have is logged and skipped.
    void Setup(const ServerData::IFakeEventsData* data);
    /// The player's place on the headshot event's leaderboard, from 1; empty while the event has none.
    std::optional<int> HeadshotEventLeaderboardPosition() const;

private:
    /// Readers that come before the framework's construct step (the save, tests) get the events all the same.
    void EnsureConstructed() const;

    Platform::CContainer& _container;
    mutable std::vector<std::shared_ptr<IFakeEvent>> _allEvents;
    mutable std::shared_ptr<CHeadshotManiaFakeEvent> _headshotMania;
};

} // namespace Morvik
