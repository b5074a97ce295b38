/*
 * Keeps one card per matching offer of the player and lays the section out around them. Refresh is
 * the main path: it adds cards for offers that have none, renumbers and refreshes them all, then
 * settles the no-connection panel and the height, both of which depend on the finished card list.
 * Refresh never removes a card; only ClearAll does, so dropping outdated cards takes ClearAll
 * followed by Refresh. The list _activeOffers is shared by nearly every method and may hold empty
 * references, which the loops skip.
 */
#include "game/ui/store/StaticPackOffers.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/instantiation/OrvaneDestroyer.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "data/values/IValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "services/purchasing/Purchasing.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/IDynamicOffer.h"
#include "game/player/offers/OfferInfo.h"
#include "game/player/offers/UserOffers.h"
#include "game/ui/store/GoldPackOffer.h"
#include "game/ui/store/StoreNoWifiContent.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CStaticPackOffers);

namespace StaticPackDetail
{

/// The A/B variant each variant tag stands for.
int VariantOfTag(ServerData::EOfferTag tag)
{
    switch (tag)
    {
    case ServerData::EOfferTag::AbTestVariant0:
        return 0;
    case ServerData::EOfferTag::AbTestVariant1:
        return 1;
    case ServerData::EOfferTag::AbTestVariant2:
        return 2;
    case ServerData::EOfferTag::AbTestVariant3:
        return 3;
    default:
        // Minus one marks a tag that is no variant; both callers test for it with >= 0.
        return -1;
    }
}

} // namespace StaticPackDetail

CStaticPackOffers::CStaticPackOffers() = default;

CStaticPackOffers::~CStaticPackOffers() = default;

void CStaticPackOffers::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                               OrvaneEngine::OrvaneFramework::COrvaneDestroyer& destroyer, IRemoteConfig& remoteConfig,
                               OrvaneEngine::ICtsProvider& ctsProvider, Tessaro::IPurchasing& purchasing, CUser& user)
{
    _instantiator = &instantiator;
    _destroyer = &destroyer;
    _remoteConfig = &remoteConfig;
    _ctsProvider = &ctsProvider;
    _purchasing = &purchasing;
    _user = &user;
}

void CStaticPackOffers::Initialize()
{
    // The template is only the source of copies, so it must not show up as a card itself.
    _template->Object().SetActive(false);
    if (_noWifiContent)
    {
        _noWifiContent->SetRetryAction([this] { Refresh(); });
    }
}

Platform::CRectTransform& CStaticPackOffers::RectTransform() const
{
    return Object().RequireComponent<Platform::CRectTransform>();
}

// The pointers are borrowed: they must not be kept past ClearAll, which destroys the cards behind
// them.
std::vector<IStoreOffer*> CStaticPackOffers::GetOffers()
{
    std::vector<IStoreOffer*> offers;
    for (const auto& card : _activeOffers)
    {
        if (card)
        {
            offers.push_back(card.Get());
        }
    }
    return offers;
}

void CStaticPackOffers::PulseButtons()
{
    // The running pulse is cancelled before its source is replaced. All cards share one token, so
    // a new call stops the earlier pulse on every card at once.
    if (_pulseCts)
    {
        _pulseCts->Cancel();
    }
    _pulseCts = _ctsProvider->GetNewLinkedCts();
    const Platform::CCancellationToken token = _pulseCts->Token();
    for (const auto& card : _activeOffers)
    {
        if (card)
        {
            // A pulse cut short by the next one, or by the game, ends quietly: cancellation is not logged.
            card->PulseBuyButton(token).OwnedBy(*card).Forget();
        }
    }
}

void CStaticPackOffers::ClearAll()
{
    for (const auto& card : _activeOffers)
    {
        if (card)
        {
            _destroyer->Destroy(card->Object());
        }
    }
    // With the list emptied FindCard finds nothing, so the next Refresh builds new cards.
    _activeOffers.clear();
}

void CStaticPackOffers::Refresh()
{
    RefreshActiveOffers();
    if (_noWifiContent)
    {
        _noWifiContent->SetVisible(_activeOffers.empty());
    }
    TryAutoSizeHeight();
}

CGoldPackOffer* CStaticPackOffers::FindCard(const std::string& guid) const
{
    for (const auto& card : _activeOffers)
    {
        // Matching by guid is what keeps repeated refreshes from adding a second card for the same
        // offer.
        if (card && card->Offer() && card->Offer()->Guid() == guid)
        {
            return card.Get();
        }
    }
    return nullptr;
}

