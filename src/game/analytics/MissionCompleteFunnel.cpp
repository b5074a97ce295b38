#include "game/analytics/MissionCompleteFunnel.h"

#include "platform/json/Json.h"
#include "engine/events/EventBus.h"
#include "engine/reset/ResetGameSignal.h"
#include "engine/services/Analytics.h"
#include "data/campaign/MissionConfig.h"
#include "services/attribution/Singular.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"

#include <algorithm>
#include <string>

namespace Morvik
{

void CMissionCompleteFunnel::Initialize()
{
    _eventBus.Subscribe(this, &CMissionCompleteFunnel::OnMissionEnd);
    _eventBus.Subscribe(this, &CMissionCompleteFunnel::OnUserSet);
    _eventBus.Subscribe(this, &CMissionCompleteFunnel::OnResetGame);
}

void CMissionCompleteFunnel::OnResetGame(const OrvaneEngine::CResetGameSignal&)
{
    // The player goes with the base scene, and the next boot announces another: until then there is none to read.
    // Whether one was taken counts, not whether it still lives: the scene may already have gone.
    if (_user.IsSet())
    {
        _user.Reset();
        _eventBus.Subscribe(this, &CMissionCompleteFunnel::OnUserSet);
    }
}

void CMissionCompleteFunnel::OnUserSet(const CUserSetSignal& signal)
{
    // The first player announced in a boot is kept, as the project's other services keep the base scene's one.
    _user = signal.User;
    _eventBus.Unsubscribe(this, &CMissionCompleteFunnel::OnUserSet);
}

void CMissionCompleteFunnel::OnMissionEnd(const CMissionEndSignal& signal)
{
    if (signal.ResultType != EMissionResultType::Success || !_user)
    {
        return;
    }
    const auto current = _eventBus.ProcessTask<CGetCurrentGameModeDataRequest, CGetCurrentGameModeDataResponse>();
    const auto* gamePlay = current ? dynamic_cast<const CGamePlayMode*>(current->CurrentGameMode.get()) : nullptr;
    if (gamePlay == nullptr)
    {
        return;
    }
    const auto type = gamePlay->MissionConfig().Type();
    if (type == ServerData::EMissionType::Grinding || type == ServerData::EMissionType::Duel)
    {
        return;
    }
    const auto mission = _user->PlayModes().GetCampaign().GetNextCampaignMission();
    if (!mission)
    {
        return;
    }
    const int level = mission->GlobalIndex() + 1;
    if (std::ranges::find(MilestoneLevels, level) == MilestoneLevels.end())
    {
        return;
    }
    const std::string eventName = "f_playerLevel" + std::to_string(level);
    _analytics.SendData(eventName, {});
    _singular.SendEvent(eventName, Platform::CJson());
}

} // namespace Morvik
