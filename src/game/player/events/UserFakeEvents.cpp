/*
 * Creates the headshot event on first need and hands it out by id, as a list or directly. Every
 * path in this file that reads the events goes through EnsureConstructed first, so it does not
 * matter whether Construct has already run. Setup feeds each saved record to the event with the
 * same id.
 */
#include "game/player/events/UserFakeEvents.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "data/records/user/FakeEventsData.h"

namespace Morvik
{

using namespace ServerData;

void CUserFakeEvents::Construct()
{
    EnsureConstructed();
}

void CUserFakeEvents::EnsureConstructed() const
{
    if (_headshotMania)
    {
        return;
    }
    // The empty owner makes this a pointer that never deletes the event, so the resolved object
    // must outlive this class and any copies handed out.
    _headshotMania = std::shared_ptr<CHeadshotManiaFakeEvent>(std::shared_ptr<void>(), &_container.Resolve<CHeadshotManiaFakeEvent>());
    _allEvents = {_headshotMania};
}

IFakeEvent* CUserFakeEvents::GetFakeEvent(EFakeEvent id) const
{
    EnsureConstructed();
    for (const auto& event : _allEvents)
    {
        if (event->Id() == id)
        {
            return event.get();
        }
    }
    return nullptr;
}

void CUserFakeEvents::Setup(const IFakeEventsData* data)
{
    if (!data)
    {
        return;
    }
    for (const IFakeEventData& entry : data->FakeEvents())
    {
        IFakeEvent* event = GetFakeEvent(entry.Id());
        if (!event)
        {
            Platform::LogError("Fake event {} doesn't exist in the user data.", Platform::EnumName(entry.Id()));
            continue;
        }
        event->Setup(entry);
    }
}

std::optional<int> CUserFakeEvents::HeadshotEventLeaderboardPosition() const
{
    EnsureConstructed();
    if (_headshotMania->GetEventState() == EHeadshotManiaEventState::NotInitialized)
    {
        return std::nullopt;
    }
    const auto& player = _headshotMania->Leaderboard().PlayerPosition();
    return player ? std::optional<int>(player->Position()) : std::nullopt;
}

} // namespace Morvik
