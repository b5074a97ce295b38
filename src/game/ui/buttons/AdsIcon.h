/*
 * Declares a component that redraws its icon and label margin from the skip-its state; it gets its
 * services by Inject, finds its image in Construct and subscribes in Initialize, in that order.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <string>

namespace OrvaneEngine
{
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CSkipItsManager;
struct CVisualAdsConfig;

/// The advert icon of a button, which turns into the skip-it icon while the player has skip-its, making room for it
/// in the label beside it.
class CAdsIcon final : public Platform::CComponent,
                       public OrvaneEngine::OrvaneFramework::IConstructable,
                       public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(const CVisualAdsConfig& config, CSkipItsManager& skipItsManager, OrvaneEngine::IEventBus& eventBus);
    void Construct() override;
    void Initialize() override;
    // Asks the manager for the state afresh on every call, so callers need not pass what changed.
    void RefreshIcon();
    void RefreshTextLeftMargin(bool canBeSkipped);

private:
    float _skipItsTextLeftMargin = 65;
    float _defaultTextLeftMargin = 25;
    // Optional: an icon with no label beside it leaves this unset, and RefreshTextLeftMargin then
    // does nothing.
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _iconPaddedText;
    bool _setNativeSize = true;

    // Taken from the component's own object in Construct, so it is not among the authored fields.
    Platform::CRef<OrvaneEngine::CUiComponentImage> _image;
    Platform::CServiceRef<const CVisualAdsConfig> _config;
    Platform::CServiceRef<CSkipItsManager> _skipItsManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CAdsIcon, _skipItsTextLeftMargin, _defaultTextLeftMargin, _iconPaddedText, _setNativeSize)
};

} // namespace Morvik
