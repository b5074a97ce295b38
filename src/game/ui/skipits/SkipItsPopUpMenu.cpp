/*
 * Fills two pack slots each time the menu opens, one from the first skip-its card of the store and
 * one from the user's offers by a remote variant number, then animates them in. OnMenuOpenStart
 * drives it all: the two Show methods decide which slot objects are active, and both the row
 * placement and the early close read that state, so they must come after. The offers bound in this
 * opening gather in _offers, which goes out in a signal once the animation has started. A purchase
 * and an opening with no pack both end in CloseThisMenu, and OnMenuCloseEnd then makes the advert
 * request.
 */
#include "game/ui/skipits/SkipItsPopUpMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/offers/UserOffers.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/goldenpack/GoldenPackPopUpMenu.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/store/StoreCategory.h"
#include "game/ui/store/StoreContent.h"
#include "game/ui/store/UiRibbon.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EOfferTag;

REGISTER_COMPONENT(CSkipItsPopUpMenu);

namespace SkipItsPopUpDetail
{

constexpr float ContentFade = 0.4f;
constexpr float SlotDelay = 0.2f;
constexpr float SlotFade = 0.2f;
constexpr float SlotSlide = 0.3f;
// The title chain outlasts the slots: the title appears at 0.2, the miss-out button starts to fade
// in at 0.2 + 0.4 = 0.6 and is full at 1.2, while the slots have settled by 0.2 + 0.3 = 0.5.
constexpr double TitleDelay = 0.2;
constexpr double MissOutDelay = 0.4;
constexpr float MissOutFade = 0.6f;

// Wraps a tween in a task so that it can stand in one list with real coroutines for WhenAll. The
// tween is taken by value, which keeps it in the coroutine's frame until it ends; a reference to
// the caller's temporary would dangle.
CTask<> Await(CTween tween)
{
    co_await tween;
}

// The start height is read when this is called, not when a later delay runs out, so PlaceY must
// have set the hidden height before. The setter reads x afresh at each step and so leaves the
// horizontal place alone. OutBack carries the slot a little past its target before it settles.
CTween SlideY(const CLifetimeOwner& owner, CRectTransform& rect, float to, float duration)
{
    CRectTransform* target = &rect;
    return TweenFloat(owner, rect.AnchoredPosition().y, to, duration,
                      [target](float y) { target->SetAnchoredPosition(vec2(target->AnchoredPosition().x, y)); })
        .SetEase(EEase::OutBack)
        .SetTarget(target)
        .SetUnscaled();
}

void PlaceY(CRectTransform& rect, float y)
{
    rect.SetAnchoredPosition(vec2(rect.AnchoredPosition().x, y));
}

/// The amount a slot shows: its offer's first reward, when that is a counted one.
const ServerData::CConsumableValueEntity* FirstAmount(const IOffer& offer)
{
    const auto rewards = offer.Rewards();
    return rewards.empty() ? nullptr : dynamic_cast<const ServerData::CConsumableValueEntity*>(rewards.front().get());
}

} // namespace SkipItsPopUpDetail

const std::map<EOfferTag, int> CSkipItsPopUpMenu::_tagsVariantsMap = {
    {EOfferTag::AbTestVariant0, 0},
    {EOfferTag::AbTestVariant1, 1},
    {EOfferTag::AbTestVariant2, 2},
    {EOfferTag::AbTestVariant3, 3},
};

void CSkipItsPopUpMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                               OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                               OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                               CGameModeHudManager& gameModeHudManager, IRemoteConfig& remoteConfig, CUser& user)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _gameModeHudManager = &gameModeHudManager;
    _remoteConfig = &remoteConfig;
    _user = &user;
}

EInputLockLayer CSkipItsPopUpMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CSkipItsPopUpMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Starts the list anew, since both Show methods append to it and a second opening would
    // otherwise announce the first one's offers again.
    _offers.clear();
    ShowSmallOffer();
    ShowBigOffer();
    PlaceSlotsInRow();
    // Reads the slot objects rather than _offers, because the big slot may still show a pack from
    // an earlier opening that was not added to the list this time.
    if (!_smallOffer.Visual.RectTransform().Object().ActiveSelf() && !_bigOffer.Visual.RectTransform().Object().ActiveSelf())
    {
        // Not a pack to sell: the player goes straight on to the advert.
        LogInfo("The special skip-its pop-up has no pack to show and steps aside for the advert");
        CloseThisMenu();
        return;
    }
    // The order matters: a run left from an earlier opening is stopped before it can write over
    // the reset values, and the reset comes before the new run, whose slides start from the
    // heights it sets.
    _showAnimation.Cancel();
    PrepareShowAnimation();
    _showAnimation = PlayShowAnimation();
    _showAnimation.OwnedBy(*this).CancelledBy(CtsProvider().Token());
    Bus().Send(CShowPopUpOffersSignal(_offers));
}

