/*
 * Runs the offer pop-up from choosing an offer to announcing its close. Set stores an offer and
 * prepares the visuals and the buy button; OnMenuOpenStart then uses that offer, or looks for one
 * itself if Set was not called since the last opening, and starts the show animation. An offer
 * that cannot be shown marks the menu refused, and it closes as it opens. The player's dismissal
 * goes through CloseMenu, which may fly the table to the tray icon first, while a purchase closes
 * directly.
 */
#include "game/ui/popupoffer/PopUpOfferMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/KillTweensOnCancel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/translation/ITranslation.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/OfferAnalytics.h"
#include "game/player/offers/UserOffers.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/goto/GoToData.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using ServerData::EOfferTag;

namespace PopUpOfferMenuDetail
{

bool HasTag(const IOffer& offer, EOfferTag tag)
{
    // Kept in a local so that both iterators below come from the same container, even if Tags
    // returns a fresh one on each call.
    const auto tags = offer.Tags();
    return std::ranges::find(tags, tag) != tags.end();
}

} // namespace PopUpOfferMenuDetail

EInputLockLayer CPopUpOfferMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

// The analytics and the user offers may be null: showing then goes unreported, and FindOfferToShow
// finds nothing.
void CPopUpOfferMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                             OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                             OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                             COfferAnalytics* offerAnalytics, CUserOffers* userOffers, IRemoteConfig& remoteConfig,
                             OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _offerAnalytics = offerAnalytics;
    _userOffers = userOffers;
    _remoteConfig = &remoteConfig;
    _translation = &translation;
}

void CPopUpOfferMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _missOutButton->SetAction([this] { CloseMenu(); });
    CTransform& table = _tableContent.RectTransform().Transform();
    // Only x is kept, so the show animation brings the table back to a uniform scale.
    _originalTableScale = table.LocalScale().x;
    _originalTablePosition = vec2(table.Position());
}

bool CPopUpOfferMenu::CanShow(const IOffer& offer)
{
    if (const auto why = CPopUpOfferVisual::WhyNotShowable(offer))
    {
        LogError("The pop-up offer is not shown: {}", *why);
        return false;
    }
    return true;
}

void CPopUpOfferMenu::Set(std::shared_ptr<IOffer> offer)
{
    _isSetUp = true;
    _offerData = std::move(offer);
    // The null test comes first, since CanShow needs a real offer. An opening that found no offer
    // is refused in the same way, but without a log line.
    _refused = !_offerData || !CanShow(*_offerData);
    if (_refused)
    {
        // Nothing of the previous offer may stay on sale: the menu closes as it opens.
        return;
    }
    _visual->Set(_offerData);
    _extraRibbon->Refresh(_offerData);
    // Asked for after the visual has received the offer, so the particle sources belong to this
    // offer and not the one before.
    _buyButton->SetOffer(_offerData, _visual->GetParticlesSource(), ServerData::EEntityModificationSource::OfferReward,
                         EGotoDataSource::None);
    _buyButton->SetSuccessAction([this] { CloseThisMenu(); });
    _fakePriceContent->Setup(_offerData->Price(), _offerData->FakePrice());
    if (_offerAnalytics)
    {
        // Reported when the offer is set, not when the menu opens; a refused offer has already
        // returned and is not reported.
        _offerAnalytics->OnShowPopUpOffer(*_offerData);
    }
}

// Returns the first offer that passes, in the order the user offers list them. Unlike CanShow, it
// asks for the reason without logging it, so offers merely passed over leave no errors.
std::shared_ptr<IOffer> CPopUpOfferMenu::FindOfferToShow() const
{
    if (!_userOffers)
    {
        return nullptr;
    }
    for (const auto& offer : _userOffers->GetOffers<CDynamicOffer>())
    {
        const bool regular = !PopUpOfferMenuDetail::HasTag(*offer, EOfferTag::SubscriptionOffer) &&
                             !PopUpOfferMenuDetail::HasTag(*offer, EOfferTag::SkipItsPack) && offer->TrayIcon() != ETrayIcon::BankBundle;
        if (regular && HasPlacement(offer->Placement(), EOfferPlacement::Popup) && offer->RemainingBuyCount() != 0 &&
            !CPopUpOfferVisual::WhyNotShowable(*offer))
        {
            return offer;
        }
    }
    return nullptr;
}

