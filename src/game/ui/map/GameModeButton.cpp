/*
 * Runs the map's game-mode buttons, which agree on one choice through a signal rather than by
 * knowing each other. A press sends COnMissionTypeChangedSignal, and each button, the pressed one
 * included, works out from that signal whether it is now selected and passes a change on to its
 * selector for the visuals. A locker can stop the press beforehand; the duel's locker derives its
 * answer from the menus, the missions done and the remote config. The defend button's view
 * separately hides or shows itself by tutorial state. Injection comes before Initialize, where the
 * subscriptions are made.
 */
#include "game/ui/map/GameModeButton.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/MenuManager.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ETutorialType.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/progress/UserProgress.h"
#include "game/ui/campaign/CampaignPathTarget.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"

#include <string>

namespace Morvik
{

using namespace Platform;
using ServerData::EMissionType;

REGISTER_COMPONENT(CGameModeSelector);
REGISTER_COMPONENT(CGameModeButton);
REGISTER_COMPONENT(CDuelMarkerLocker);
REGISTER_COMPONENT(CGrindingMarkerView);

void CGameModeSelector::Construct()
{
    // Puts the marks in their unselected state directly; Unselect would return early here, as the
    // flag is still false.
    UnselectInternal();
}

void CGameModeSelector::Initialize()
{
    _eventBus->Subscribe(this, &CGameModeSelector::OnTabSwitched);
}

void CGameModeSelector::Select()
{
    // A repeated call must not replay the tag's animation, which would snap the hidden tag back to
    // full size first.
    if (_isSelected)
    {
        return;
    }
    _isSelected = true;
    SelectInternal();
    PlayHideTagAnimation();
}

void CGameModeSelector::Unselect()
{
    if (!_isSelected)
    {
        return;
    }
    _isSelected = false;
    UnselectInternal();
    PlayShowTagAnimation();
}

void CGameModeSelector::SelectInternal()
{
    if (auto* target = _targetAnimator.Get())
    {
        target->Play();
    }
    _activePoint->SetActive(true);
}

void CGameModeSelector::UnselectInternal()
{
    _activePoint->SetActive(false);
    if (auto* target = _targetAnimator.Get())
    {
        target->Stop();
    }
}

void CGameModeSelector::PlayHideTagAnimation()
{
    // A quick change of mode can arrive while the opposite animation runs; both tweens are stopped
    // so that two do not drive the same alpha and scale.
    _tagFadeTween.Kill();
    _tagScaleTween.Kill();
    CCanvasGroup* group = &_tagContent.CanvasGroup();
    CTransform& transform = _tagContent.RectTransform().Object().Transform();
    // The start values are set at once because the fade waits for its delay. The fade ends at 0.1
    // + 0.2 = 0.3 s, just before the scale reaches zero at 0.32 s.
    group->SetAlpha(1);
    transform.SetLocalScale(vec3(1));
    _tagFadeTween = TweenFade(*group, 1, 0, 0.2f).SetDelay(0.1f).SetEase(EEase::InQuad).SetUnscaled();
    _tagScaleTween = TweenScale(transform, 0.0f, 0.32f).SetEase(EEase::InBack).SetUnscaled();
}

void CGameModeSelector::PlayShowTagAnimation()
{
    _tagFadeTween.Kill();
    _tagScaleTween.Kill();
    CCanvasGroup* group = &_tagContent.CanvasGroup();
    CTransform& transform = _tagContent.RectTransform().Object().Transform();
    // The tag starts invisible and at zero size; the delayed fade ends at 0.12 + 0.2 = 0.32 s,
    // together with the scale.
    group->SetAlpha(0);
    transform.SetLocalScale(vec3(0));
    _tagFadeTween = TweenFade(*group, 0, 1, 0.2f).SetDelay(0.12f).SetEase(EEase::OutQuad).SetUnscaled();
    _tagScaleTween = TweenScale(transform, 1.0f, 0.32f).SetEase(EEase::OutBack).SetUnscaled();
}

void CGameModeSelector::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // Leaving the map only stops the marks; coming back starts them again for the mode still chosen.
    if (signal.ClosedTab == EMainMenuHudTabId::Map)
    {
        UnselectInternal();
    }
    else if (signal.OpenedTab == EMainMenuHudTabId::Map && _isSelected)
    {
        SelectInternal();
    }
}

void CGameModeButton::Inject(CUserPlayModes& playModes, OrvaneEngine::IEventBus& eventBus)
{
    _playModes = &playModes;
    _eventBus = &eventBus;
}

void CGameModeButton::Construct()
{
    // A campaign button stands for whatever type the next campaign mission has, so an authored
    // type is dropped.
    if (_isCampaignMission)
    {
        _missionType = EMissionType::None;
    }
}

void CGameModeButton::Initialize()
{
    _eventBus->Subscribe(this, &CGameModeButton::OnMissionTypeChanged);
    _button->SetAction([this] { OnClick(); });
    if (auto* selector = _selector.Get())
    {
        selector->Unselect();
    }
}

