/*
 * Drives the gold pack pop-up and the top bar's gold field with bus signals and taps, and checks
 * what ends up on screen. A pop-up test serves offers to the player, sends a request that carries
 * a fallback, then reads the cards, the number of fallback runs and the guids announced. The
 * pop-up fixture stops short of the main menu, so a test that needs it calls EnterMainMenu before
 * TryOpen. The second fixture enters the main menu while it is built, and its test switches tabs
 * to see the field's sound index follow.
 */
#include "platform/scene/Object.h"
#include "platform/ui/graphics/Sprite.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/records/offers/ClientOfferDto.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "services/purchasing/Purchasing.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/ui/goldenpack/GoldenPackPopUpMenu.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/store/GoldPackOffer.h"
#include "game/ui/topbar/PlayerTopBarCurrencyGoTo.h"
#include "support/game/GameUiTest.h"

namespace GoldenPackTests
{

using namespace GameUiTests;
using ServerData::EValueEntity;

namespace
{

/// A gold pack of the shop as the server sends it: one reward of gold, in the packs' group.
std::shared_ptr<ServerData::IClientOfferDto> Pack(const std::string& guid, EValueEntity entity, int count)
{
    const auto visual = std::make_shared<ServerData::CStandardOfferVisualDto>(nullptr, "#000000", nullptr, std::nullopt,
                                                                              ServerData::EOfferRibbonType::None);
    std::vector<std::shared_ptr<ServerData::IValueEntityDto>> rewards{
        std::make_shared<ServerData::CConsumableValueEntityDto>(entity, count)};
    // Price and group are the same for every pack, so packs differ by guid, currency and count
    // alone. The analytics id follows from the guid, as in Analytics-Small.
    return std::make_shared<ServerData::CDynamicOfferDto>(
        guid, std::make_shared<ServerData::CRealMoneyValueEntityDto>(ServerData::EInAppPrice::Usd5), nullptr, rewards, "Analytics-" + guid,
        "", ServerData::EOfferPlacement::Shop, ServerData::ETrayIcon::None, 0, std::nullopt, std::nullopt, std::nullopt, false,
        ServerData::COfferGroupDto("Packs", 0), visual, std::vector<ServerData::EOfferTag>{}, std::nullopt);
}

class CGoldenPackTest : public CGameUiTest
{
protected:
    CGoldenPackTest()
    {
        AddMenuLayout(EMenuId::GoldenPackPopUpMenu, "popups/golden_pack_menu");
        LoadMainMenuScene();
        Resolve<Tessaro::IPurchasing>().Initialize();
        // Guids are appended and never cleared, so the size of Shown tells whether a later opening
        // announced anything again.
        Player.Bus.Subscribe<CShowPopUpOffersSignal>(
            [this](const CShowPopUpOffersSignal& signal)
            {
                for (const auto& offer : signal.Offers)
                {
                    Shown.push_back(offer->Guid());
                }
            });
        Seconds(0.5f);
    }
    // Kept out of the constructor because one test needs the player before the main menu has been
    // loaded.
    void EnterMainMenu()
    {
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }
    // Hands the player a full set of offers. A Cash pack of soft currency leads it, so even
    // Serve({}) gives a store that is not empty but has no gold.
    void Serve(const std::vector<std::pair<std::string, int>>& goldPacks)
    {
        std::vector<std::shared_ptr<ServerData::IClientOfferDto>> offers{Pack("Cash", EValueEntity::SoftCurrency, 8000)};
        for (const auto& [guid, count] : goldPacks)
        {
            offers.push_back(Pack(guid, EValueEntity::HardCurrency, count));
        }
        Player.Get<CUserOffers>().ServerSetup(ServerData::COffersDto(std::move(offers), {}, std::nullopt), true);
        Frames(2);
    }
    /// Asks for the pop-up as a buy short of gold does; answers how often the fallback ran.
    int TryOpen()
    {
        // The lambda counts into this local, which is read a second after the send, so a fallback
        // that runs some frames later is counted too.
        int fallbacks = 0;
        Player.Bus.Send(CTryOpenGoldenPackMenuSignal([&fallbacks] { ++fallbacks; }));
        Seconds(1);
        return fallbacks;
    }
    bool IsOpen() { return Find<Morvik::CMenuManager>().IsMenuActive(EMenuId::GoldenPackPopUpMenu); }
    CGoldenPackPopUpMenu& Menu() { return Find<CGoldenPackPopUpMenu>(); }
    void Close()
    {
        Menu().CloseThisMenu();
        Seconds(1);
    }
    // Gives one line for a card: guid, amount as shown and sprite name, as in "Small 100
    // store/pack_gold_1". A card without a sprite leaves the last part empty and so fails the
    // comparison. Cards must also be active in the hierarchy, which catches a hidden leftover.
    std::vector<std::string> CardTexts()
    {
        std::vector<std::string> texts;
        for (auto* card : Menu().Cards())
        {
            EXPECT_TRUE(card->Object().ActiveInHierarchy());
            const auto& picture = card->Object().FindPath("Card/Picture")->RequireComponent<OrvaneEngine::CUiComponentImage>().Sprite();
            texts.push_back(card->Offer()->Guid() + " " + card->ValueText().Text() + " " + (picture ? picture->Name() : std::string()));
        }
        return texts;
    }

