/*
 * Builds a store page with offers in it and gives tests a way to reach and press its cards. An
 * SOfferSpec is turned into a CDynamicOffer and put among the user's offers; LoadStore then loads
 * the scene, connects, readies purchasing, opens the store tab and refreshes the offers section it
 * returns. From that section Card picks a card by its type, and Press runs a button's click and
 * one frame after it. Offers added before LoadStore are covered by its closing refresh; for later
 * ones a test can refresh the section itself.
 */
#pragma once

// The store's special offers in the main menu's scene: the HUD with its tab bar (the armory tab takes a bought rifle's
// flight), the reward particles' layer above it, and the dynamic offers section on a canvas of its own, fed with
// offers made here.

#include "platform/ui/events/PointerEventData.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "data/weapons/EWeaponId.h"
#include "services/purchasing/Purchasing.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/store/DynamicOffers.h"
#include "game/ui/store/StoreContent.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"
#include "support/services/InstantPurchasing.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace StoreOffersTests
{

using namespace GameUiTests;
using ServerData::EInAppPrice;
using ServerData::EOfferTag;
using ServerData::EValueEntity;

/// The golden rifle that the shop's weapon offer sells.
inline constexpr ServerData::EWeaponId OfferedRifle = ServerData::EWeaponId::DragunovGolden;
// Weapon ids and value entities are separate enums kept a fixed distance apart: a weapon numbered
// 2 becomes entity 5000. Renumbering either enum means changing the offset, and the cast does not
// check that the result has an entry.
inline EValueEntity RifleEntity(ServerData::EWeaponId id)
{
    return static_cast<EValueEntity>(4998 + static_cast<int>(id));
}

/// What an offer of the fixture is made of.
struct SOfferSpec
{
    std::string Guid;
    std::vector<EOfferTag> Tags;
    IOffer::CRewards Rewards;
    ETrayIcon Tray = ETrayIcon::None;
    // Goes into two neighbouring arguments of the offer, so both start out equal. The weapon and
    // no-ads offers set 1, the bank bundle 3 unless told otherwise.
    std::optional<int> Remaining;
    std::optional<std::int64_t> FakeDurationInMs;
    EOfferPlacement Placement = EOfferPlacement::Shop;
};

inline std::shared_ptr<ServerData::IValueEntity> Amount(EValueEntity id, int count)
{
    return ServerData::CConsumableValueEntity::CreateNew(id, count);
}

class CStoreOffersTest : public CGameUiTest
{
protected:
    // Runs anew for each test, before its body, so the sprites, the processing handler and both
    // remote variants are in place by the time a test adds an offer or loads the scene.
    CStoreOffersTest()
    {
        // The border keys still carry the prefix that Drop names: a card gets 32 on all four
        // sides, a banner 24 and 16 in turn.
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/store/sprites"), "offers/",
                                     {.Only = {"offer_*"},
                                      .Drop = "offer_",
                                      .Borders = {{"offer_card", Platform::vec4(32)}, {"offer_banner", Platform::vec4(24, 16, 24, 16)}}});
        // The processing screen over a purchase is not part of this scene.
        Player.Bus.AddTaskHandler<CSetProcessingVisibleTask>([](const CSetProcessingVisibleTask&) {});
        Player.Remote.Overrides[ERemoteConfigKey::NoAdsVariant] = "1";
        Player.Remote.Overrides[ERemoteConfigKey::BankBundleVariant] = "1";
    }

    std::shared_ptr<CDynamicOffer> AddOffer(SOfferSpec spec)
    {
        // Rewards and tags are moved out of the spec, but the guid is copied because it is passed
        // twice. Arguments have no fixed order of evaluation, so moving it in one place could
        // leave the other empty.
        auto offer =
            std::make_shared<CDynamicOffer>(spec.Guid, ServerData::CRealMoneyValueEntity::CreateNew(EInAppPrice::Usd5),
                                            ServerData::CRealMoneyValueEntity::CreateNew(EInAppPrice::Usd10), std::move(spec.Rewards),
                                            spec.Guid, "", std::nullopt, 0, spec.Remaining, spec.Remaining, false, nullptr, nullptr,
                                            spec.Tray, spec.Placement, std::move(spec.Tags), spec.FakeDurationInMs);
        User->Offers().AddOffer(offer);
        return offer;
    }
    std::shared_ptr<CDynamicOffer> AddWeaponOffer(std::string guid = "Rifle")
    {
        return AddOffer(
            {.Guid = std::move(guid),
             .Tags = {EOfferTag::WeaponOffer},
             .Rewards = {ServerData::CTagValueEntity::CreateNew(RifleEntity(OfferedRifle)), Amount(EValueEntity::HardCurrency, 200)},
             .Remaining = 1,
             .FakeDurationInMs = 6 * MorvikTest::Hour});
    }
    // Carries no tag: the tray icon marks it. Pass std::nullopt for an offer without a remaining
    // count.
    std::shared_ptr<CDynamicOffer> AddBankBundle(IOffer::CRewards rewards, std::optional<int> remaining = 3)
    {
        return AddOffer({.Guid = "Bank",
                         .Rewards = std::move(rewards),
                         .Tray = ETrayIcon::BankBundle,
                         .Remaining = remaining,
                         .FakeDurationInMs = 24 * MorvikTest::Hour,
                         .Placement = EOfferPlacement::All});
    }
    std::shared_ptr<CDynamicOffer> AddNoAds()
    {
        return AddOffer({.Guid = "NoAds",
                         .Tags = {EOfferTag::NoAdsPack},
                         .Rewards = {ServerData::CTagValueEntity::NoAds(), Amount(EValueEntity::SoftCurrency, 3000)},
                         .Remaining = 1,
                         .Placement = EOfferPlacement::All});
    }

    /// The main menu on its store page, with the reward particles' layer above it and the store ready to sell.
    CDynamicOffers& LoadStore(bool purchasingReady = true)
    {
        // The marker layouts are added before the scene, whose CMarkersFactory names them as its
        // templates.
        AddMainMenuHudLayout();
        AddLayout("mainmenu/marker_important");
        AddLayout("mainmenu/marker_notification");
        LoadScene("[{id: MainMenu, template: {assetPath: layouts/mainmenu/main_menu_hud.json}}]", R"(
  - name: Markers
    components:
      - type: CMarkersFactory
        fields: {markersData: [{type: Important, template: {assetPath: layouts/mainmenu/marker_important.json}},
                               {type: Notification, template: {assetPath: layouts/mainmenu/marker_notification.json}}]}
  - name: Particles
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - include: topbar/reward_particles
)");
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Connect();
        // Passing false leaves purchasing as it was, so a test can look at the page first and call
        // ReadyPurchasing later.
        if (purchasingReady)
        {
            ReadyPurchasing();
        }
        Player.Bus.Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::Store));
        Seconds(0.5f);
        auto& hud = *Resolve<CGameModeHudManager>().GetHud<CMainMenuHud>(EGameMode::MainMenu);
        auto& section = hud.GetTabContent<CStoreContent>(EMainMenuHudTabId::Store)
                            ->Object()
                            .FindPath("Scroll/Content/DynamicOffers")
                            ->RequireComponent<CDynamicOffers>();
        section.Refresh();
        Frame();
        return section;
    }
    /// Connected, with the server's clock known: what a purchase and the offers' countdowns need.
    void Connect()
    {
        // The clock is set only if nothing has set it yet, so a test may choose its own time first
        // or call this again.
        if (!Player.Get<CServerTime>().IsInitialized())
        {
            Player.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs());
        }
        Connection->NotifyServerReached();
        Connection->SetServerConnected();
    }
    void ReadyPurchasing()
    {
        auto& purchasing = Resolve<TestSupport::CInstantPurchasing>();
        if (!purchasing.IsInitialized())
        {
            purchasing.Initialize();
        }
        Frame();
    }
    /// A press as the button's own click runs it (the journeys play the same by touch).
    void Press(CUiBuyButton& button)
    {
        button.OnClick();
        Frame();
    }
    // This button wants a pointer event, so a default one stands in for the touch; it stays alive
    // until the frame after the click has run.
    void Press(OrvaneEngine::CUiButton& button)
    {
        Platform::SPointerEventData data;
        button.OnPointerClick(data);
        Frame();
    }
    // The index counts cards of the asked type only: among cards of types A, B, A, index 1 for A
    // is the third card. A missing card throws, which fails the test at the lookup instead of
    // handing back a null.
    template <class TCard>
    TCard& Card(CDynamicOffers& section, std::size_t index = 0)
    {
        std::vector<TCard*> cards;
        for (const auto& card : section.Cards())
        {
            if (auto* typed = dynamic_cast<TCard*>(card.Get()))
            {
                cards.push_back(typed);
            }
        }
        if (index >= cards.size())
        {
            throw std::runtime_error("no such card");
        }
        return *cards[index];
    }
};

} // namespace StoreOffersTests
