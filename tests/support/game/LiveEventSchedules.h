#pragma once

// Live events as the server hands them out, for the screens that show them.

#include "engine/time/UnixTime.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/EValueEntity.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/events/UserLiveEvents.h"
#include "support/game/PlayerWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace MorvikTest
{

/// Switches live events on, connects, and makes a blacklist instance that started a day ago the active event: a
/// reward for each of the points, 300 cash first, then hard currency 20, 30 ... and last the event's rifle (or 50 gold to a player
/// who holds it). The server sends the account's record of the instance, or, for a player new to it, none. Gives the
/// instance's id.
inline std::string StartBlacklistEvent(CPlayerWorld& player, Morvik::CUser& user, const std::vector<int>& points, bool withRecord = true)
{
    using namespace ServerData;
    player.Remote.Overrides[Morvik::ERemoteConfigKey::LiveEventsEnabled] = "true";
    player.Bus.Send(Morvik::CRemoteConfigFetchedSignal());
    const std::int64_t now = OrvaneEngine::CUnixTime::TimestampInMs();
    player.Connect(now);
    std::vector<CLiveEventProgressRewardDto> rewards;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        std::shared_ptr<IRewardGeneratorDto> generator;
        if (i + 1 == points.size())
        {
            generator = std::make_shared<COwnedFallbackRewardGeneratorDto>(
                std::make_shared<CTagValueEntityDto>(EValueEntity::SRK_Nightfall),
                std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 50));
        }
        else if (i == 0)
        {
            generator =
                std::make_shared<CConstantRewardGeneratorDto>(std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 300));
        }
        else
        {
            generator = std::make_shared<CConstantRewardGeneratorDto>(
                std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 10 * static_cast<int>(i + 1)));
        }
        rewards.emplace_back(points[i], std::move(generator));
    }
    const CLiveEventDto event(ELiveEvent::BlacklistEvent, 0, 0, now - 2 * Day, now - Day, now + 6 * Day, now + 9 * Day, std::move(rewards));
    const std::string id = CLiveEventExtensions::GetInstanceId(event);
    std::vector<CLiveEventDataDto> records;
    if (withRecord)
    {
        records.emplace_back(id, std::vector<bool>{});
    }
    const CLiveEventsDto schedule(std::vector<CLiveEventDto>{event}, std::move(records), std::vector<CLiveEventDataDto>{}, id);
    user.LiveEvents().Sync(&schedule);
    return id;
}

} // namespace MorvikTest
