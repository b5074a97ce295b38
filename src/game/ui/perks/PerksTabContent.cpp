#include "game/ui/perks/PerksTabContent.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/UiComponentTweenExtensions.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"

namespace Morvik
{

using namespace Platform;

void CPerksTabContent::Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, IRemoteConfig& remoteConfig)
{
    CTabContent::Inject(ctsProvider, eventBus);
    _remoteConfig = &remoteConfig;
}

void CPerksTabContent::Initialize()
{
    CMainMenuHudTabContent::Initialize();
    _closeButton->SetAction([this] { EventBus().Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::Map)); });
}

bool CPerksTabContent::IsCloseButtonVisible() const
{
    return _remoteConfig->GetValue(ERemoteConfigKey::PerksTutorialUxVariant).IntValue ==
           static_cast<int>(EPerksTutorialUxVariant::CloseButton);
}

void CPerksTabContent::Show()
{
    CMainMenuHudTabContent::Show();
    _closeButton->Object().SetActive(IsCloseButtonVisible());
    CanvasGroup().SetInteractable(true);
    PlayShowAnimation().CancelledBy(CtsProvider().Token()).OwnedBy(*this).Forget();
}

void CPerksTabContent::Hide()
{
    CMainMenuHudTabContent::Hide();
    CanvasGroup().SetInteractable(false);
    CanvasGroup().SetAlpha(0);
    _patternGroup->SetAlpha(0);
}

void CPerksTabContent::SetShown()
{
    CanvasGroup().SetAlpha(1);
    _patternGroup->SetAlpha(1);
    _headerPanel->Object().Transform().SetLocalScale(vec3(1));
    _perksPanel->Object().Transform().SetLocalScale(vec3(1));
}

CTask<> CPerksTabContent::PlayShowAnimation()
{
    // However the animation ends, the page is left whole.
    CScopeGuard shown([this] { SetShown(); });
    CanvasGroup().SetAlpha(0);
    _patternGroup->SetAlpha(0);
    _headerPanel->Object().Transform().SetLocalScale(vec3(0.01f));
    _perksPanel->Object().Transform().SetLocalScale(vec3(0.01f));
    CTween header =
        TweenScale(_headerPanel->Object().Transform(), 1.0f, PanelScaleDuration).SetDelay(PanelScaleDelay).SetEase(EEase::OutCubic);
    CTween perks =
        TweenScale(_perksPanel->Object().Transform(), 1.0f, PanelScaleDuration).SetDelay(PanelScaleDelay).SetEase(EEase::OutCubic);
    CTween page =
        OrvaneEngine::CUiComponentTweenExtensions::DOFade(CanvasGroup(), 1, FadeDuration).SetDelay(FadeDelay).SetEase(EEase::InOutSine);
    CTween pattern = OrvaneEngine::CUiComponentTweenExtensions::DOFade(*_patternGroup, 1, FadeDuration)
                         .SetDelay(PatternFadeDelay)
                         .SetEase(EEase::InOutSine);
    co_await pattern;
    co_await header;
    co_await perks;
    co_await page;
}

REGISTER_COMPONENT(CPerksTabContent);

} // namespace Morvik