void CPopUpOfferMenu::OnMenuOpenStart()
{
    if (!_isSetUp)
    {
        // Opened by the menu's id alone: the player's first pop-up offer.
        Set(FindOfferToShow());
    }
    // Used up by this opening: if the menu is next opened by id alone, it searches again instead
    // of repeating the old offer.
    _isSetUp = false;
    _closing = false;
    CMorvikMenuCore::OnMenuOpenStart();
    if (_refused)
    {
        CloseThisMenu();
        // Everything below may rely on _offerData being set, CancelTextKey included.
        return;
    }
    // A close into the tray leaves the table moved, faded and shrunk: every opening starts from the authored table.
    _tableContent.KillTweens(false);
    CTransform& table = _tableContent.RectTransform().Transform();
    // Only x and y were saved, so the table keeps its current z.
    table.SetPosition(vec3(_originalTablePosition, table.Position().z));
    CCanvasGroup& group = _tableContent.CanvasGroup();
    group.SetAlpha(1);
    table.SetLocalScale(vec3(1));

    group.SetEnabled(true);
    group.SetAlpha(0);
    table.SetLocalScale(vec3(ShowStartScale));
    _headerTitleText->SetAlpha(0);
    // An earlier animation still waiting would otherwise go on to reveal the title in the middle
    // of this one.
    _showAnimation.Cancel();
    _showAnimation = PlayShowAnimation();

    // Written after the base's opening, which lets the label's own key write it first; in capitals, as the kit's
    // buttons are.
    _cancelButtonText->SetValue(ToUpper(_translation->GetText(CancelTextKey()).value_or("")));
}

// A no-ads pack that is also a subscription offer keeps the ordinary text. For a plain no-ads
// pack, any variant but 0 gives the text about playing with ads; for other offers the variant is
// not read at all.
std::string CPopUpOfferMenu::CancelTextKey() const
{
    const bool noAdsPack = PopUpOfferMenuDetail::HasTag(*_offerData, EOfferTag::NoAdsPack) &&
                           !PopUpOfferMenuDetail::HasTag(*_offerData, EOfferTag::SubscriptionOffer);
    if (noAdsPack && _remoteConfig->GetValue(ERemoteConfigKey::DoYouWantAdsVariant).IntValue != 0)
    {
        return "Button.PlayWithAds";
    }
    return "Button.MissOut";
}

CTask<> CPopUpOfferMenu::PlayShowAnimation()
{
    CCanvasGroup* group = &_tableContent.CanvasGroup();
    // Fade and scale are both created before the first wait, so they overlap, and the title
    // appears after HeaderDelay whether or not they have finished.
    CTween fade = TweenFade(*group, 1, ShowFadeDuration).SetEase(EEase::InOutSine).SetTarget(group);
    CTween scale = TweenScale(_tableContent.RectTransform().Transform(), _originalTableScale, ShowScaleDuration).SetEase(EEase::OutBack);
    co_await Delay(HeaderDelay);
    _headerTitleText->SetAlpha(1);
    if (auto* wave = _headerWaveText.Get())
    {
        // Not awaited, so the wave does not hold back the end of this animation.
        wave->PlayAnim(CtsProvider().Token()).OwnedBy(*this).Forget();
    }
    co_await fade;
    co_await scale;
}

void CPopUpOfferMenu::CloseMenu()
{
    // A second press while the table flies away changes nothing.
    if (_closing)
    {
        return;
    }
    // Stays set until the next opening resets it.
    _closing = true;
    if (!_trayIconSource)
    {
        CloseThisMenu();
        return;
    }
    PlayFlyToTrayClose().OwnedBy(*this).CancelledBy(CtsProvider().Token()).Forget();
}

CTask<> CPopUpOfferMenu::PlayFlyToTrayClose()
{
    // The show animation drives the same alpha and scale, so it has to stop before the flight
    // takes them over.
    _showAnimation.Cancel();
    _tableContent.KillTweens(false);
    CCanvasGroup* group = &_tableContent.CanvasGroup();
    CTransform& table = _tableContent.RectTransform().Transform();
    CTween fade = TweenFade(*group, TrayFadeAlpha, TrayFadeDuration).SetDelay(TrayFadeDelay).SetEase(EEase::InOutSine).SetTarget(group);
    // The icon's position is read once at the start, so the flight does not follow an icon that
    // moves.
    CTween move = TweenMove(table, _trayIconSource->Transform().Position(), TrayFlyDuration).SetEase(EEase::InOutSine);
    CTween shrink = TweenScale(table, 0.0f, TrayFlyDuration).SetEase(EEase::InOutSine);
    // The game's token stops the flight where it stands, and then nothing closes the menu.
    auto registration = KillTweensOnCancel(CtsProvider().Token(), {fade, move, shrink});
    // The close is timed by this delay alone; it does not wait for the three tweens to finish.
    co_await Delay(TrayCloseAfter);
    CloseThisMenu();
}

void CPopUpOfferMenu::OnMenuCloseEnd()
{
    // Carries whatever Set stored last, which may be null or an offer that was refused, so
    // receivers must allow for both.
    Bus().Send(CPopUpOfferMenuClosedSignal(_offerData));
    CMorvikMenuCore::OnMenuCloseEnd();
}

REGISTER_COMPONENT(CPopUpOfferMenu);

} // namespace Morvik
