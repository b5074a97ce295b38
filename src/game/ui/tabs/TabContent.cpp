/*
 * Shows and hides a page and tells the parts found below it about each change. Initialize must
 * come first: it collects the parts and clones the animation strategy, if one is set. Show and
 * Hide then either switch the canvas directly or start the strategy's task, which is owned by the
 * page and not waited for.
 */
#include "game/ui/tabs/TabContent.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/GraphicRaycaster.h"
#include "game/ui/tabs/TabContentAnimationStrategy.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CTabContent);
REGISTER_COMPONENT(CTabContentPartsAutoEnabler);

namespace Detail
{

// Leaves a component alone when it is already in the wanted state, so repeated calls cause no
// needless SetEnabled.
void SetEnabledIfDiffers(CComponent& component, bool enabled)
{
    if (component.IsEnabled() != enabled)
    {
        component.SetEnabled(enabled);
    }
}

} // namespace Detail

CTabContent::CTabContent() = default;
CTabContent::~CTabContent() = default;

void CTabContent::Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus)
{
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
}

void CTabContent::Initialize()
{
    // Cleared first so that a second Initialize does not list parts twice. The list is built only
    // here, so a part added later hears nothing until the next call.
    _parts.clear();
    // The HUD is still switched off while its pages set up, so the parts are looked for among inactive objects too.
    for (auto* part : Object().GetComponentsInChildren<ITabContentPart>(true))
    {
        _parts.push_back(part);
    }
    if (auto* strategy = _animationStrategy.Get())
    {
        _animationStrategyInstance = strategy->Clone();
        _animationStrategyInstance->Initialize(*this, *_rectTransform, *_canvas, *_canvasGroup, *_graphicRaycaster);
    }
    SetEnableCanvas(false);
    SetPartsActive(false);
}

void CTabContent::Show()
{
    _isActive = true;
    // The parts hear of the opening before the canvas is switched on or the animation starts.
    SetPartsActive(true);
    if (!_animationStrategyInstance)
    {
        SetEnableCanvas(true);
        return;
    }
    _animationStrategyInstance->Open(_ctsProvider->Token()).OwnedBy(*this).Forget();
}

void CTabContent::Hide()
{
    _isActive = false;
    if (!_animationStrategyInstance)
    {
        SetEnableCanvas(false);
        SetPartsActive(false);
        return;
    }
    // With a strategy the parts stay active until it calls back, though IsActive is already false
    // by then.
    _animationStrategyInstance->Close(_ctsProvider->Token(), [this] { SetPartsActive(false); }).OwnedBy(*this).Forget();
}

// Bypasses the strategy and leaves the active flag as it is.
void CTabContent::DisableCanvas()
{
    SetEnableCanvas(false);
    SetPartsActive(false);
}

void CTabContent::SetEnableCanvas(bool enable)
{
    Detail::SetEnabledIfDiffers(*_canvas, enable);
    Detail::SetEnabledIfDiffers(*_graphicRaycaster, enable);
    _canvasGroup->SetAlpha(enable ? 1.0f : 0.0f);
    _canvasGroup->SetBlocksRaycasts(enable);
    _canvasGroup->SetInteractable(enable);
}

void CTabContent::SetPartsActive(bool active)
{
    // A copy: a part may change the page it is told about.
    auto parts = _parts;
    for (auto* part : parts)
    {
        part->OnTabActive(active);
    }
}

void CTabContentPartsAutoEnabler::OnTabActive(bool active)
{
    // References that resolve to nothing are skipped.
    for (auto& part : _partsToEnable)
    {
        if (auto* component = part.Get())
        {
            Detail::SetEnabledIfDiffers(*component, active);
        }
    }
}

} // namespace Morvik
