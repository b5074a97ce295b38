#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

class IDoYouWantAdsAnalytics;
class IRemoteConfig;

/// A button of the do-you-want-ads pop-up. Every button closes the pop-up; by default it then reports that the player
/// chose to remove the adverts and opens the no-ads offer. A close button, while the prompt's remote variant is 1,
/// instead only reports that the player keeps playing with adverts.
class CDoYouWantAdsPopUpMenuButton final : public Platform::CComponent, public IMenuInitializePart
{
public:
    static constexpr int PlayWithAdsVariant = 1;

    void Inject(IDoYouWantAdsAnalytics& analytics, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus);
    void Initialize(CMorvikMenuCore& menu) override;

private:
    void RemoveAds(CMorvikMenuCore* menu);
    void PlayWithAds(CMorvikMenuCore* menu);

    Platform::CRef<OrvaneEngine::CUiButton> _button;
    bool _isCloseMenuButton = false;
    Platform::CServiceRef<IDoYouWantAdsAnalytics> _analytics;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CDoYouWantAdsPopUpMenuButton, _button, _isCloseMenuButton)
};

} // namespace Morvik
