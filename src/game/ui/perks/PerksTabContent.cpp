/*
 * Drives the perks page of the main menu: its entrance, its hiding, and the scroll to the
 * tutorial's card. Show starts the entrance animation and, during the perks tutorial, a second
 * task that waits for the first perk's button and centres its card. The two run independently, one
 * on scale and alpha, the other on the list's position. Hide and SetShown write the two opposite
 * end states of the page's alphas.
 */
#include "game/ui/perks/PerksTabContent.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/UiComponentTweenExtensions.h"
#include "data/values/ETutorialType.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

void CPerksTabContent::Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, IRemoteConfig& remoteConfig,
                              ITutorialRectsProvider* tutorialRects, ITutorialManager* tutorialManager)
{
    CTabContent::Inject(ctsProvider, eventBus);
    _remoteConfig = &remoteConfig;
    // Both tutorial services come as pointers and may be null; the methods that use them check
    // first and then simply skip the centring.
    _tutorialRects = tutorialRects;
    _tutorialManager = tutorialManager;
}

void CPerksTabContent::Initialize()
{
    CMainMenuHudTabContent::Initialize();
    // The button does not hide this page itself but asks for the map tab through the bus.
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
    // Undoes the lock that Hide puts on the group; the animation handles only alpha and scale.
    CanvasGroup().SetInteractable(true);
    PlayShowAnimation().CancelledBy(CtsProvider().Token()).OwnedBy(*this).Forget();
    if (IsPerksTutorialRunning())
    {
        CentreTutorialCard().OwnedBy(*this).Forget();
    }
}

bool CPerksTabContent::IsPerksTutorialRunning() const
{
    if (!_tutorialManager || !_tutorialManager->IsRunning())
    {
        return false;
    }
    // A manager can be running without a current process, so the pointer is checked before its
    // type is read.
    const ITutorialProcess* process = _tutorialManager->CurrentProcess();
    return process && process->Type() == ServerData::ETutorialType::Perks;
}

float CPerksTabContent::CentredContentPosition(float cardCentreY, float viewportHeight, float contentHeight)
{
    // With a viewport of 600 and content of 2000, the reach is 1400: a centre at -900 gives 900 -
    // 300 = 600, one at -100 gives -200 and is held at 0, one at -1900 gives 1600 and is held at
    // 1400. Content shorter than the viewport gives a reach of 0, which also keeps the clamp's
    // bounds in order.
    const float reach = std::max(0.0f, contentHeight - viewportHeight);
    return std::clamp(-cardCentreY - viewportHeight / 2, 0.0f, reach);
}

CTask<> CPerksTabContent::CentreTutorialCard()
{
    if (!_tutorialRects)
    {
        co_return;
    }
    const CRef<CRectTransform> button = co_await _tutorialRects->GetRectAsync(ETutorialRect::FirstPerkActivateButton);
    CRectTransform& content = _perksScrollList->Content();
    // The card is the button's ancestor that stands in the list's content.
    CObject* card = button ? &button->Object() : nullptr;
    // Climbs until the parent is the content object. A missing button, or one that stands outside
    // this list, ends with null and leaves the scroll position alone.
    while (card && card->Parent() != &content.Object())
    {
        card = card->Parent();
    }
    if (!card)
    {
        co_return;
    }
    // The layout is brought up to date before anything is measured; otherwise the card's position
    // and the content's height could be stale.
    CLayoutRebuilder::ForceRebuildImmediate(content);
    const CRectTransform& cardRect = CRectTransform::Of(*card);
    // Adding the rect's lower edge and half its height makes the result independent of the pivot:
    // at y -400 and height 300, a lower edge of -150 gives -400, and one of -300 gives -550.
    const float centre = card->Transform().LocalPosition().y + cardRect.Rect().Min.y + cardRect.Rect().Size.y / 2;
    // Stopped before the new position is set, so that leftover scrolling does not carry the list
    // away from it.
    _perksScrollList->StopMovement();
    const float viewport = _perksScrollList->Viewport().Rect().Size.y;
    vec2 position = content.AnchoredPosition();
    position.y = CentredContentPosition(centre, viewport, content.Rect().Size.y);
    content.SetAnchoredPosition(position);
}

void CPerksTabContent::Hide()
{
    CMainMenuHudTabContent::Hide();
    CanvasGroup().SetInteractable(false);
    CanvasGroup().SetAlpha(0);
    // The pattern has a group of its own, so it is cleared separately from the page's.
    _patternGroup->SetAlpha(0);
}

void CPerksTabContent::SetShown()
{
    // Also run when the scene goes down under a running animation, by when some of the page may be gone already.
    if (!IsAlive() || !_patternGroup || !_headerPanel || !_perksPanel)
    {
        return;
    }
    // These are the values the tweens end on, so after a full run this changes nothing, and after
    // a cut one it completes the page.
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
    // All four tweens are created before the first wait, so they overlap, spaced by their delays.
    // The order of the waits below does not set the order of play; it only holds the task, and
    // with it the guard, until the last one has finished.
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