void CSkipItsPopUpMenu::OnMenuCloseEnd()
{
    // Ends the button tween that PrepareShowAnimation switched on.
    _bigOffer.BuyButton->ToggleTween(false);
    PlayRequestedAdvert();
    CMorvikMenuCore::OnMenuCloseEnd();
}

// Only the first tag of an offer counts: one tagged SkipItsPack first and AbTestVariant2 second is
// not found for variant 2. Null and untagged offers are passed over, the earliest match wins over
// later ones, and a variant outside the map, such as 4, gives null.
std::shared_ptr<IOffer> CSkipItsPopUpMenu::FindBigOffer(const std::vector<std::shared_ptr<IOffer>>& packOffers, int variant)
{
    for (const auto& offer : packOffers)
    {
        const auto tags = offer ? offer->Tags() : std::vector<EOfferTag>{};
        if (tags.empty())
        {
            continue;
        }
        const auto found = _tagsVariantsMap.find(tags.front());
        if (found != _tagsVariantsMap.end() && found->second == variant)
        {
            return offer;
        }
    }
    return nullptr;
}

void CSkipItsPopUpMenu::ShowSmallOffer()
{
    // The store is looked for only in a main-menu HUD already made: in a mission, asking for one would build a
    // second HUD. No store, or a store without skip-its packs, leaves the small slot out; the big one still sells.
    std::shared_ptr<IOffer> offer;
    if (auto* store = CGoldenPackPopUpMenu::FindStoreContent(*_gameModeHudManager))
    {
        const auto cards = store->GetSkipItsOffers();
        // Only the store's first card is asked, so the store's own order decides which pack stands
        // here.
        offer = cards.empty() || !cards.front() ? nullptr : cards.front()->Offer();
    }
    // BindSlot takes the first reward without looking, so an offer with no rewards must be stopped
    // here.
    const bool shown = offer && !offer->Rewards().empty();
    _smallOffer.Visual.RectTransform().Object().SetActive(shown);
    if (shown && BindSlot(_smallOffer, offer))
    {
        _offers.push_back(offer);
    }
}

void CSkipItsPopUpMenu::ShowBigOffer()
{
    const int variant = _remoteConfig->GetValue(ERemoteConfigKey::SkipItsPrice).IntValue;
    const auto offer = FindBigOffer(_user->Offers().GetOffersByTag(EOfferTag::SkipItsPack), variant);
    if (!offer)
    {
        LogError("Offer with tag {0} and variant {1} not found!", EnumName(EOfferTag::SkipItsPack), variant);
        // Whatever the slot sold before stays; a slot that never had a pack is not shown empty.
        _bigOffer.Visual.RectTransform().Object().SetActive(_bigOfferShown != nullptr);
        return;
    }
    // Checked before anything is bound, so an unsuitable offer leaves the slot's earlier pack
    // untouched. It also guarantees BindSlot a first reward.
    if (!SkipItsPopUpDetail::FirstAmount(*offer))
    {
        _bigOffer.Visual.RectTransform().Object().SetActive(_bigOfferShown != nullptr);
        return;
    }
    _bigOffer.Visual.RectTransform().Object().SetActive(true);
    BindSlot(_bigOffer, offer);
    if (_bigOfferRibbon)
    {
        const auto visual = std::dynamic_pointer_cast<const ServerData::CStandardOfferVisual>(offer->Visual());
        if (visual)
        {
            _bigOfferRibbon->Repaint(visual->RibbonType());
        }
        else
        {
            _bigOfferRibbon->HideInternal();
        }
    }
    // Set only after a full bind, which makes a non-null value mean that the slot holds a pack it
    // can fall back on at a later opening.
    _bigOfferShown = offer;
    _offers.push_back(offer);
}

// The offer must have at least one reward. The button is bound even when that reward is not a
// counted one; the amount text then keeps what it had and the false result keeps a small offer out
// of _offers. A count of 3 shows as x3.
bool CSkipItsPopUpMenu::BindSlot(SSkipItsOfferContent& slot, const std::shared_ptr<IOffer>& offer)
{
    const auto rewards = offer->Rewards();
    slot.BuyButton->SetOffer(offer, {CRewardWithVisualSource{rewards.front(), CRef<CObject>(slot.ParticleSource->Object())}},
                             ServerData::EEntityModificationSource::OfferReward, EGotoDataSource::None);
    CloseOnPurchase(*slot.BuyButton);
    const auto* amount = SkipItsPopUpDetail::FirstAmount(*offer);
    if (amount)
    {
        slot.AmountText->SetValue(Format("x{0}", amount->Count()));
    }
    return amount != nullptr;
}