void CStaticPackOffers::RefreshActiveOffers()
{
    const CUserOfferInfo info = CUserOfferInfoProvider::GetInfo();
    Platform::CObject& holder = _offersHolder ? _offersHolder->Object() : Object();
    for (const auto& offer : _user->Offers().GetOffers())
    {
        // An offer that fails is only passed over: a card made for it earlier stays until
        // ClearAll.
        if (!offer->IsValidForShop(info) || !IsTargetPackOffer(offer))
        {
            continue;
        }
        CGoldPackOffer* card = FindCard(offer->Guid());
        if (!card)
        {
            // Until the store is ready no paid card can be priced: the rest wait for it.
            if (!_purchasing->IsInitialized())
            {
                break;
            }
            card = &_instantiator->Instantiate(*_template, &holder);
            card->SetOffer(offer);
            _activeOffers.emplace_back(card);
            if (std::dynamic_pointer_cast<CFreeOffer>(offer))
            {
                // This moves the card in the hierarchy only. Its place in _activeOffers, and so in
                // GetOffers, still follows the player's offers.
                card->Object().SetAsFirstSibling();
            }
        }
    }
    // The pictures of a size go by the card's place among the paid cards, the first paid one taking the first.
    int paid = 0;
    for (const auto& card : _activeOffers)
    {
        if (!card)
        {
            continue;
        }
        const bool free = std::dynamic_pointer_cast<CFreeOffer>(card->Offer()) != nullptr;
        // The counter moves on for paid cards only: a list of paid, free, paid gets the indexes 0,
        // 0, 1.
        card->SetViewIndex(free ? 0 : paid++);
        card->Refresh();
    }
}

bool CStaticPackOffers::HasAbTestTag(const IOffer& offer) const
{
    for (const auto tag : offer.Tags())
    {
        if (StaticPackDetail::VariantOfTag(tag) >= 0)
        {
            return true;
        }
    }
    return false;
}

bool CStaticPackOffers::IsValidForAbTest(const IOffer& offer) const
{
    const auto tags = offer.Tags();
    if (tags.empty())
    {
        return false;
    }
    // Only the first tag is compared, so the variant tag has to stand in front: AbTestVariant2
    // there passes while the config value is 2. The check for >= 0 keeps a config value of -1 from
    // matching an ordinary tag.
    const int variant = StaticPackDetail::VariantOfTag(tags.front());
    return variant >= 0 && variant == _remoteConfig->GetValue(_abTestConfigKey).IntValue;
}

bool CStaticPackOffers::IsTargetPackOffer(const std::shared_ptr<IOffer>& offer) const
{
    const auto dynamic = std::dynamic_pointer_cast<IDynamicOffer>(offer);
    if (!dynamic)
    {
        return false;
    }
    const bool free = std::dynamic_pointer_cast<CFreeOffer>(offer) != nullptr;
    if (free && !_includeFreeOffers)
    {
        return false;
    }
    if (!_purchasing->IsInitialized())
    {
        // Until purchasing is initialized the answer rests on the offer being free; tags, rewards
        // and placement are not looked at.
        return free;
    }
    // Offers without a variant tag belong to every variant and skip this test.
    if (_hasAbTestVariants && HasAbTestTag(*dynamic) && !IsValidForAbTest(*dynamic))
    {
        return false;
    }
    const auto rewards = dynamic->Rewards();
    // Exactly one reward is required, so a bundle that holds this currency among others is no pack
    // of this section.
    if (rewards.size() != 1 || !rewards.front())
    {
        return false;
    }
    // A pack must also belong to a group, have no limit on purchases and be placed in the shop.
    return rewards.front()->Id() == _targetEntityOffers && dynamic->Group() != nullptr && !dynamic->MaxBuyCount().has_value() &&
           dynamic->Placement() == EOfferPlacement::Shop;
}

float CStaticPackOffers::GridHeight(int cards, float width, float paddingHorizontal, float paddingVertical, Platform::vec2 cellSize,
                                    Platform::vec2 spacing)
{
    // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing. With
    // width 1000, no padding, cells of 300 and spacing 20, 1020 / 320 gives 3 columns. The minimum
    // of 1 keeps a too narrow grid from dividing by zero below.
    const int columns = std::max(1, static_cast<int>(std::floor((spacing.x + width - paddingHorizontal) / (cellSize.x + spacing.x))));
    // Rounds up: 7 cards in 3 columns take (7 + 2) / 3 = 3 rows. No cards would give 0 rows and
    // subtract a spacing, which the caller avoids by leaving early when empty.
    const int rows = (cards + columns - 1) / columns;
    return cellSize.y * static_cast<float>(rows) + paddingVertical + spacing.y * static_cast<float>(rows - 1);
}

void CStaticPackOffers::TryAutoSizeHeight()
{
    if (!_autoSizeHeightByContent || _activeOffers.empty() || !_offersGrid)
    {
        return;
    }
    const Platform::CGridLayoutGroup& grid = *_offersGrid;
    const auto& gridRect = grid.Object().RequireComponent<Platform::CRectTransform>();
    const float height = GridHeight(CountOffers(), gridRect.Rect().Size.x, grid.Padding().Horizontal(), grid.Padding().Vertical(),
                                    grid.CellSize(), grid.Spacing());
    // The columns are worked out from the grid's width, but the height is set on the section's own
    // rect.
    RectTransform().SetSizeWithCurrentAnchors(1, height);
}

} // namespace Morvik
