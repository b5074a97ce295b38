/*
 * Declares a component that ties an authored image and icon size to the resource configs, the live
 * events and the event bus. The three services arrive through Inject, while the image and size
 * come from authored data.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "game/config/ValueEntityResourceConfig.h"

namespace OrvaneEngine
{
class CUiComponentImage;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CResourceConfigs;
class CUserLiveEvents;

/// The icon of the running live event's currency, repainted when another event starts.
class CUiLiveEventCurrencyIcon final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(const CResourceConfigs& resourceConfigs, const CUserLiveEvents& liveEvents, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void TryRefresh();
    void Repaint(int liveEvent);

private:
    OrvaneEngine::CUiComponentImage& Image() const;

    // Optional, so the authored object may leave it empty.
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _image;
    EValueEntityIconSize _size = EValueEntityIconSize::Small;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const CUserLiveEvents> _liveEvents;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // Kept between calls, so the event painted last can be compared with the present one.
    int _lastSeenEvent = 0;

    // Only these two are authored; the service references stay empty until Inject has run.
    AUTHORED_FIELDS(CUiLiveEventCurrencyIcon, _image, _size)
};

} // namespace Morvik
