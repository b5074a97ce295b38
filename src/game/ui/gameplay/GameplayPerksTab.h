#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/IBonusValue.h"

#include <optional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CCanvasGroup;
class CContentSizeFitter;
class CHorizontalLayoutGroup;
class CObject;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class IGameModeManager;
class IUnlockConditionManager;
struct CLoadingScreenHiddenSignal;
struct CMissionLeftSignal;
struct CMissionRetrySignal;

/// The icon that stands for one gameplay bonus in the strip.
class CPerksTabBonusIcon
{
public:
    ServerData::EBonusValueId Id() const { return _id; }
    Platform::CObject& Icon() const { return *_icon; }

private:
    ServerData::EBonusValueId _id{};
    Platform::CRef<Platform::CObject> _icon;

    AUTHORED_FIELDS(CPerksTabBonusIcon, _id, _icon)
};

/// The strip of icons on the mission HUD that names the perks working in this mission. It opens from nothing once
/// the mission is on screen, each icon riding the strip's edge to its place and fading in after the one before.
class CGameplayPerksTab final : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(IUnlockConditionManager& unlockConditionManager, IGameModeManager& gameModeManager, OrvaneEngine::IEventBus& eventBus);

    /// Called by the HUD once it is set up itself.
    void Initialize();
    /// Shows the icons of the running mission's bonuses, collapsed, or hides the strip when there are none to show.
    void Refresh();
    /// Lays the strip out, remembers where each icon belongs and folds it to zero width.
    void SetCollapsedState();
    void PlayExpandAnimation();
    /// Places and fades each icon for the strip's current width.
    void UpdateIconPositions();

    float TargetContainerWidth() const { return _targetContainerWidth; }
    const std::vector<Platform::vec2>& TargetPositions() const { return _targetPositions; }
    bool IsExpanding() const;

private:
    void OnLoadingScreenHidden(const CLoadingScreenHiddenSignal& signal);
    void OnMissionRetry(const CMissionRetrySignal& signal);
    void OnMissionLeft(const CMissionLeftSignal& signal);
    void ResetToCollapsed();
    void SetLayoutEnabled(bool enabled);
    void SetContainerWidth(float width);

    std::vector<CPerksTabBonusIcon> _bonusIcons;
    Platform::CRef<Platform::CRectTransform> _iconsContainer;
    float _expandDuration = 0.5f;
    float _expandDelay = 0.3f;

    Platform::CRef<Platform::CContentSizeFitter> _containerCsf;
    Platform::CRef<Platform::CHorizontalLayoutGroup> _containerLayout;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::vector<Platform::CRef<Platform::CRectTransform>> _activeIcons;
    std::vector<Platform::CRef<Platform::CCanvasGroup>> _activeIconCanvasGroups;
    std::vector<Platform::vec2> _targetPositions;
    float _targetContainerWidth = 0;
    std::optional<Platform::CTween> _expandSequence;

    AUTHORED_FIELDS(CGameplayPerksTab, _bonusIcons, _iconsContainer, _expandDuration, _expandDelay)
};

} // namespace Morvik
