/*
 * Prepares what toast scenes need before a test can draw or trigger a card. One helper scans the
 * atlas listing line by line and registers a sprite for each entry it recognises, then adds the
 * icons and the button. The other drives a player through remote config, connection and a live
 * event sync, in that order.
 */
#pragma once

#include "engine/time/UnixTime.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "support/ContentFolder.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"
#include "support/game/PlayerWorld.h"

#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace ContractToastTests
{

/// The toasts' pictures as their atlas lists them, sliced where it slices them, with the icons and button they show.
inline void AddToastSprites(Platform::CSpriteAtlas& sprites)
{
    const auto content = [](const std::string& path) { return TestSupport::ContentFolder() + "/" + path; };
    // An entry must sit on one line with a comma after its name. The border counts only as four
    // whole numbers right before the closing brace; otherwise the entry still matches, with groups
    // 3 to 6 unset.
    const std::regex entry(R"(file: ([^,]+), name: ([^,]+),[^}]*?(?:border: \[(\d+), (\d+), (\d+), (\d+)\])?\})");
    std::ifstream atlas(content("atlases/contract_toasts.yaml"));
    // If the listing cannot be opened, the loop ends at once without an error and no atlas sprite
    // is added.
    for (std::string line; std::getline(atlas, line);)
    {
        std::smatch match;
        if (std::regex_search(line, match, entry))
        {
            Platform::vec4 border(0);
            if (match[3].matched)
            {
                border = Platform::vec4(std::stof(match[3]), std::stof(match[4]), std::stof(match[5]), std::stof(match[6]));
            }
            TestSupport::AddSpriteFile(sprites, match[2].str(), content(match[1].str()), border);
        }
    }
    for (const char* icon : {"soft_cash", "hard_gold"})
    {
        TestSupport::AddSpriteFile(sprites, std::string("icons/") + icon, content(std::string("icons/") + icon + ".svg"));
    }
    TestSupport::AddSpriteFile(sprites, "ui/button_green", content("ui/button_green.svg"), Platform::vec4(32));
}

/// Switches live events on, connects, and makes an instance of that event, started a day ago, the active one.
inline void RunLiveEvent(MorvikTest::CPlayerWorld& player, Morvik::CUser& user, ServerData::ELiveEvent kind)
{
    using namespace ServerData;
    // The override goes in before the signal, so whoever reads the config on hearing it finds live
    // events on.
    player.Remote.Overrides[Morvik::ERemoteConfigKey::LiveEventsEnabled] = "true";
    player.Bus.Send(Morvik::CRemoteConfigFetchedSignal());
    // One clock reading serves both the connection and the event's dates, so they cannot drift
    // apart.
    const std::int64_t now = OrvaneEngine::CUnixTime::TimestampInMs();
    player.Connect(now);
    constexpr std::int64_t day = MorvikTest::Day;
    std::vector<CLiveEventProgressRewardDto> rewards;
    rewards.emplace_back(
        10, std::make_shared<CConstantRewardGeneratorDto>(std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 300)));
    const CLiveEventDto event(kind, 0, 0, now - 2 * day, now - day, now + 6 * day, now + 9 * day, std::move(rewards));
    const std::string id = CLiveEventExtensions::GetInstanceId(event);
    // The same id keys the event's data entry and names the active instance, so the two must
    // match.
    const CLiveEventsDto schedule(std::vector<CLiveEventDto>{event}, std::vector<CLiveEventDataDto>{CLiveEventDataDto(id, {})},
                                  std::vector<CLiveEventDataDto>{}, id);
    user.LiveEvents().Sync(&schedule);
}

} // namespace ContractToastTests