void CGameModeButton::OnClick()
{
    // The locker is asked before the selection is looked at, and asking can have an effect: the
    // duel's IsLocked also sends the tooltip that explains the refusal. The button's own selection
    // is not set here; it changes when the signal comes back to OnMissionTypeChanged.
    if (auto* locker = _locker.Get(); (locker && locker->IsLocked()) || _isSelected)
    {
        return;
    }
    if (!_isCampaignMission)
    {
        _eventBus->Send(COnMissionTypeChangedSignal(_missionType, false));
        return;
    }
    const auto mission = _playModes->GetCampaign().GetNextCampaignMission();
    // With no next campaign mission the choice is still announced, as a normal one.
    const EMissionType type = mission ? mission->Type() : EMissionType::Normal;
    _eventBus->Send(COnMissionTypeChangedSignal(type, true));
}

void CGameModeButton::OnMissionTypeChanged(const COnMissionTypeChangedSignal& signal)
{
    // The campaign flag outweighs the type. A campaign signal selects the campaign button whatever
    // its mission type, and leaves a button of that same type unselected; a signal without the
    // flag selects by equal type alone.
    SetSelected(_isCampaignMission ? signal.IsCampaignMission : signal.MissionType == _missionType && !signal.IsCampaignMission);
}

void CGameModeButton::SetSelected(bool selected)
{
    if (_isSelected == selected)
    {
        return;
    }
    _isSelected = selected;
    if (auto* selector = _selector.Get())
    {
        selected ? selector->Select() : selector->Unselect();
    }
}

void CDuelMarkerLocker::Inject(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IMenuManager* menuManager)
{
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
    _menuManager = menuManager;
}

void CDuelMarkerLocker::Initialize()
{
    // The lock depends on values that send no signal of their own here, so the badge is worked out
    // again at each tab switch and mode activation.
    _eventBus->Subscribe<CMainMenuHudTabSwitchedSignal>(*this, [this](const CMainMenuHudTabSwitchedSignal&) { RefreshBadge(); });
    _eventBus->Subscribe<CGameModeActivatedSignal>(*this, [this](const CGameModeActivatedSignal&) { RefreshBadge(); });
    RefreshBadge();
}

// Meant for a press: a locked answer also sends its tooltip. Code that just needs the state should
// use LockReason, as RefreshBadge does, or the tooltip would pop up unasked.
bool CDuelMarkerLocker::IsLocked() const
{
    auto reason = LockReason();
    if (reason)
    {
        _eventBus->Send(*reason);
    }
    return reason.has_value();
}

std::optional<OrvaneEngine::CSignalTooltip> CDuelMarkerLocker::LockReason() const
{
    // A duel starts from its matchmaking screen; without one there is no duel to play yet.
    const auto* menus = dynamic_cast<const OrvaneEngine::CMenuManager*>(_menuManager.Get());
    // If there is no menu manager, or it is of another class, this check is passed over and the
    // mission count alone decides.
    if (menus && !menus->HasMenuReference(static_cast<std::int32_t>(EMenuId::DuelMatchmakingSearchOpponentMenu)))
    {
        return OrvaneEngine::CSignalTooltip("Tooltip.ModeComingSoon");
    }
    const auto completed = _eventBus->ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(true));
    // No response counts as no missions done. The level itself is enough to open the duel: with a
    // level of 5, a count of 4 is refused with "5" as the tooltip's argument, and a count of 5 is
    // let through.
    const int count = completed ? completed->CompletedNormalMissions : 0;
    const int level = _remoteConfig->GetValue(ERemoteConfigKey::DuelUnlockLevel).IntValue;
    if (count < level)
    {
        return OrvaneEngine::CSignalTooltip("Tooltip.CompleteMission", std::vector<std::string>{std::to_string(level)});
    }
    return std::nullopt;
}

void CDuelMarkerLocker::RefreshBadge() const
{
    if (auto* badge = _lockBadge.Get())
    {
        badge->SetActive(LockReason().has_value());
    }
}

void CGrindingMarkerView::Inject(ITutorialManager* tutorialManager, OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _tutorialManager = tutorialManager;
    _eventBus = &eventBus;
    _user = &user;
}

void CGrindingMarkerView::Initialize()
{
    _eventBus->Subscribe<CMainMenuHudTabSwitchedSignal>(*this, [this](const CMainMenuHudTabSwitchedSignal&) { Repaint(); });
    _eventBus->Subscribe<CGameModeActivatedSignal>(*this, [this](const CGameModeActivatedSignal&) { Repaint(); });
    // The tutorial's start must repaint too, since the button has to appear while the defend
    // tutorial is running, before it is recorded as complete.
    _eventBus->Subscribe<CTutorialStartedSignal>(*this, [this](const CTutorialStartedSignal&) { Repaint(); });
    Repaint();
}

void CGrindingMarkerView::Repaint()
{
    // Without a tutorial manager, or between tutorials, there is no current process and the
    // recorded completion alone decides.
    const auto* current = _tutorialManager ? _tutorialManager->CurrentProcess() : nullptr;
    const bool shown = _user->Progress().Tutorial().IsComplete(ServerData::ETutorialType::DefendMission) ||
                       (current && current->Type() == ServerData::ETutorialType::DefendMission);
    SetVisible(shown);
    SetInteractable(shown);
}

} // namespace Morvik