void CSkipItsPopUpMenu::PlaceSlotsInRow()
{
    CRectTransform& small = _smallOffer.Visual.RectTransform();
    CRectTransform& big = _bigOffer.Visual.RectTransform();
    // Taken once, before the first change: the lines below overwrite these anchors, so a later
    // reading could take a centred slot for the layout's own place.
    if (!_slotAnchorsX)
    {
        _slotAnchorsX = std::pair(small.AnchorMin().x, big.AnchorMin().x);
    }
    const bool smallShown = small.Object().ActiveSelf();
    const bool bigShown = big.Object().ActiveSelf();
    const auto placeAcross = [](CRectTransform& rect, float x)
    { rect.SetAnchors(vec2(x, rect.AnchorMin().y), vec2(x, rect.AnchorMax().y)); };
    constexpr float middle = 0.5f;
    // If the layout had 0.25 and 0.75, a big pack alone would move to 0.5 while the hidden small
    // slot went back to 0.25; with both shown again, the big one returns to 0.75. Each opening
    // sets both slots, so no centring is left over.
    placeAcross(small, smallShown && !bigShown ? middle : _slotAnchorsX->first);
    placeAcross(big, bigShown && !smallShown ? middle : _slotAnchorsX->second);
}

void CSkipItsPopUpMenu::CloseOnPurchase(CUiBuyButton& button)
{
    // The action tests this reference when it runs, as the purchase may succeed after the menu
    // object is gone.
    CRef<CSkipItsPopUpMenu> self(*this);
    button.SetSuccessAction(
        [self]
        {
            if (self)
            {
                self->CloseThisMenu();
            }
        });
}

// Puts every animated part in its starting state: groups transparent and slots at their hidden
// heights, from which SlideY takes its start. The small slot will come down from 500 to 330, the
// big one up from -335 to -165.
void CSkipItsPopUpMenu::PrepareShowAnimation()
{
    _missOutButtonGroup->SetAlpha(0);
    _titleTextGroup->SetAlpha(0);
    _contentGroup->SetAlpha(0);
    _smallOffer.Visual.CanvasGroup().SetAlpha(0);
    SkipItsPopUpDetail::PlaceY(_smallOffer.Visual.RectTransform(), SmallSlotHiddenY);
    _bigOffer.Visual.CanvasGroup().SetAlpha(0);
    SkipItsPopUpDetail::PlaceY(_bigOffer.Visual.RectTransform(), BigSlotHiddenY);
    _bigOffer.BuyButton->ToggleTween(true);
}

CTask<> CSkipItsPopUpMenu::PlayShowAnimation()
{
    using namespace SkipItsPopUpDetail;
    // Unscaled throughout: the pop-up also opens over a result screen, where the game's clock stands still.
    std::vector<CTask<>> together;
    together.push_back(Await(TweenFade(*_contentGroup, 1, ContentFade).SetUnscaled()));
    together.push_back(Await(TweenFade(_smallOffer.Visual.CanvasGroup(), 1, SlotFade).SetUnscaled().SetDelay(SlotDelay)));
    together.push_back(Await(SlideY(*this, _smallOffer.Visual.RectTransform(), SmallSlotShownY, SlotSlide).SetDelay(SlotDelay)));
    together.push_back(Await(TweenFade(_bigOffer.Visual.CanvasGroup(), 1, SlotFade).SetUnscaled().SetDelay(SlotDelay)));
    together.push_back(Await(SlideY(*this, _bigOffer.Visual.RectTransform(), BigSlotShownY, SlotSlide).SetDelay(SlotDelay)));
    together.push_back(ShowTitleThenMissOut());
    // The animation counts as finished only when its longest part, the title and miss-out chain,
    // is done.
    co_await WhenAll(std::move(together));
}

CTask<> CSkipItsPopUpMenu::ShowTitleThenMissOut()
{
    using namespace SkipItsPopUpDetail;
    co_await DelayUnscaled(TitleDelay);
    _titleTextGroup->SetAlpha(1);
    if (auto* wave = _titleTextAnimator.Get())
    {
        // Not awaited, so the miss-out delay runs from the moment the title appears and not from
        // the end of its wave. The title may also have no animator, and then it simply appears.
        wave->PlayAnim(CtsProvider().Token()).OwnedBy(*this).Forget();
    }
    co_await DelayUnscaled(MissOutDelay);
    co_await TweenFade(*_missOutButtonGroup, 1, MissOutFade).SetUnscaled();
}

} // namespace Morvik
