#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/input/GraphicRaycaster.h"

#include <functional>
#include <memory>
#include <vector>

namespace OrvaneEngine
{
class CGraphicRaycaster;
}

namespace Platform
{
class CCanvas;
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

/// One half of an animated page change: how long, after how long and with which ease.
class STabContentAnim
{
public:
    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    Platform::EEase Ease() const { return _ease; }

private:
    float _duration = 0.2f;
    float _delay = 0;
    Platform::EEase _ease = Platform::EEase::OutQuad;

    AUTHORED_FIELDS(STabContentAnim, _duration, _delay, _ease)
};

/// How a tab's page shows and hides. The component authored in a layout is a template: each page animates a copy
/// of its own, so pages that share one animate apart.
class CBaseTabContentAnimationStrategy : public Platform::CComponent
{
public:
    /// The page's own copy.
    virtual std::unique_ptr<CBaseTabContentAnimationStrategy> Clone() const = 0;

    /// The page it moves; the owner's end kills its tweens.
    virtual void Initialize(const Platform::CLifetimeOwner& owner, Platform::CRectTransform& rectTransform, Platform::CCanvas& canvas,
                            Platform::CCanvasGroup& canvasGroup, OrvaneEngine::CGraphicRaycaster& raycaster);
    virtual Platform::CTask<> Open(Platform::CCancellationToken token) = 0;
    virtual Platform::CTask<> Close(Platform::CCancellationToken token, std::function<void()> onCloseComplete) = 0;

protected:
    const Platform::CLifetimeOwner& Owner() const { return *_owner; }
    Platform::CRectTransform& PageRect() const { return *_rectTransform; }
    Platform::CCanvas& PageCanvas() const { return *_canvas; }
    Platform::CCanvasGroup& PageCanvasGroup() const { return *_canvasGroup; }
    OrvaneEngine::CGraphicRaycaster& PageRaycaster() const { return *_raycaster; }

private:
    Platform::CRef<const Platform::CLifetimeOwner> _owner;
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::CRef<Platform::CCanvas> _canvas;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CGraphicRaycaster> _raycaster;
};

/// A page that fades in while it rises to its place, and fades out while it moves on.
class CTabContentFadeStrategy final : public CBaseTabContentAnimationStrategy
{
public:
    std::unique_ptr<CBaseTabContentAnimationStrategy> Clone() const override;
    Platform::CTask<> Open(Platform::CCancellationToken token) override;
    Platform::CTask<> Close(Platform::CCancellationToken token, std::function<void()> onCloseComplete) override;

private:
    static Platform::CTask<> ScaledDelay(float seconds);
    void KillOnCancel(const Platform::CCancellationToken& token, Platform::CTween fade, Platform::CTween move);
    void SetPageY(float y) const;

    std::vector<Platform::CCancellationRegistration> _tweenKills;

    STabContentAnim _showAnim;
    STabContentAnim _hideAnim;
    float _startShowPositionY = -60;
    float _viewPositionY = 0;
    float _endHidePositionY = 60;

    AUTHORED_FIELDS(CTabContentFadeStrategy, _showAnim, _hideAnim, _startShowPositionY, _viewPositionY, _endHidePositionY)
};

} // namespace Morvik
