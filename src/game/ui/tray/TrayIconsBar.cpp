/*
 * Turns the player's offers into the map's column of icons and refills it when a signal, the bar's
 * start or a change of room calls for it. Refills go through Refresh, which parks what is shown,
 * rebuilds the candidates, measures the room and places icons cell by cell. SourceOffers and
 * RebuildCandidates decide what may show and in which order; Repaint and PlaceIcon decide what
 * fits. Icons move between _icons and the pool, and _filledRoom holds a value only while a fill
 * stands. Inject must come before Initialize, which subscribes on the bus, and Construct before
 * the first refill, as it finds the cells.
 */
#include "game/ui/tray/TrayIconsBar.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "engine/events/EventBus.h"
#include "data/values/EValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "game/ads/InterstitialAdsHandler.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/info/UserSpendInfo.h"
#include "game/player/offers/AdTrayOffer.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/tray/TrayColumnRoom.h"
#include "game/ui/tray/TrayIconFactory.h"
#include "game/ui/tray/TrayIconTargetProvider.h"
#include "game/ui/tray/offers/BankBundleTrayIcon.h"
#include "game/ui/tray/offers/HardCurrencyForAdTrayIcon.h"
#include "game/ui/tray/offers/NoAdsDynamicOfferTrayIcon.h"
#include "game/ui/tray/offers/SubscriptionTrayIcon.h"
#include "game/ui/tray/offers/WeaponPropagationTrayIcon.h"
#include "game/ui/tray/weaponoffers/WeaponOfferTrayIconsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Morvik
{

using namespace Platform;
using ServerData::EOfferTag;

REGISTER_COMPONENT(CTrayIconsBar);

namespace TrayIconsBarDetail
{

/// The no-ads pack is the offer tagged with that one tag alone.
bool IsNoAdsPack(const IDynamicOffer& offer)
{
    const auto tags = offer.Tags();
    // The size test comes first, so front() is not called on an empty list. An offer tagged
    // NoAdsPack and SubscriptionOffer has two tags and does not count.
    return tags.size() == 1 && tags.front() == EOfferTag::NoAdsPack;
}

bool Contains(const std::vector<CTrayIconCandidateData>& list, const std::string& guid)
{
    return std::any_of(list.begin(), list.end(),
                       [&guid](const CTrayIconCandidateData& candidate) { return candidate.Offer && candidate.Offer->Guid() == guid; });
}

} // namespace TrayIconsBarDetail

void CTrayIconsBar::Inject(CTrayIconFactory& trayIconFactory, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus, CUser& user,
                           CWeaponPropagationHelper& weaponPropagationHelper, CInterstitialAdsHandler& interstitialAdsHandler,
                           IRemoteConfig& remoteConfig, CMainMenuHud& mainMenuHud)
{
    _trayIconFactory = &trayIconFactory;
    _serverTime = &serverTime;
    _eventBus = &eventBus;
    _user = &user;
    _weaponPropagationHelper = &weaponPropagationHelper;
    _interstitialAdsHandler = &interstitialAdsHandler;
    _remoteConfig = &remoteConfig;
    _mainMenuHud = &mainMenuHud;
}

void CTrayIconsBar::Construct()
{
    _iconCandidates.clear();
    _icons.clear();
    // Sought on the bar's own object; without a provider Repaint counts zero cells and shows
    // nothing.
    _targetsProvider = Object().GetComponent<ITrayIconTargetsProvider>();
}

void CTrayIconsBar::Initialize()
{
    _eventBus->Subscribe<CServerTimeInitializedSignal>(*this, [this](const CServerTimeInitializedSignal&) { OnServerTimeInitialized(); });
    _eventBus->Subscribe(this, &CTrayIconsBar::OnTabSwitched);
    _eventBus->Subscribe<CModifiedDataSyncedSignal>(*this, [this](const CModifiedDataSyncedSignal&) { OnModifiedDataSynced(); });
    // Refreshed offers go through the clock's handler, so they refill the bar only while the map
    // is shown.
    _eventBus->Subscribe<CUserOffersRefreshedSignal>(*this, [this](const CUserOffersRefreshedSignal&) { OnServerTimeInitialized(); });
    _eventBus->Subscribe<CWeaponAddedOrChangedSignal>(*this, [this](const CWeaponAddedOrChangedSignal&) { Refresh(); });
    _eventBus->Subscribe(this, &CTrayIconsBar::OnGameModeLoaded);
    _eventBus->Subscribe<CClaimOfferSignal>(*this, [this](const CClaimOfferSignal&) { Refresh(); });
}

void CTrayIconsBar::Start()
{
    // The empty test skips a second fill when a signal has already filled the bar.
    if (IsMapShown() && _icons.empty())
    {
        Refresh();
    }
}

// An empty _filledRoom means that no fill stands, so a bar parked by a tab switch is not filled
// again from here. Differences of up to one unit are ignored, so that rounding does not refill the
// bar each frame: 800 against 800.6 stays, 800 against 740 refills. The refill stores the new room
// for the next comparison.
void CTrayIconsBar::LateUpdate()
{
    // Measured as the last layout left it: a change made this frame is laid out before the next one.
    if (_filledRoom && _floor.Get() && std::fabs(MeasureRoom() - *_filledRoom) > 1.0f)
    {
        Refresh();
    }
}

bool CTrayIconsBar::IsMapShown() const
{
    // The clock is part of the test because SourceOffers judges offers by its time.
    return _mainMenuHud->IsActive() && _mainMenuHud->ActiveTab() == EMainMenuHudTabId::Map && _serverTime->IsInitialized();
}

void CTrayIconsBar::OnServerTimeInitialized()
{
    if (IsMapShown())
    {
        Refresh();
    }
}

void CTrayIconsBar::OnModifiedDataSynced()
{
    if (_mainMenuHud->IsActive())
    {
        Refresh();
    }
}

void CTrayIconsBar::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    if (signal.OpenedTab == EMainMenuHudTabId::Map)
    {
        Refresh();
    }
    else
    {
        HideAllIcons();
    }
}

