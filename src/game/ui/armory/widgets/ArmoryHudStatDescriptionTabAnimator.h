#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/ViewContent.h"

#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Morvik
{

/// Opens and closes a weapon stat's description: it grows and fades in from a small, faint start. A close half-way
/// through an open starts where the open stood, and takes as long as the way back.
class CArmoryHudStatDescriptionTabAnimator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider) { _ctsProvider = &ctsProvider; }
    void Initialize() override;

    Platform::CTask<> PlayOpen();
    Platform::CTask<> PlayClose();
    Platform::CTask<> PlayToProgress(float target, Platform::CCancellationToken token);
    void SetProgress(float progress);
    void CancelRunningAnimation();

    float CurrentProgress() const { return _currentProgress; }
    bool IsVisible() const { return _isVisible; }

protected:
    void OnDestroy() override;

private:
    Platform::CTask<> PlayTo(bool visible, float target);

    SViewContent _tableContent;
    Platform::vec2 _startScale{0.85f, 0.85f};
    Platform::vec2 _endScale{1, 1};
    float _startAlpha = 0;
    float _scaleDuration = 1;

    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    std::unique_ptr<Platform::CCancellationSource> _localCts;
    Platform::CTween _fadeTween;
    Platform::CTween _scaleTween;
    bool _isVisible = false;
    float _currentProgress = 0;

    AUTHORED_FIELDS(CArmoryHudStatDescriptionTabAnimator, _tableContent, _startScale, _endScale, _startAlpha, _scaleDuration)
};

} // namespace Morvik
