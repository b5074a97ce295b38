#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "game/ui/chestroom/ChestRoomChestsManager.h"
#include "game/ui/chestroom/ChestRoomFooterManager.h"
#include "game/ui/menus/animation/BaseAsyncMenuAnimation.h"

#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
class ICtsProvider;
} // namespace OrvaneEngine

namespace Morvik
{

class CInputLock;

/// The chest room's entrance: the best-prize panel slides down, the chests pop up one after another and the footer
/// rises. Touches and the back key wait until it has played.
class CChestRoomMenuAnimation final : public CBaseAsyncMenuAnimation
{
public:
    static constexpr const char* InputLockName = "CChestRoomMenuAnimation";

    CChestRoomMenuAnimation();
    ~CChestRoomMenuAnimation() override;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider);

    /// At open start: stops a running entrance and puts everything at its starting place, out of sight.
    void PrepareShowAnimation();
    bool IsPlaying() const { return _isPlaying; }

protected:
    void Awake() override;
    void OnDestroy() override;
    Platform::CTask<> PlayShowAnimationAsync(Platform::CCancellationToken token) override;
    Platform::CTask<> PlayHideAnimationAsync(Platform::CCancellationToken token) override;

private:
    Platform::CTask<> SlideBestPrizeIn(Platform::CCancellationToken token);
    Platform::CTask<> SlideFooterIn(Platform::CCancellationToken token);
    void CancelEntrance();

    Platform::CRef<CChestRoomChestsManager> _chestsManager;
    Platform::CRef<CChestRoomFooterManager> _footerManager;
    Platform::CRef<Platform::CRectTransform> _bestPrizePanelTransform;
    Platform::EEase _bestPrizeSlideEase = Platform::EEase::OutSine;
    float _bestPrizeSlideDuration = 0.3f;
    float _bestPrizeStartOffsetY = 400.0f;
    float _chestAppearDelayStep = 0.06f;
    float _footerSlideInStartDelay = 0.2f;

    std::unique_ptr<CInputLock> _animationInputLock;
    std::unique_ptr<Platform::CCancellationSource> _showAnimationCts;
    Platform::vec2 _initialBestPrizePosition{0};
    bool _isPlaying = false;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;

    AUTHORED_FIELDS(CChestRoomMenuAnimation, _chestsManager, _footerManager, _bestPrizePanelTransform, _bestPrizeSlideEase,
                    _bestPrizeSlideDuration, _bestPrizeStartOffsetY, _chestAppearDelayStep, _footerSlideInStartDelay)
};

} // namespace Morvik