void CTrayIconsBar::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    // A signal without a game mode counts as leaving the main menu and hides the icons.
    if (signal.GameMode && signal.GameMode->Id() == EGameMode::MainMenu)
    {
        Refresh();
    }
    else
    {
        HideAllIcons();
    }
}

void CTrayIconsBar::Refresh()
{
    _iconCandidates.clear();
    // Parking comes before the fill: it puts the icons back in the pool that Repaint takes them
    // from, and it empties _filledRoom, which is set again only after the fill.
    HideAllIcons();
    RebuildCandidates();
    // Without a floor the room is infinite whatever the layout says, so the forced rebuild is
    // skipped.
    if (auto* column = Object().RequireComponent<CRectTransform>().ParentRect(); column && _floor.Get())
    {
        // The fixed icons above may have come or gone since the last layout.
        CLayoutRebuilder::ForceRebuildImmediate(*column);
    }
    // Measured once, after the layout; the same number limits the fill and is kept for LateUpdate
    // to compare with.
    const float room = MeasureRoom();
    Repaint(ColumnRoom(room));
    _filledRoom = room;
    if (auto* weaponIcons = _weaponIconsManager.Get())
    {
        weaponIcons->Refresh();
    }
}

float CTrayIconsBar::MeasureRoom() const
{
    auto* floor = _floor.Get();
    if (!floor)
    {
        return std::numeric_limits<float>::infinity();
    }
    const auto& rect = Object().RequireComponent<CRectTransform>();
    const SRect bar = rect.WorldRect();
    // In the bar's own units, so that a page scaled while it moves in measures the same room.
    const float localHeight = rect.Rect().Height();
    // A bar 600 units high that measures 300 in the world has a scale of 0.5; with its top at 900
    // and the floor's top at 500, the 400 between them make 800 of its own units. When either
    // height is not positive the scale falls back to 1, which avoids a division by zero.
    const float scale = localHeight > 0 && bar.Height() > 0 ? bar.Height() / localHeight : 1.0f;
    // World y grows upward here. A floor above the bar's top would give a negative distance, which
    // becomes 0.
    return std::max(0.0f, (bar.Max().y - floor->WorldRect().Max().y) / scale);
}

