#pragma once

#include "data/features/headshot/HeadshotManiaBotsConfig.h"
#include "data/records/user/FakeEventsData.h"
#include "game/player/SavedEntityData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The headshot event's stages.
enum class EHeadshotManiaEventState : int
{
    NotInitialized = 0,
    Active = 1,
    InQueue = 2,
    PendingResults = 3,
};
ENUM_NAMES(EHeadshotManiaEventState, NotInitialized, Active, InQueue, PendingResults)

/// One row of the saved headshot-event leaderboard.
struct CSavedHeadshotManiaPositionData
{
    int Position = 0;
    int HeadshotCount = 0;
    bool IsPlayer = false;
    int FinalHeadShotCount = 0;
    std::int64_t TimeToReachFinalCountInSeconds = 0;
    int ProfileIconIndex = -1;
    bool IsUserAvatarIcon = false;
    ServerData::EFakeEventBotType BotType = ServerData::EFakeEventBotType::Standard;
    int HeadshotCountCeilingForCompetitiveBot = 0;

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

    bool operator==(const CSavedHeadshotManiaPositionData&) const = default;
};

/// The headshot event as the device saves it: the stage with its times, the leaderboard, the prize pool, the claims.
class CSavedHeadshotManiaData final : public ServerData::IFakeEventSavedData
{
public:
    /// The record of an event that has not begun: every number 0, empty lists.
    static CSavedHeadshotManiaData Empty() { return {}; }

    ServerData::EFakeEvent Id() const override { return ServerData::EFakeEvent::HeadshotMania; }
    int CycleIndex() const override { return CycleIndexValue; }

    EHeadshotManiaEventState EventState = EHeadshotManiaEventState::NotInitialized;
    int CycleIndexValue = 0;
    std::int64_t StartTimeInSeconds = 0;
    std::int64_t EndTimeInSeconds = 0;
    int InitialQueuePosition = 0;
    std::vector<CSavedHeadshotManiaPositionData> Positions;
    std::vector<CSavedEntityData> PrizePoolRewards;
    bool IsEventRewardClaimed = false;
    int LastClaimedPersonalRewardTier = 0;
    int LastReachedPersonalRewardTier = 0;

    Platform::CJson ToJson() const;
    static CSavedHeadshotManiaData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

    bool operator==(const CSavedHeadshotManiaData& other) const { return ToJson() == other.ToJson(); }
};

/// The fake-events member of the saved user data.
class CSavedFakeEventsData final : public ServerData::IFakeEventsData
{
public:
    static constexpr const char* MemberName = "_fakeEventsData";

    CSavedFakeEventsData() = default;
    /// Keeps the last headshot-event record of the list; other kinds are not kept.
    explicit CSavedFakeEventsData(const std::vector<std::shared_ptr<ServerData::IFakeEventSavedData>>& events);
    explicit CSavedFakeEventsData(std::optional<CSavedHeadshotManiaData> headshotMania) : _HeadshotMania(std::move(headshotMania)) {}

    ServerData::CViewArray<ServerData::IFakeEventData> FakeEvents() const override { return _events; }
    const std::optional<CSavedHeadshotManiaData>& HeadshotMania() const { return _HeadshotMania; }

    Platform::CJson ToJson() const;
    static CSavedFakeEventsData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::optional<CSavedHeadshotManiaData> _HeadshotMania;
    /// The view of the record above as a list of fake events (none or one).
    std::vector<CSavedHeadshotManiaData> _events = _HeadshotMania ? std::vector{*_HeadshotMania} : std::vector<CSavedHeadshotManiaData>{};
};

} // namespace Morvik