    std::vector<std::string> Shown;
};

} // namespace

TEST_F(CGoldenPackTest, ItOpensOnlyWhileTheStoreSellsGoldAndOtherwiseRunsTheFallback)
{
    EnterMainMenu();
    // The Cash pack is still on sale, so the refusal comes from the lack of gold and not from an
    // empty store.
    Serve({});
    EXPECT_EQ(TryOpen(), 1);
    EXPECT_FALSE(IsOpen());
    // A request may carry no fallback; with no gold on sale it must simply open nothing.
    Player.Bus.Send(CTryOpenGoldenPackMenuSignal(nullptr));
    Seconds(1);
    EXPECT_FALSE(IsOpen());

    Serve({{"Small", 100}, {"Large", 1200}});
    EXPECT_EQ(TryOpen(), 0);
    ASSERT_TRUE(IsOpen());
    // Each size its own picture, as in the store.
    EXPECT_EQ(CardTexts(), (std::vector<std::string>{"Small 100 store/pack_gold_1", "Large 1 200 store/pack_gold_2"}));
    EXPECT_EQ(Shown, (std::vector<std::string>{"Small", "Large"}));
    ExpectTextsFit(Menu().Object());
    Shot("golden_pack");

    // Opened again on the same packs: the same cards, reported once.
    const auto cards = Menu().Cards();
    Close();
    EXPECT_EQ(TryOpen(), 0);
    // Compares card pointers, so rebuilt cards with equal texts would fail.
    EXPECT_EQ(Menu().Cards(), cards);
    EXPECT_EQ(Shown.size(), 2u);

    // The store's packs changed meanwhile: the cards follow them.
    Close();
    Serve({{"Medium", 550}});
    EXPECT_EQ(TryOpen(), 0);
    // The lone pack of 550 takes pack_gold_1, the picture the pack of 100 had before.
    EXPECT_EQ(CardTexts(), std::vector<std::string>{"Medium 550 store/pack_gold_1"});
}

TEST_F(CGoldenPackTest, APurchaseThroughACardClosesThePopUp)
{
    EnterMainMenu();
    // The processing overlay the purchase shows while the store works.
    Player.Bus.AddTaskHandler<CSetProcessingVisibleTask>([](const CSetProcessingVisibleTask&) {});
    Connection->NotifyServerReached();
    Connection->SetServerConnected();
    Serve({{"Small", 100}});
    ASSERT_EQ(TryOpen(), 0);
    // Read before the tap, so the check is on the gain of 100 and not on what the player starts
    // with.
    const int before = Player.Count(EValueEntity::HardCurrency);
    Tap(WindowCentre(Menu().Cards().front()->BuyButton().Object()));
    Seconds(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Player.Count(EValueEntity::HardCurrency), before + 100);
}

// Gold is on sale here, so the fallback is due to the missing main menu. The cached hud is checked
// before and after because a request that created one on the way would still leave the pop-up
// closed and pass unnoticed.
TEST_F(CGoldenPackTest, BeforeTheMainMenuWasEverShownItOpensNothingAndMakesNoMainMenuHud)
{
    // As in the first mission of a new player, whose gold is pressed over its result.
    Serve({{"Small", 100}});
    auto& huds = Resolve<CGameModeHudManager>();
    ASSERT_EQ(huds.TryGetCachedHud(EGameMode::MainMenu), nullptr);
    EXPECT_EQ(TryOpen(), 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(huds.TryGetCachedHud(EGameMode::MainMenu), nullptr);
}

/// The main menu with its store and a top-bar gold field beside it.
class CTopBarGoldTest : public CGameUiTest
{
protected:
    CTopBarGoldTest()
    {
        AddMainMenuHudLayout();
        AddLayout("mainmenu/marker_important");
        LoadScene("[{id: MainMenu, template: {assetPath: layouts/mainmenu/main_menu_hud.json}}]", R"(
  - name: Markers
    components:
      - type: CMarkersFactory
        fields: {markersData: [{type: Important, template: {assetPath: layouts/mainmenu/marker_important.json}},
                               {type: Notification, template: {assetPath: layouts/mainmenu/marker_important.json}}]}
  - name: Gold
    components:
      - {type: CRectTransform}
      - {type: CUiImage}
      - {type: CUiButton}
      - {type: CPlayerTopBarCurrencyGoTo, fields: {currency: HardCurrency, button: "Gold#CUiButton"}}
)");
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }
    CPlayerTopBarCurrencyGoTo& Gold() { return Find<CPlayerTopBarCurrencyGoTo>(); }
};

// The index has to return to 0 on the Map tab, so the field must follow the tab both ways and not
// merely note that the store was once opened.
TEST_F(CTopBarGoldTest, TheGoldFieldClicksItsSecondSoundOnlyWhileTheStoreIsOnScreen)
{
    EXPECT_EQ(Gold().SoundIndex(), 0);
    Player.Bus.Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::Store));
    Seconds(1);
    EXPECT_EQ(Gold().SoundIndex(), 1);
    Player.Bus.Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::Map));
    Seconds(1);
    EXPECT_EQ(Gold().SoundIndex(), 0);
}

} // namespace GoldenPackTests
