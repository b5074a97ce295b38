/*
 * Queues the opening of the rating menu after a mission, driven by two bus signals. A mission end
 * raises a flag; the next game mode load uses it up and runs the checks on mode, debug switch,
 * earlier rating and mission count. Inject must come before Initialize, which reads the user and
 * the bus.
 */
#include "game/ui/rateus/RateUsHandler.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "data/values/EGlobalVariable.h"
#include "game/config/DebugConfig.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

#include <algorithm>

namespace Morvik
{

// With a repeat of 10, these counts ask at 7, 11, 16, then 26, 36 and so on.
CRateUsHandler::CRateUsHandler() : _missionTriggers{7, 11, 16} {}

void CRateUsHandler::Inject(ILazyStartupQueue& lazyStartupQueue, OrvaneEngine::IEventBus& eventBus, CUser& user, CDebugConfig* debugConfig)
{
    _lazyStartupQueue = &lazyStartupQueue;
    _eventBus = &eventBus;
    _user = &user;
    _debugConfig = debugConfig;
}

void CRateUsHandler::Initialize()
{
    _campaign = &_user->PlayModes().GetCampaign();
    _eventBus->Subscribe(this, &CRateUsHandler::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CRateUsHandler::OnMissionEnd);
}

void CRateUsHandler::OnMissionEnd(const CMissionEndSignal&)
{
    // Won or lost: the count decides.
    _isWaitingForExecute = true;
}

void CRateUsHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (!_isWaitingForExecute)
    {
        return;
    }
    // Cleared before the checks, so a load that fails one of them still uses up this mission's
    // chance.
    _isWaitingForExecute = false;
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()) || !CDebugConfig::PopUpsShown(_debugConfig.Get()))
    {
        return;
    }
    const CGlobalVariable* granted = nullptr;
    // A variable that was never stored counts as not rated, and granted is not read then.
    if (_user->GlobalVariables().TryGetValue(ServerData::EGlobalVariable::RateUsGranted, granted) && granted->BoolValue())
    {
        return;
    }
    if (!IsTrigger(CompletedMissions()))
    {
        return;
    }
    _lazyStartupQueue->AddAction(std::make_unique<CCommonStartupAction>(
        [eventBus = _eventBus] { eventBus->Send(COpenMenuSignal(EMenuId::RateUsMenu)); }, PopUpPriority));
}

int CRateUsHandler::CompletedMissions() const
{
    return _campaign->GetCompletedMissions(ServerData::EMissionType::Normal) +
           _campaign->GetCompletedMissions(ServerData::EMissionType::Bosses);
}

bool CRateUsHandler::IsTrigger(int completedMissions) const
{
    if (std::ranges::find(_missionTriggers, completedMissions) != _missionTriggers.end())
    {
        return true;
    }
    const int last = std::ranges::max(_missionTriggers);
    // The first test is needed: 6 - 16 is -10, whose remainder is also 0, so 6 would otherwise
    // ask.
    return completedMissions > last && (completedMissions - last) % MissionRepeatTrigger == 0;
}

REGISTER_COMPONENT(CRateUsHandler);

} // namespace Morvik
