#include "game/ui/missionresult/MissionResultMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "engine/menus/MenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "data/campaign/CampaignIds.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/ui/missionresult/MissionResultsSource.h"
#include "game/ui/topbar/PlayerTopBar.h"

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

void CMissionResultMenu::Inject(CEventSystem& eventSystem, IMenuManager& menuManager, IEventBus& eventBus, IAudioManager& audioManager,
                                ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                CMissionResultsSource& resultsDispatcher, IRemoteConfig& remoteConfig, CUser* user,
                                IGameModeManager& gameModeManager)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _menuManager = &menuManager;
    _resultsDispatcher = &resultsDispatcher;
    _remoteConfig = &remoteConfig;
    _user = user;
    _gameModeManager = &gameModeManager;
}

void CMissionResultMenu::Initialize()
{
    // Nothing behind the result may be tapped to leave it: only its own buttons lead on.
    SetCloseMenuOnBackgroundClick(false);
    CMorvikMenu::Initialize();
    for (auto* state : Object().GetComponentsInChildren<CBaseMissionResultMenuState>(true))
    {
        _statesMap[state->Type()] = state;
    }
    for (auto& [key, state] : _statesMap)
    {
        state->Initialize(*_resultsDispatcher, *this);
    }
    EventBus->Subscribe(this, &CMissionResultMenu::OnOtherMenuCloseEnd);
}

CBaseMissionResultMenuState* CMissionResultMenu::FindState(EMissionResultMenuState key) const
{
    auto* const* found = _statesMap.Find(key);
    return found ? *found : nullptr;
}

bool CMissionResultMenu::IsSideJobMission() const
{
    return GameModeQueries::IsCurrentMissionType(_gameModeManager.Get(), ServerData::EMissionType::Target) ||
           GameModeQueries::IsCurrentMissionType(_gameModeManager.Get(), ServerData::EMissionType::Survive);
}

EMissionResultMenuState CMissionResultMenu::ResolveStateKey(EMissionResultType resultType) const
{
    if (resultType != EMissionResultType::Success)
    {
        return EMissionResultMenuState::Failed;
    }
    // A side job's career experience is shown by the first success state alone: the reveal of the other variant
    // reads campaign results only, and would leave the screen empty with no way on.
    if (IsSideJobMission())
    {
        return EMissionResultMenuState::SuccessVariant0;
    }
    const int variant = _remoteConfig->GetValue(ERemoteConfigKey::MissionResultMenuVariant).IntValue;
    return variant == 0 ? EMissionResultMenuState::SuccessVariant0 : EMissionResultMenuState::SuccessVariant1;
}

void CMissionResultMenu::SetMissionResult(EMissionResultType resultType, EMissionFailedType failedType)
{
    EMissionResultMenuState key = ResolveStateKey(resultType);
    CBaseMissionResultMenuState* state = FindState(key);
    if (!state && key == EMissionResultMenuState::SuccessVariant1 && FindState(EMissionResultMenuState::SuccessVariant0))
    {
        // A screen without the reveal variant still shows the won mission, its rewards and its way on.
        LogWarning("Mission state: {} not found in states map; showing {}", EnumName(key),
                   EnumName(EMissionResultMenuState::SuccessVariant0));
        key = EMissionResultMenuState::SuccessVariant0;
        state = FindState(key);
    }
    if (!state)
    {
        LogError("Mission state: {} not found in states map", EnumName(key));
        return;
    }
    _failedType = failedType;
    _isSuccessResult = resultType == EMissionResultType::Success;
    _processState = state;
}

void CMissionResultMenu::OnMenuOpenStart()
{
    CMorvikMenu::OnMenuOpenStart();
    if (_processState)
    {
        _processState->OnMenuOpenStart();
    }
}

void CMissionResultMenu::OnMenuOpenEnd()
{
    CMorvikMenu::OnMenuOpenEnd();
    try
    {
        EventBus->Send(CSetFreezeStateSignal(true));
    }
    catch (const std::exception& error)
    {
        // A freeze that fails leaves the mission moving behind the screen, which still has to show its way on.
        LogError("freezing the mission behind its result: {}", error.what());
    }
    if (_isSuccessResult && _user && _user->ChestRoom().HasAllRequiredKeys() && HasChestRoomMenu())
    {
        OpenChestRoom().OwnedBy(*this).Forget();
    }
    else
    {
        ShowState();
    }
}

CTask<> CMissionResultMenu::OpenChestRoom()
{
    _isWaitingForChestRoomClose = true;
    co_await NextFrame();
    EventBus->Send(COpenMenuSignal(EMenuId::ChestRoomMenu, false));
}

bool CMissionResultMenu::HasChestRoomMenu() const
{
    // Without the room's screen a full set of keys would leave the result waiting for a close that never comes.
    const auto* manager = dynamic_cast<const OrvaneEngine::CMenuManager*>(_menuManager.Get());
    return manager && manager->HasMenuReference(static_cast<std::int32_t>(EMenuId::ChestRoomMenu));
}

void CMissionResultMenu::OnOtherMenuCloseEnd(const CMenuCloseEndSignal& signal)
{
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ChestRoomMenu) && _isWaitingForChestRoomClose)
    {
        _isWaitingForChestRoomClose = false;
        ShowState();
    }
}

void CMissionResultMenu::ShowState()
{
    if (_processState)
    {
        _processState->Show();
    }
    if (PlayerTopBar())
    {
        // The bar follows the state's own screen in: ahead of it, it would stand alone over the mission's last frame.
        const float screenDelay = _processState ? _processState->ScreenDelay() : 0.0f;
        PlayerTopBar()->SetVisibleAnimated(true, screenDelay + CPlayerTopBar::OverScreenDelay, CPlayerTopBar::FadeDuration);
    }
}

void CMissionResultMenu::OnMenuCloseEnd()
{
    _isWaitingForChestRoomClose = false;
    EventBus->Send(CSetFreezeStateSignal(false));
    EventBus->Send(CMissionLeaveSignal());
    if (_processState)
    {
        _processState->Hide();
    }
    if (PlayerTopBar())
    {
        PlayerTopBar()->SetVisibleAnimated(false, CPlayerTopBar::OverScreenDelay, CPlayerTopBar::FadeDuration);
    }
    CMorvikMenu::OnMenuCloseEnd();
}

REGISTER_COMPONENT(CMissionResultMenu);

} // namespace Morvik
