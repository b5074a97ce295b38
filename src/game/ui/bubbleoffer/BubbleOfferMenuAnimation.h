#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/tween/Tween.h"
#include "game/ui/menus/animation/BaseAsyncMenuAnimation.h"
#include "game/ui/widgets/ViewContent.h"

#include <memory>

namespace Platform
{
class CCanvasGroup;
class CObject;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class CEventSystem;
class CTextWaveAnim;
class CTweener;
class CUiComponentImage;
} // namespace OrvaneEngine

namespace Morvik
{

class CEntityCurrencyReward;
class CInputLock;

/// The supply drop's entrance: the table grows in, the box falls on its parachute onto it and lands, the parachute
/// keeps swaying, and the reward card slides out counting up. Touches and the back key wait until it has played, and
/// only until then: a show that is cut short lets go of them too.
class CBubbleOfferMenuAnimation final : public CBaseAsyncMenuAnimation
{
public:
    static constexpr const char* InputLockName = "CBubbleOfferMenuAnimation";

    CBubbleOfferMenuAnimation();
    ~CBubbleOfferMenuAnimation() override;

    void Inject(OrvaneEngine::CEventSystem& eventSystem);

    bool IsShowing() const { return _isShowing; }
    bool IsSwinging() const { return _rotateTween.IsActive(); }
    const CInputLock& AnimationInputLock() const { return *_animationInputLock; }

protected:
    void OnDestroy() override;
    Platform::CTask<> PlayShowAnimationAsync(Platform::CCancellationToken token) override;
    Platform::CTask<> PlayHideAnimationAsync(Platform::CCancellationToken token) override;

private:
    void ResetPose();
    void StopShow();
    void StartSwing();
    void ReleaseInputLock();
    Platform::CTask<> GrowTable(Platform::CCancellationToken token);
    Platform::CTask<> DropBox(Platform::CCancellationToken token);
    Platform::CTask<> SlideRewardOut(Platform::CCancellationToken token);

    Platform::CRef<Platform::CObject> _headerTitleHolder;
    Platform::CRef<OrvaneEngine::CTextWaveAnim> _headerTextWave;
    SViewContent _tableContent;
    SViewContent _rewardContent;
    Platform::CRef<CEntityCurrencyReward> _rewardCard;
    Platform::CRef<Platform::CRectTransform> _startBoxPoint;
    Platform::CRef<Platform::CRectTransform> _endBoxTransform;
    Platform::CRef<Platform::CRectTransform> _boxTransform;
    Platform::CRef<Platform::CRectTransform> _parachuteTransform;
    Platform::CRef<Platform::CRectTransform> _dropHolder;
    Platform::CRef<Platform::CCanvasGroup> _boxCanvasGroup;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _shadowImage;
    Platform::CRef<OrvaneEngine::CTweener> _buttonTweener;

    std::unique_ptr<CInputLock> _animationInputLock;
    std::unique_ptr<Platform::CCancellationSource> _showCts;
    Platform::CTween _rotateTween;
    bool _isShowing = false;
    bool _isLocked = false;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;

    AUTHORED_FIELDS(CBubbleOfferMenuAnimation, _headerTitleHolder, _headerTextWave, _tableContent, _rewardContent, _rewardCard,
                    _startBoxPoint, _endBoxTransform, _boxTransform, _parachuteTransform, _dropHolder, _boxCanvasGroup, _shadowImage,
                    _buttonTweener)
};

} // namespace Morvik