CTrayColumnRoom CTrayIconsBar::ColumnRoom(float room) const
{
    // The spacing comes from the bar's own layout group. With a room of 500 and a spacing of 20,
    // two icons 200 high take 220 each and leave 60, so a third, 100 high, needs 120 and is
    // refused.
    const auto* layout = Object().GetComponent<CLinearLayoutGroup>();
    return CTrayColumnRoom(room, layout ? layout->Spacing() : 0.0f);
}

// The candidates are kept, so Candidates() still tells what the last refresh wanted while the bar
// is hidden.
void CTrayIconsBar::HideAllIcons()
{
    // Parked from the last cell up, so that the pool, which hands out its newest icon first, gives each cell back the
    // icon it had.
    for (auto icon = _icons.rbegin(); icon != _icons.rend(); ++icon)
    {
        if (*icon)
        {
            // Icons of one kind in cells 0 and 1 are parked 1 first, then 0; TakeIcon pops from
            // the back and so returns the one from cell 0 first.
            ParkIcon(*icon, (*icon)->GetIconType());
        }
    }
    _icons.clear();
    // With no room stored, LateUpdate leaves the hidden bar alone until the next Refresh.
    _filledRoom.reset();
}

// Does not touch _icons; the callers take the icon out of that list themselves. The kind must be
// the one TakeIcon will later ask for, or the icon is not found again.
void CTrayIconsBar::ParkIcon(const CRef<IDynamicTrayIcon>& icon, const CTrayIconKind& kind)
{
    icon->SetActive(false);
    auto pool = std::find_if(_trayIconsPool.begin(), _trayIconsPool.end(), [&kind](const SPoolEntry& entry) { return entry.Kind == kind; });
    if (pool == _trayIconsPool.end())
    {
        _trayIconsPool.push_back({kind, {}});
        // push_back may move the entries, so the iterator is taken anew.
        pool = std::prev(_trayIconsPool.end());
    }
    pool->Icons.push_back(icon);
}

std::vector<std::shared_ptr<IDynamicOffer>> CTrayIconsBar::SourceOffers() const
{
    // One reading of the clock and of the spending serves the whole pass, so each offer is judged
    // by the same values.
    const std::int64_t now = _serverTime->GetTimestampOrDeviceTimeInMs();
    const float spent = _user->SpendInfo().Total();
    std::vector<std::shared_ptr<IDynamicOffer>> offers;
    for (const auto& offer : _user->Offers().GetOffers<IDynamicOffer>())
    {
        // Ad offers skip the time, spending and icon tests below; RebuildCandidates asks those
        // with the HardCurrencyForAd icon whether they are ready.
        if (std::dynamic_pointer_cast<CAdTrayOffer>(offer))
        {
            offers.push_back(offer);
            continue;
        }
        const auto dynamic = std::dynamic_pointer_cast<CDynamicOffer>(offer);
        // An offer that is neither an ad offer nor a CDynamicOffer fails the cast and is left out.
        if (dynamic && dynamic->IsValidForTray(now) && dynamic->IsValidForSpender(spent) && dynamic->TrayIcon() != ETrayIcon::None)
        {
            offers.push_back(offer);
        }
    }
    return offers;
}

