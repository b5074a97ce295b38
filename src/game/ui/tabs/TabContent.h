#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/tabs/TabContentAnimationStrategy.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class CGraphicRaycaster;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvas;
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class CBaseTabContentAnimationStrategy;

/// A component inside a tab's page that hears when its tab becomes active or inactive.
class ITabContentPart
{
public:
    virtual ~ITabContentPart() = default;
    virtual void OnTabActive(bool active) = 0;
};

/// The page half of a tab: shown by switching its canvas, raycaster and canvas group on, or by its animation
/// strategy when it has one; it tells its parts when the tab becomes active or inactive.
class CTabContent : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    CTabContent();
    ~CTabContent() override;

    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus);

    /// Finds the parts, makes the page's own copy of the strategy and starts hidden.
    virtual void Initialize();
    virtual void Show();
    virtual void Hide();

    /// Hides the page at once and tells the parts the tab is inactive (the tab slide does this to the page it slid out).
    void DisableCanvas();
    void SetEnableCanvas(bool enable);
    void SetPartsActive(bool active);

    bool IsActive() const { return _isActive; }
    Platform::CRectTransform& RectTransform() const { return *_rectTransform; }
    Platform::CCanvasGroup& CanvasGroup() const { return *_canvasGroup; }

protected:
    void SetActiveFlag(bool active) { _isActive = active; }
    OrvaneEngine::ICtsProvider& CtsProvider() const { return *_ctsProvider; }
    OrvaneEngine::IEventBus& EventBus() const { return *_eventBus; }

private:
    Platform::CRef<Platform::CCanvas> _canvas;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::CRef<OrvaneEngine::CGraphicRaycaster> _graphicRaycaster;
    Platform::COptionalRef<CBaseTabContentAnimationStrategy> _animationStrategy;

    std::unique_ptr<CBaseTabContentAnimationStrategy> _animationStrategyInstance;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::vector<ITabContentPart*> _parts;
    bool _isActive = false;

    AUTHORED_FIELDS(CTabContent, _canvas, _canvasGroup, _rectTransform, _graphicRaycaster, _animationStrategy)
};

/// A part that switches a list of components on while its tab is active.
class CTabContentPartsAutoEnabler final : public Platform::CComponent, public ITabContentPart
{
public:
    void OnTabActive(bool active) override;

private:
    std::vector<Platform::CRef<Platform::CComponent>> _partsToEnable;

    AUTHORED_FIELDS(CTabContentPartsAutoEnabler, _partsToEnable)
};

} // namespace Morvik
