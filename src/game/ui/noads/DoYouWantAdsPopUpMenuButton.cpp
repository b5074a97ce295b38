/*
 * Binds the button to one of two answers when its menu initialises, so the remote variant is read
 * once there and not at each click. Inject has to come before that. Both answers close the menu
 * first and then report to analytics; only removal goes on to send the signal for the no-ads menu.
 */
#include "game/ui/noads/DoYouWantAdsPopUpMenuButton.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/UiButton.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/noads/IDoYouWantAdsAnalytics.h"

namespace Morvik
{

void CDoYouWantAdsPopUpMenuButton::Inject(IDoYouWantAdsAnalytics& analytics, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
{
    _analytics = &analytics;
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
}

void CDoYouWantAdsPopUpMenuButton::Initialize(CMorvikMenuCore& menu)
{
    Platform::CRef<CMorvikMenuCore> target(menu);
    const bool keepsAds =
        _isCloseMenuButton && _remoteConfig->GetValue(ERemoteConfigKey::DoYouWantAdsVariant).IntValue == PlayWithAdsVariant;
    if (keepsAds)
    {
        _button->SetAction([this, target] { PlayWithAds(target.Get()); });
    }
    else
    {
        _button->SetAction([this, target] { RemoveAds(target.Get()); });
    }
}

void CDoYouWantAdsPopUpMenuButton::RemoveAds(CMorvikMenuCore* menu)
{
    // With no menu left to close, the answer is still reported and the offer still opened.
    if (menu)
    {
        menu->CloseThisMenu();
    }
    // False marks the answer that leads to the offer, even when the button pressed is authored as
    // a close button.
    _analytics->OnButtonClicked(false);
    _eventBus->Send(COpenNoAdsMenuSignal(true));
}

void CDoYouWantAdsPopUpMenuButton::PlayWithAds(CMorvikMenuCore* menu)
{
    if (menu)
    {
        menu->CloseThisMenu();
    }
    _analytics->OnButtonClicked(true);
}

REGISTER_COMPONENT(CDoYouWantAdsPopUpMenuButton);

} // namespace Morvik