// Three lists fix the display order whatever order the offers come in: pop-up, subscription and
// no-ads icons, then ads, then bank bundles. Within a list the source order holds. Offers arriving
// as bank bundle, ad, pop-up come out as pop-up, ad, bank bundle, and the earlier ones get cells
// and room first.
void CTrayIconsBar::RebuildCandidates()
{
    using namespace TrayIconsBarDetail;
    std::vector<CTrayIconCandidateData> mainList;
    std::vector<CTrayIconCandidateData> adList;
    std::vector<CTrayIconCandidateData> bankBundleList;
    const bool noAdsVariantOn = _remoteConfig->GetValue(ERemoteConfigKey::NoAdsVariant).IntValue != 0;
    for (const auto& offer : SourceOffers())
    {
        const auto maxBuyCount = offer->MaxBuyCount();
        // An offer without a buy limit passes; one with a limit of 0 is dropped.
        if (maxBuyCount && *maxBuyCount < 1)
        {
            continue;
        }
        const ETrayIcon trayIcon = offer->TrayIcon();
        // This looks at the icon, while the subscription branch below looks at the tag, so a
        // tagged offer gets that far only when its icon is a different one.
        if (trayIcon == ETrayIcon::Subscription || (trayIcon == ETrayIcon::NoAds && !noAdsVariantOn))
        {
            continue;
        }
        const bool noAdsPack = IsNoAdsPack(*offer);
        if (noAdsPack && !IsNoAdsPackAllowed())
        {
            continue;
        }
        const std::string guid = offer->Guid();
        // The first offer with a given guid wins, whichever list it went to. One that its branch
        // turned away is in no list and does not block a later one.
        if (Contains(mainList, guid) || Contains(adList, guid) || Contains(bankBundleList, guid))
        {
            continue;
        }
        const auto dynamic = std::dynamic_pointer_cast<CDynamicOffer>(offer);
        const std::optional<std::int64_t> targetTime = dynamic ? dynamic->ExpirationTimeInMs() : std::nullopt;
        const auto candidate = [&](CTrayIconKind kind) { return CTrayIconCandidateData(kind, offer, ETrayIcon::None, false, targetTime); };
        // The order of the branches matters: a no-ads pack that asks for the BankBundle icon still
        // becomes a no-ads icon, and whatever no branch claims becomes a pop-up.
        if (noAdsPack)
        {
            mainList.push_back(candidate(CTrayIconKind::Of<CNoAdsDynamicOfferTrayIcon>()));
        }
        else if (offer->HasTag(EOfferTag::SubscriptionOffer))
        {
            mainList.push_back(candidate(CTrayIconKind::Of<CSubscriptionTrayIcon>()));
        }
        else if (trayIcon == ETrayIcon::BankBundle)
        {
            if (IsBankBundleAllowed())
            {
                bankBundleList.push_back(candidate(CTrayIconKind::Of<CBankBundleTrayIcon>()));
            }
        }
        else if (trayIcon == ETrayIcon::HardCurrencyForAd)
        {
            const auto adOffer = std::dynamic_pointer_cast<CAdTrayOffer>(offer);
            if (adOffer && adOffer->IsReadyToShow())
            {
                adList.push_back(candidate(CTrayIconKind::Of<CHardCurrencyForAdTrayIcon>()));
            }
        }
        else
        {
            mainList.push_back(candidate(CTrayIconKind::Of<CPopUpDynamicOfferTrayIcon>()));
        }
    }
    _iconCandidates = std::move(mainList);
    _iconCandidates.insert(_iconCandidates.end(), adList.begin(), adList.end());
    _iconCandidates.insert(_iconCandidates.end(), bankBundleList.begin(), bankBundleList.end());
    // Appended last, which Repaint relies on: nothing follows the promotion, so letting it past a
    // closed column overtakes only candidates that were already refused or skipped.
    if (_weaponPropagationHelper->CanBuyWeaponInChapter())
    {
        _iconCandidates.emplace_back(CTrayIconKind::Of<CWeaponPropagationTrayIcon>());
    }
}

bool CTrayIconsBar::OwnsTag(int tagEntity) const
{
    const auto held = _eventBus->ProcessTask<CGetTagEntityRequest, CGetTagEntityResponse>(
        CGetTagEntityRequest(static_cast<ServerData::EValueEntity>(tagEntity)));
    // No response, or one without an entity, counts as not owned.
    return held && held->TagEntity && held->TagEntity->IsOwned();
}

bool CTrayIconsBar::IsNoAdsPackAllowed() const
{
    // The count is tested first, so the bus is not asked about the tag while no ad has been
    // counted.
    return _interstitialAdsHandler->CountShownAds > 0 && !OwnsTag(static_cast<int>(ServerData::EValueEntity::NoAds));
}

