/*
 * Declares a HUD button driven by two signals: a gameplay mode's activation settles whether the
 * player may skip, and bullet-time changes then show or hide the button. That permission is kept
 * here, while visibility lives in the canvas group.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"

namespace OrvaneEngine
{
class CUiButton;
class IEventBus;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
}

namespace Morvik
{

class IUnlockConditionManager;
struct CBulletTimeSignal;
struct CGameModeActivatedSignal;

/// The button that cuts the kill camera short, for players who have unlocked it; seen only while it runs.
class CSkipBulletTimePanel final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, IUnlockConditionManager& unlockConditionManager);
    void Initialize() override;
    // Reads the canvas group's alpha, not a flag, so an alpha above zero counts as visible.
    bool IsVisible() const;

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnBulletTimeChangeState(const CBulletTimeSignal& signal);
    void SkipBulletTime();

    Platform::CRef<OrvaneEngine::CUiButton> _skipButton;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    bool _isEnable = false;

    // The two services stay off this list because Inject supplies them, and _isEnable because a
    // mode activation sets it.
    AUTHORED_FIELDS(CSkipBulletTimePanel, _skipButton, _canvasGroup)
};

} // namespace Morvik
