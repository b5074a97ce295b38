/*
 * Sells the store's skip-its packs on a fixed set of cards and asks for the pending advert once
 * the menu has closed. BindPacks copies suitable store offers onto the cards; it is tried at
 * initialization and again at each opening until one pack is bound, and _offers and _packsBound
 * carry the result from one opening to the next. A purchase, the skip button and an empty list all
 * leave through CloseThisMenu, so OnMenuCloseEnd is the one place that makes the request.
 */
#include "game/ui/skipits/SkipItsTiredPopUpMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/UiButton.h"
#include "data/records/offers/ClientOfferDto.h"
#include "data/values/EValueEntity.h"
#include "data/values/IValueEntity.h"
#include "game/input/InputLock.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/IDynamicOffer.h"
#include "game/ui/goldenpack/GoldenPackPopUpMenu.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/store/GoldPackOffer.h"
#include "game/ui/store/StoreCategory.h"
#include "game/ui/store/StoreContent.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CSkipItsTiredPopUpMenu);
REGISTER_COMPONENT(CSkipItsSkipButton);

void CSkipItsTiredPopUpMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                    OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                    OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                    CGameModeHudManager& gameModeHudManager)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _gameModeHudManager = &gameModeHudManager;
}

EInputLockLayer CSkipItsTiredPopUpMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CSkipItsTiredPopUpMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    // Comes before BindPacks; the other way round it would switch off cards that had just been
    // filled.
    for (const auto& card : _packs)
    {
        card->SetActive(false);
    }
    BindPacks();
}

// A null offer fails the first cast and gives false. The count is checked before the first reward
// is touched, so an empty list is refused too, as is a pack of skip-its plus one other reward,
// whose size is 2. Unlimited means that MaxBuyCount holds no value.
bool CSkipItsTiredPopUpMenu::IsTiredPackOffer(const std::shared_ptr<IOffer>& offer)
{
    const auto dynamic = std::dynamic_pointer_cast<IDynamicOffer>(offer);
    if (!dynamic || std::dynamic_pointer_cast<CFreeOffer>(offer))
    {
        return false;
    }
    const auto rewards = dynamic->Rewards();
    return rewards.size() == 1 && rewards.front() && rewards.front()->Id() == ServerData::EValueEntity::SkipIts &&
           dynamic->Group() != nullptr && !dynamic->MaxBuyCount().has_value() && dynamic->Placement() == EOfferPlacement::Shop;
}

// Running this again is harmless: _packsBound stays false only while _offers is empty, so no offer
// is listed twice. A single bound pack settles it, and later openings keep the same cards.
void CSkipItsTiredPopUpMenu::BindPacks()
{
    if (_packsBound)
    {
        return;
    }
    // Only a main-menu HUD already made is asked: in a mission, looking never builds a second one.
    auto* store = CGoldenPackPopUpMenu::FindStoreContent(*_gameModeHudManager);
    if (!store)
    {
        return;
    }
    CRef<CSkipItsTiredPopUpMenu> self(*this);
    // Counts cards filled, not store cards seen, so a refused offer leaves no gap: if the first
    // and third store offers fit and the second does not, they take cards 0 and 1.
    std::size_t index = 0;
    for (IStoreOffer* card : store->GetSkipItsOffers())
    {
        // The store may have more packs than there are cards; the rest are left out.
        if (index == _packs.size())
        {
            break;
        }
        auto offer = card ? card->Offer() : nullptr;
        if (!IsTiredPackOffer(offer))
        {
            continue;
        }
        CSkipItsPackOffer& pack = *_packs[index];
        _offers.push_back(offer);
        pack.SetViewIndex(static_cast<int>(index));
        pack.SetPurchasedCallback(
            [self]
            {
                if (self)
                {
                    self->CloseThisMenu();
                }
            });
        pack.SetOffer(offer);
        pack.Refresh();
        ++index;
    }
    // A store whose packs are not built yet (its offers still on their way) is asked again at the next opening.
    _packsBound = !_offers.empty();
}

// Built afresh at each call from the cards' present state, in card order, and empty when no card
// qualifies.
std::vector<CSkipItsPackOffer*> CSkipItsTiredPopUpMenu::GetActivePacks() const
{
    std::vector<CSkipItsPackOffer*> active;
    for (const auto& card : _packs)
    {
        if (card && card->Offer() && card->Object().ActiveInHierarchy())
        {
            active.push_back(card.Get());
        }
    }
    return active;
}

void CSkipItsTiredPopUpMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Must come before the signal, which carries the offers this call may have just found.
    BindPacks();
    _animation.Cancel();
    _animation = PlayAnimation();
    _animation.OwnedBy(*this).CancelledBy(CtsProvider().Token());
    Bus().Send(CShowPopUpOffersSignal(_offers));
    // Tested last, so an empty opening has already sent its signal with an empty list and started
    // its animation when it closes.
    if (_offers.empty())
    {
        // Nothing to sell (no store reached yet, or no pack in it): the player goes straight on to the advert.
        LogInfo("The tired pack pop-up has no skip-its pack to show and steps aside for the advert");
        CloseThisMenu();
    }
}

void CSkipItsTiredPopUpMenu::OnMenuCloseEnd()
{
    CMorvikMenuCore::OnMenuCloseEnd();
    PlayRequestedAdvert();
}

void CSkipItsTiredPopUpMenu::PressSkip()
{
    CloseThisMenu();
}

// The menu handed in must be a CSkipItsTiredPopUpMenu, as the cast requires. The reference is
// tested at each press, so a press after the menu is gone does nothing.
void CSkipItsSkipButton::Initialize(CMorvikMenuCore& menu)
{
    CRef<CSkipItsTiredPopUpMenu> target(Platform::Cast<CSkipItsTiredPopUpMenu>(menu));
    _button->SetAction(
        [target]
        {
            if (target)
            {
                target->PressSkip();
            }
        });
}

CTask<> CSkipItsTiredPopUpMenu::PlayAnimation()
{
    // The header is optional; without one, the steps that hide, show and play it are skipped.
    CObject* header = _headerTextAnim ? &_headerTextAnim->Object() : nullptr;
    if (header)
    {
        header->SetActive(false);
    }
    CCanvasGroup* group = &_viewContent.CanvasGroup();
    CTransform& view = _viewContent.RectTransform().Transform();
    // Earlier tweens are stopped before the values are reset, or they could go on writing over the
    // zero alpha and scale.
    _viewContent.KillTweens(false);
    group->SetAlpha(0);
    view.SetLocalScale(vec3(0));
    // Unscaled: the pop-up also opens over a result screen, where the game's clock stands still.
    CTween fade = TweenFade(*group, 0.0f, 1.0f, FadeDuration).SetEase(EEase::Linear).SetTarget(group).SetUnscaled();
    // Made before the fade is awaited, so the two run side by side: the scale is over at 0.3, the
    // fade at 0.36, and the header follows at about 0.46, not at 0.76.
    CTween scale = TweenScale(view, 1.0f, ScaleDuration).SetEase(EEase::OutBack).SetUnscaled();
    co_await fade;
    co_await scale;
    co_await DelayUnscaled(HeaderDelay);
    if (header)
    {
        header->SetActive(true);
        co_await _headerTextAnim->PlayAnim(CtsProvider().Token());
    }
}

} // namespace Morvik