bool CTrayIconsBar::IsBankBundleAllowed() const
{
    const auto completed = _eventBus->ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(true));
    // The sixteenth completed mission opens the bundle: 15 fail, 16 pass. A missing response fails
    // as well, and the tag is asked for only after the missions pass.
    return completed && completed->CompletedNormalMissions >= 16 &&
           !OwnsTag(static_cast<int>(ServerData::EValueEntity::BankBundle_Offer)) &&
           _remoteConfig->GetValue(ERemoteConfigKey::BankBundleVariant).IntValue > 0;
}

// The room is a copy that PlaceIcon uses up. Candidates and cells are counted apart: with three
// cells and four candidates of which the second has no template, the first, third and fourth take
// cells 0, 1 and 2.
void CTrayIconsBar::Repaint(CTrayColumnRoom room)
{
    const int cells = _targetsProvider ? _targetsProvider->MaxCells() : 0;
    int cell = 0;
    for (std::size_t i = 0; i < _iconCandidates.size() && cell < cells; ++i)
    {
        const CTrayIconCandidateData& candidate = _iconCandidates[i];
        // The chapter's rifle promotion, asked for last, does not wait behind an offer too tall for the room left: it
        // would otherwise never show once the fixed icons above the bar fill the column.
        const bool promotion = candidate.IconType == CTrayIconKind::Of<CWeaponPropagationTrayIcon>();
        // The loop runs on instead of stopping, because the promotion at the end must still be
        // reached. Skipping here also avoids making icons for candidates that cannot be placed.
        if (room.IsClosed() && !promotion)
        {
            // No room left above the floor: the candidates after a refused one wait until an icon goes.
            continue;
        }
        PlaceIcon(candidate, room, cell, promotion);
    }
}

void CTrayIconsBar::PlaceIcon(const CTrayIconCandidateData& candidate, CTrayColumnRoom& room, int& cell, bool waitsBehindNone)
{
    // A candidate whose icon cannot be made or painted is left out, and the next one takes its cell.
    CRef<IDynamicTrayIcon> icon;
    try
    {
        // Taken before the room is asked for, because the height comes from the icon itself; a
        // refused icon goes to the pool for a later refill.
        icon = &TakeIcon(candidate.IconType);
        if (!room.TryTake(static_cast<float>(icon->LayoutHeight()), waitsBehindNone))
        {
            ParkIcon(icon, candidate.IconType);
            return;
        }
        CRectTransform& target = _targetsProvider->GetTarget(cell);
        // Only the height follows the icon; the cell keeps its width.
        target.SetSizeDelta({target.SizeDelta().x, static_cast<float>(icon->LayoutHeight())});
        icon->SetTarget(target);
        // Listed before Set, which may throw; the handler below takes it out again, so a failed
        // icon does not stay among those shown.
        _icons.push_back(icon);
        icon->Set(candidate);
        // Counted only once Set has returned, so that a failed candidate leaves its cell to the
        // next one.
        ++cell;
    }
    catch (const std::exception& error)
    {
        LogError("The tray leaves out its icon for {}: {}", candidate.Offer ? candidate.Offer->Guid() : candidate.IconType.FullName(),
                 error.what());
        // Empty when TakeIcon itself threw, and then there is nothing to park. When the failure
        // came before the icon was listed, the erase finds nothing and does no harm.
        if (icon)
        {
            std::erase(_icons, icon);
            ParkIcon(icon, candidate.IconType);
        }
    }
}

IDynamicTrayIcon& CTrayIconsBar::TakeIcon(const CTrayIconKind& kind)
{
    const auto pool =
        std::find_if(_trayIconsPool.begin(), _trayIconsPool.end(), [&kind](const SPoolEntry& entry) { return entry.Kind == kind; });
    // References that no longer hold an icon are dropped on the way, so the loop ends with a
    // usable icon or an empty pool.
    while (pool != _trayIconsPool.end() && !pool->Icons.empty())
    {
        CRef<IDynamicTrayIcon> icon = pool->Icons.back();
        pool->Icons.pop_back();
        if (icon)
        {
            return *icon;
        }
    }
    // Reached when the kind has no pool yet or its pool is used up. The factory throws for a kind
    // without a template, which PlaceIcon catches.
    return _trayIconFactory->CreateIcon(kind, Object());
}

} // namespace Morvik
