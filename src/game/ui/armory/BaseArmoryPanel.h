#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/economy/ArmorySignals.h"

#include <memory>

namespace Morvik
{

/// One of the armory tab's two panels, the weapon list or the parts: the tab initialises it once, then shows and
/// hides it as the player switches. A show rises from below while fading in; a hide sinks and fades out. A newer
/// show or hide takes over from the running one.
class CBaseArmoryPanel : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider) { _ctsProvider = &ctsProvider; }

    virtual EArmoryPanelType Type() const = 0;
    /// Starts hidden and untouchable.
    virtual void Initialize();
    /// Never fails on cancellation: a show or hide that is taken over ends quietly at the shown height.
    virtual Platform::CTask<> ShowAsync(float delay);
    virtual Platform::CTask<> HideAsync();

    void SetInteractable(bool interactable) const;
    void SetVisible(bool visible) const;
    /// At the hidden height, transparent: where a show begins.
    void PrepareStatsForShowAnimation() const;
    void RefreshAnimationToken();

protected:
    virtual void OnShowAsyncCompleted() {}
    virtual void OnHideAsyncCompleted() {}

    OrvaneEngine::ICtsProvider& CtsProvider() const { return *_ctsProvider; }

private:
    /// Fades and moves to the ends given, until both arrive or the animation is taken over.
    Platform::CTask<> Animate(float alpha, Platform::EEase fadeEase, float positionY, Platform::EEase moveEase,
                              Platform::CCancellationToken token);
    Platform::CTask<> WaitUnscaled(float seconds);
    void DropAnimationSource(int generation);
    void SetPositionY(float y) const;
    float PositionY() const;
    float Alpha() const;

    Platform::CRef<Platform::CCanvasGroup> _panelCanvasGroup;
    Platform::CRef<Platform::CRectTransform> _panelTransform;
    float _hideAnimationPositionY = -300;
    float _fadeAnimateDuration = 0.3f;
    float _fadeAnimateDelay = 0.05f;
    Platform::EEase _showMoveAnimateEase = Platform::EEase::OutBack;
    Platform::EEase _hideMoveAnimateEase = Platform::EEase::InBack;

    std::unique_ptr<Platform::CCancellationSource> _animationTokenSource;
    /// Counts the sources taken, so that an operation knows whether the current one is still its own.
    int _animationGeneration = 0;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    static constexpr float StartPositionY = 0;

    AUTHORED_FIELDS(CBaseArmoryPanel, _panelCanvasGroup, _panelTransform, _hideAnimationPositionY, _fadeAnimateDuration, _fadeAnimateDelay,
                    _showMoveAnimateEase, _hideMoveAnimateEase)
};

} // namespace Morvik
