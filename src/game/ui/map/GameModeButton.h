#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/campaign/CampaignIds.h"
#include "game/ui/buttons/ButtonBases.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/ViewContent.h"

#include <optional>

namespace OrvaneEngine
{
class CUiButton;
class IEventBus;
class IMenuManager;
struct CSignalTooltip;
} // namespace OrvaneEngine

namespace Morvik
{

class CCampaignPathTarget;
class CUser;
class CUserPlayModes;
class IRemoteConfig;
class ITutorialManager;
struct CGameModeActivatedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct COnMissionTypeChangedSignal;
struct CTutorialStartedSignal;

/// Shows whether its game-mode button is the selected one: a highlight point and pulsing target marks while it is,
/// and a name tag that shrinks away on selection and pops back when another mode is chosen.
class CGameModeSelector final : public Platform::CComponent,
                                public OrvaneEngine::OrvaneFramework::IConstructable,
                                public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Construct() override;
    void Initialize() override;

    void Select();
    void Unselect();
    bool IsSelected() const { return _isSelected; }

private:
    void SelectInternal();
    void UnselectInternal();
    void PlayShowTagAnimation();
    void PlayHideTagAnimation();
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);

    SViewContent _tagContent;
    Platform::CRef<Platform::CObject> _activePoint;
    Platform::COptionalRef<CCampaignPathTarget> _targetAnimator;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _isSelected = false;
    Platform::CTween _tagFadeTween;
    Platform::CTween _tagScaleTween;

    AUTHORED_FIELDS(CGameModeSelector, _tagContent, _activePoint, _targetAnimator)
};

/// One of the map's game-mode buttons under the current mission (campaign, defend or duel): pressing it chooses
/// that kind of mission for the play button, unless its locker refuses.
class CGameModeButton final : public CMonoPanel,
                              public OrvaneEngine::OrvaneFramework::IConstructable,
                              public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUserPlayModes& playModes, OrvaneEngine::IEventBus& eventBus);
    void Construct() override;
    void Initialize() override;

    void OnClick();
    void SetSelected(bool selected);
    bool IsSelected() const { return _isSelected; }
    bool CanShowMissionType() const { return !_isCampaignMission; }
    ServerData::EMissionType MissionType() const { return _missionType; }
    bool IsCampaignMission() const { return _isCampaignMission; }

private:
    void OnMissionTypeChanged(const COnMissionTypeChangedSignal& signal);

    Platform::CRef<OrvaneEngine::CUiButton> _button;
    ServerData::EMissionType _missionType = ServerData::EMissionType::None;
    bool _isCampaignMission = false;
    Platform::COptionalRef<CButtonLocker> _locker;
    Platform::COptionalRef<CGameModeSelector> _selector;
    Platform::CServiceRef<CUserPlayModes> _playModes;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _isSelected = false;

    AUTHORED_FIELDS_EXTEND(CGameModeButton, CMonoPanel, _button, _missionType, _isCampaignMission, _locker, _selector)
};

/// Keeps the duel button shut until the player has won the remote number of missions, and while this version has
/// no duel to play; a press then says why.
class CDuelMarkerLocker final : public CButtonLocker, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IMenuManager* menuManager);
    void Initialize() override;
    bool IsLocked() const override;

private:
    /// The tooltip that says why the duel is shut, with its argument; none when it is open.
    std::optional<OrvaneEngine::CSignalTooltip> LockReason() const;
    void RefreshBadge() const;

    Platform::COptionalRef<Platform::CObject> _lockBadge;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;

    AUTHORED_FIELDS(CDuelMarkerLocker, _lockBadge)
};

/// Shows the defend button only once its tutorial has begun or been done.
class CGrindingMarkerView final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(ITutorialManager* tutorialManager, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;
    void Repaint();

private:
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
};

} // namespace Morvik
