/*
 * Decides at the end of a mission whether a survey is due and shows it later, when the main menu
 * becomes active. OnMissionEnd lets TryTriggerFor store the survey's variable and link, then
 * raises a waiting flag. OnGameModeActivated lowers the flag and queues an action that sends the
 * stored pair out as a signal. There is one slot for the pair, so a survey that falls due replaces
 * one not yet opened.
 */
#include "game/ui/popups/SurveyPopUpHandler.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/DebugConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

namespace Morvik
{

using ServerData::EGlobalVariable;

void CSurveyPopUpHandler::Inject(CUserGlobalVariables& globalVariables, ILazyStartupQueue& lazyStartupQueue, IRemoteConfig& remoteConfig,
                                 OrvaneEngine::IEventBus& eventBus, CDebugConfig* debugConfig)
{
    _globalVariables = &globalVariables;
    _lazyStartupQueue = &lazyStartupQueue;
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
    _debugConfig = debugConfig;
}

void CSurveyPopUpHandler::Initialize()
{
    _eventBus->Subscribe(this, &CSurveyPopUpHandler::OnMissionEnd);
    _eventBus->Subscribe(this, &CSurveyPopUpHandler::OnGameModeActivated);
}

void CSurveyPopUpHandler::OnMissionEnd(const CMissionEndSignal& signal)
{
    if (!CDebugConfig::PopUpsShown(_debugConfig.Get()) || signal.ResultType != EMissionResultType::Success)
    {
        return;
    }
    // Both are asked, so that when both are due the second survey is the one kept.
    const bool first =
        TryTriggerFor(EGlobalVariable::SurveyCompleted1, ERemoteConfigKey::GameSurveyLink1, ERemoteConfigKey::GameSurveyMissionTrigger1);
    const bool second =
        TryTriggerFor(EGlobalVariable::SurveyCompleted2, ERemoteConfigKey::GameSurveyLink2, ERemoteConfigKey::GameSurveyMissionTrigger2);
    // The flag is not lowered when neither is due, so a survey still waiting from an earlier
    // mission survives this one.
    if (first || second)
    {
        _isWaitingForExecute = true;
    }
}

bool CSurveyPopUpHandler::TryTriggerFor(EGlobalVariable saveVariable, ERemoteConfigKey linkKey, ERemoteConfigKey missionKey)
{
    const CGlobalVariable* done = nullptr;
    // A variable that cannot be found counts as not done.
    if (_globalVariables->TryGetValue(saveVariable, done) && done->BoolValue())
    {
        return false;
    }
    std::string link = _remoteConfig->GetValue(linkKey).StringValue;
    const int trigger = _remoteConfig->GetValue(missionKey).IntValue;
    // An empty link or a trigger of 0 switches this survey off.
    if (link.empty() || trigger == 0)
    {
        return false;
    }
    const auto completed = _eventBus->ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(true));
    // The count must equal the trigger: with a trigger of 10 the survey is due at 10, but not at 9
    // or 11. Getting no response also means not due.
    if (!completed || completed->CompletedNormalMissions != trigger)
    {
        return false;
    }
    // Stored after the last check, so a survey that is refused leaves the pair as it was.
    _saveVariable = saveVariable;
    _urlToOpen = std::move(link);
    return true;
}

void CSurveyPopUpHandler::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (!_isWaitingForExecute || !GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        return;
    }
    // Lowered before queueing, so that the next return to the main menu does not queue the same
    // survey again.
    _isWaitingForExecute = false;
    _lazyStartupQueue->AddAction(std::make_unique<CCommonStartupAction>([this] { OpenSurvey(); }, PopUpPriority));
}

void CSurveyPopUpHandler::OpenSurvey()
{
    _eventBus->Send(COpenSurveyMenuSignal(_saveVariable, _urlToOpen));
    // Cleared after sending, because the signal is built from both fields.
    _saveVariable = EGlobalVariable::None;
    _urlToOpen.clear();
}

REGISTER_COMPONENT(CSurveyPopUpHandler);

} // namespace Morvik
