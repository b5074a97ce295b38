/*
 * Tests the menu that offers a try of a rifle on sale before a campaign mission, from the decision
 * to ask up to the mission load that follows. The first fixture calls the trigger directly, over a
 * rotation of two rifle offers and a bundle, and records the signals it sends. The second loads
 * the menu's layout into a scene, sends that same signal itself, taps the buttons and reads the
 * requested mission from the player's list of loads. The halves share the helpers that build
 * offers and pick missions, but meet only at the signal: no test runs trigger and menu together.
 */
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/offers/UserWeaponOffers.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/common/Tooltip.h"
#include "game/ui/popups/TryOfferGunMenu.h"
#include "game/ui/popups/TryOfferGunMenuTriggerController.h"
#include "game/ui/popups/WeaponsOfferPopUpMenuHandler.h"
#include "game/ui/tutorial/TutorialRectsProvider.h"
#include "support/game/GameUiTest.h"
#include "support/services/InstantPurchasing.h"
#include "PopUpHandlerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TryOfferGunTests
{

using namespace Morvik;
using namespace GameUiTests;
using ServerData::EGlobalVariable;
using ServerData::EMissionType;
using ServerData::EValueEntity;
using ServerData::EWeaponId;

const ServerData::CCampaignConfig& CampaignConfig()
{
    // One object for the whole run: AMission hands out pointers into it, and the tests compare
    // those by address.
    static const ServerData::CCampaignConfig campaign;
    return campaign;
}

/// The first chapter's second mission, as any campaign mission the menu could stand before.
SMissionPlayData AMission()
{
    const auto* chapter = CampaignConfig().GetChapter(ServerData::EChapterId::Chapter1);
    // Position 1 is the second mission; at() throws if the chapter is shorter, where plain
    // indexing would read past the end.
    return {chapter, chapter->GetCampaignMissions(0).at(1)};
}

/// A mission of the first chapter of that type, as the map's play button or a dialog would start one.
const ServerData::CMissionConfig& MissionOfType(EMissionType type)
{
    const auto& chapter = *CampaignConfig().GetChapter(ServerData::EChapterId::Chapter1);
    // Owns the missions made so far, so the returned reference outlives the call. Holding them by
    // pointer keeps their addresses fixed when the vector grows with a later call.
    static std::vector<std::unique_ptr<ServerData::CMissionConfig>> made;
    made.push_back(std::make_unique<ServerData::CMissionConfig>(chapter, chapter.GetChapterMissionsConfig(0), 1, 1,
                                                                ServerData::EMissionId{}, type, ServerData::EMissionVariant{},
                                                                ServerData::EMissionIcon::None, ServerData::EMissionPoster::None));
    return *made.back();
}

// Every offer made here has the same two prices, so the code under test can tell them apart only
// by id, rewards, tray icon and tags.
std::shared_ptr<CDynamicOffer> MakeOffer(const std::string& id, IOffer::CRewards rewards, ETrayIcon trayIcon,
                                         std::vector<ServerData::EOfferTag> tags)
{
    return std::make_shared<CDynamicOffer>(id, ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd10),
                                           ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd25), std::move(rewards),
                                           id, "", std::nullopt, 0, 1, 1, false, nullptr, nullptr, trayIcon, EOfferPlacement::Shop,
                                           std::move(tags), std::nullopt);
}

// A well-formed rifle offer: the tag WeaponOffer, the rifle's tag entity and some currency beside
// it. The error cases of the menu's tests each break one of these parts.
std::shared_ptr<CDynamicOffer> WeaponOffer(const ServerData::CWeaponsConfig& weapons, EWeaponId weapon)
{
    return MakeOffer("WeaponOffer" + Platform::EnumName(weapon),
                     {ServerData::CTagValueEntity::CreateNew(weapons.GetWeaponConfig(weapon).ValueEntity()),
                      ServerData::CConsumableValueEntity::HardCurrency(200)},
                     ETrayIcon::None, {ServerData::EOfferTag::WeaponOffer});
}

// ---- The trigger --------------------------------------------------------------------------------------------------

/// The trigger over a started player whose rotation holds both offered rifles and a bank bundle, in that order.
class CTryOfferGunTriggerTest : public PopUpHandlersTests::CPopUpHandlerTest
{
protected:
    CTryOfferGunTriggerTest()
    {
        Dragunov = WeaponOffer(World.Tables.Weapons, EWeaponId::DragunovGolden);
        Bones = WeaponOffer(World.Tables.Weapons, EWeaponId::M83A1Bones);
        Bundle = MakeOffer("Bundle", {ServerData::CConsumableValueEntity::HardCurrency(600)}, ETrayIcon::BankBundle, {});
        // The order of adding is the order of the rotation: place 0 is Dragunov, 1 is Bones and 2
        // is the bundle. MakeTrigger's rotationPlace counts on it.
        for (const auto& offer : {Dragunov, Bones, Bundle})
        {
            User.Offers().AddOffer(offer);
        }
        // Comes after the loop, so that the weapon offers are refreshed with all three in the
        // user's hands.
        World.Get<CUserWeaponOffers>().RefreshWeaponOffers();
        World.Bus.Subscribe<COpenTryOfferGunPopUpMenuSignal>(Scope, [this](const auto& signal) { Sent.push_back(signal); });
    }
    /// The schedule at that place of its rotation, and the trigger asking it.
    void MakeTrigger(int rotationPlace = 0, bool withSchedule = true)
    {
        // Set before the handler is made and initialized, so that the new schedule starts at this
        // place.
        User.GlobalVariables().SetVariable(EGlobalVariable::NextWeaponOfferIndex, rotationPlace);
        // Each call adds a fresh handler and injects the same Trigger again, so a test may call
        // this repeatedly to move along the rotation.
        auto& handler = AddHandler<CWeaponsOfferPopUpMenuHandler>();
        handler.Inject(Rects, World.Get<CUserWeaponOffers>(), User, Queue, World.Remote, Purchasing, World.Bus, &Debug);
        handler.Initialize();
        // A null handler stands for a scene that has no weapon offer schedule.
        Trigger.Inject(withSchedule ? &handler : nullptr, World.Get<CNewGamePlusProvider>(), World.Get<CUserWeaponOffers>(), User,
                       World.Tables.Weapons, World.Bus, &Debug);
    }
    // The chapter is the first one in each call, which fits both AMission and the missions that
    // MissionOfType makes.
    bool TryStart(const ServerData::CMissionConfig& mission) { return Trigger.TryOpenMenu(*AMission().first, mission); }
    bool TryStart() { return TryStart(*AMission().second); }

    TestSupport::CInstantPurchasing Purchasing;
    CTutorialRectsProvider Rects;
    CTryOfferGunMenuTriggerController Trigger;
    // Held as IOffer so that they compare directly with the offer in a sent signal.
    std::shared_ptr<IOffer> Dragunov, Bones, Bundle;
    std::vector<COpenTryOfferGunPopUpMenuSignal> Sent;
};

TEST_F(CTryOfferGunTriggerTest, AsksOnlyBeforeTheMissionThatMakesADueCountAndSendsTheRotationsRifleWithTheMission)
{
    MakeTrigger();
    // The first number is how many missions are already complete when the next is started. The
    // menu is due at 15 and 20, and the neighbours 14, 16 and 19 show that it is due at no count
    // beside them.
    for (const auto& [completed, asks] : {std::pair{14, false}, {15, true}, {16, false}, {19, false}, {20, true}})
    {
        // Tops the player up to the wanted count: from 14 the steps are 1, 1, 3 and 1. The counts
        // have to ascend, since missions are only ever added.
        CompleteMissions(completed - Completed());
        Sent.clear();
        EXPECT_EQ(TryStart(), asks) << completed;
        ASSERT_EQ(Sent.size(), asks ? 1u : 0u) << completed;
        if (asks)
        {
            // The same rifle at 15 and at 20: asking alone does not move the rotation on.
            EXPECT_EQ(Sent[0].Offer, Dragunov);
            EXPECT_EQ(Sent[0].MissionData, AMission());
        }
    }
    EXPECT_TRUE(User.Weapons().ShownTryGunOffersForChapter().empty()) << "only the menu, once filled, marks the rifle shown";
}

TEST_F(CTryOfferGunTriggerTest, NeverAsksWithPopUpsOffInNewGamePlusForADefendMissionOrADuelOrWithoutTheSchedule)
{
    MakeTrigger();
    CompleteMissions(15);
    // Proves that count, rotation and mission are all right for asking, so each refusal below is
    // owed to the one thing changed for it.
    ASSERT_TRUE(TryStart()) << "the due mission asks";
    Sent.clear();
    EXPECT_FALSE(TryStart(MissionOfType(EMissionType::Grinding)));
    EXPECT_FALSE(TryStart(MissionOfType(EMissionType::Duel)));
    Debug.SetShowPopUps(false);
    EXPECT_FALSE(TryStart());
    Debug.SetShowPopUps(true);
    // Left until last because nothing here sets the cycle back.
    World.Get<CNewGamePlusProvider>().IncrementCycle();
    EXPECT_FALSE(TryStart());
    EXPECT_TRUE(Sent.empty());
}

TEST_F(CTryOfferGunTriggerTest, ARifleAskedAlreadyInTheChapterIsNotAskedAgainAndABankBundleNeverIs)
{
    // The count stays at 15 for all rows, so it is due throughout and only the rotation's place
    // and the shown rifles decide.
    CompleteMissions(15);
    struct SCase
    {
        int RotationPlace;
        std::vector<EWeaponId> Shown;
        bool Asks;
    };
    // Shown rifles pile up on the one user from row to row. In the third row Dragunov is still
    // marked, yet place 1 asks, because the mark concerns Dragunov and the offer there is Bones.
    // The last row reaches the bundle, which has no rifle to try.
    for (const auto& [place, shown, asks] : {SCase{0, {}, true}, SCase{0, {EWeaponId::DragunovGolden}, false},
                                             SCase{1, {EWeaponId::DragunovGolden}, true}, SCase{2, {}, false}})
    {
        // Sent is not cleared between rows, so each row counts only what it added and the two
        // offers can be compared after the loop.
        const std::size_t sentBefore = Sent.size();
        for (const EWeaponId weapon : shown)
        {
            User.Weapons().AddShownTryGunId(weapon);
        }
        MakeTrigger(place);
        EXPECT_EQ(TryStart(), asks) << place;
        EXPECT_EQ(Sent.size() - sentBefore, asks ? 1u : 0u) << place;
    }
    // The first and third rows are the ones that ask, in that order.
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_EQ(Sent[0].Offer, Dragunov);
    EXPECT_EQ(Sent[1].Offer, Bones);
    MakeTrigger(0, false);
    EXPECT_FALSE(TryStart()) << "a scene without the weapon offer schedule has nothing due";
}

// ---- The menu -----------------------------------------------------------------------------------------------------

class CTryOfferGunMenuTest : public CGameUiTest
{
protected:
    /// With the scene's other parts beside the menus, such as the game's tooltip.
    explicit CTryOfferGunMenuTest(const std::string& extraChildren = "")
    {
        // The weapons' resources and the menu's layout are registered before the scene loads, and
        // the main menu mode is announced only once the scene has had a frame.
        FillWeaponResourceConfigs(Player.Resources);
        AddMenuLayout(EMenuId::TryOfferGunMenu, "popups/try_offer_gun_menu");
        LoadScene("[]", extraChildren);
        Frame();
        auto mode = std::make_shared<CMainMenuGameMode>();
        // Set before the signal goes out, so that a listener asking for the current mode finds the
        // one it is being told about.
        Modes.Current = mode;
        Player.Bus.Send(CGameModeActivatedSignal(mode));
        Frame();
    }
    // Sends the signal that the trigger would send, always with AMission, and waits before looking
    // the menu up. A test that must see the menu while it is still opening has to send the signal
    // itself.
    CTryOfferGunMenu& Open(std::shared_ptr<IOffer> offer)
    {
        Player.Bus.Send(COpenTryOfferGunPopUpMenuSignal(AMission(), std::move(offer)));
        Settle();
        return Find<CTryOfferGunMenu>();
    }
    CTryOfferGunMenu& Open(EWeaponId weapon) { return Open(WeaponOffer(Player.Tables.Weapons, weapon)); }
    // One second of game time, enough for the menu to finish opening or closing before a test
    // reads its state.
    void Settle() { Seconds(1.0f); }
    void Back()
    {
        Player.Bus.Send(CEscapePressedSignal{});
        Settle();
    }
    // Taps the middle of the element on screen instead of calling the button's handler, so the
    // press takes the way a finger's would. The path must exist, as the result of FindPath is used
    // unchecked.
    void Press(CTryOfferGunMenu& menu, const std::string& path)
    {
        Tap(WindowCentre(*menu.Object().FindPath(path)));
        Settle();
    }
    static std::string TextAt(CTryOfferGunMenu& menu, const std::string& path)
    {
        return menu.Object().FindPath(path)->GetComponent<OrvaneEngine::CUiComponentText>()->Text();
    }
    // Looks at the whole chain of parents, so a button also counts as hidden when only the pulse
    // object around it is switched off.
    static bool Shown(CTryOfferGunMenu& menu, const std::string& path) { return menu.Object().FindPath(path)->ActiveInHierarchy(); }
    // A coroutine that finishes without waiting. It takes the flag by value, so the answer keeps
    // what was true when the request came in.
    static CTask<CPlayAdResponse> Answer(bool watched) { co_return CPlayAdResponse(watched); }
    // Read from the weapon tables and not listed by hand, so a rifle that becomes offer-only is
    // picked up by the test of the menu's looks.
    std::vector<EWeaponId> OfferOnlyWeapons() const
    {
        std::vector<EWeaponId> weapons;
        for (const auto& config : Player.Tables.Weapons.Weapons())
        {
            if (config.IsOfferOnly())
            {
                weapons.push_back(config.Id());
            }
        }
        return weapons;
    }
};

TEST_F(CTryOfferGunMenuTest, EveryRifleThatOnlyAnOfferSellsDressesTheMenuInItsOwnLook)
{
    const auto offerOnly = OfferOnlyWeapons();
    // The strip colours are compared as a pair at the end, which needs exactly two rifles here.
    ASSERT_EQ(offerOnly.size(), 2u);
    std::vector<Platform::SColor> stripColours;
    for (const EWeaponId weapon : offerOnly)
    {
        // The same user goes through the loop, so the list of shown rifles already holds the first
        // one when the second is opened.
        const std::size_t shownBefore = User->Weapons().ShownTryGunOffersForChapter().size();
        auto& menu = Open(weapon);
        const auto& visuals = menu.WeaponVisuals();
        const auto found = std::ranges::find(visuals, weapon, &STryOfferGunWeaponVisual::WeaponId);
        // Has to stop the test, because found is dereferenced from here on.
        ASSERT_NE(found, visuals.end()) << Platform::EnumName(weapon) << " has no look in the try-offer-gun menu";
        ASSERT_TRUE(menu.IsFilled()) << Platform::EnumName(weapon);
        EXPECT_EQ(menu.TargetWeapon()->Id(), weapon);
        EXPECT_EQ(TextAt(menu, "Table/TitleStrip/Title"), CTranslation::Instance()->GetText(found->LocalizationTitleKey));
        // The first chapter is the last unlocked, and an offered rifle comes for three tiers.
        EXPECT_EQ(TextAt(menu, "Table/Showcase/Tier/Text"), "Tier 1-3");
        // Checks all the looks and not just the chosen one, so particles left on from the rifle
        // before would be caught.
        for (const auto& visual : visuals)
        {
            EXPECT_EQ(visual.ParticleSource->ActiveSelf(), visual.WeaponId == weapon) << Platform::EnumName(visual.WeaponId);
        }
        const auto* backdrop = menu.Object().FindPath("Table/Showcase/Backdrop")->GetComponent<OrvaneEngine::CUiComponentImage>();
        // The look names its backdrop, and the atlas turns that name into the sprite the image
        // should hold.
        EXPECT_EQ(backdrop->Sprite(), CUiSystem::Current().Sprites().Find(found->SpecialBackground));
        stripColours.push_back(menu.Object().FindPath("Table/TitleStrip")->GetComponent<CUiGraphic>()->Color());
        // Exactly one more entry, which also makes the back() below valid.
        ASSERT_EQ(User->Weapons().ShownTryGunOffersForChapter().size(), shownBefore + 1);
        EXPECT_EQ(User->Weapons().ShownTryGunOffersForChapter().back(), weapon);
        EXPECT_TRUE(Shown(menu, "Table/TryPulse/TryGun"));
        EXPECT_FALSE(Shown(menu, "Table/AdPulse/TryGunForAd"));
        ExpectTextsFit(menu.Object());
        Shot("try_offer_gun_" + Platform::EnumName(weapon));
        // A filled menu does not give way to the back key, so the miss-out button is the way to
        // close it before the next rifle is opened.
        Press(menu, "Table/MissOut");
        ASSERT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
        EXPECT_FALSE(found->ParticleSource->ActiveSelf()) << "the particles go out with the menu";
    }
    EXPECT_NE(stripColours[0], stripColours[1]) << "each rifle's place picks its own colours";
}

TEST_F(CTryOfferGunMenuTest, OnceFilledNeitherTheBackKeyNorATapBesideTheCardClosesItForTheMissionsEnergyIsSpent)
{
    auto& menu = Open(EWeaponId::DragunovGolden);
    ASSERT_TRUE(menu.IsFilled());
    // A point near the window's corner, well away from the card in the middle.
    Tap(vec2(8, 8));
    Settle();
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened) << "a tap beside the card";
    Back();
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened) << "the back key";
    EXPECT_TRUE(Player.LoadedMissions.empty());
}

TEST_F(CTryOfferGunMenuTest, AnOfferItCannotShowIsLoggedAndLeavesTheMenuUnfilledWithNothingToTry)
{
    const auto& weapons = Player.Tables.Weapons;
    const auto rifle = ServerData::CTagValueEntity::CreateNew(weapons.GetWeaponConfig(EWeaponId::DragunovGolden).ValueEntity());
    const auto gold = ServerData::CConsumableValueEntity::HardCurrency(100);
    const auto weaponTag = std::vector{ServerData::EOfferTag::WeaponOffer};
    struct SCase
    {
        std::shared_ptr<IOffer> Offer;
        std::string Error;
    };
    // Each row gets one check further than the last: no weapon tag, then the tag without any tag
    // entity among the rewards, then a tag entity that is no weapon. In the third row the currency
    // comes first, so the menu has to look past it to reach NoAds.
    const std::vector<SCase> cases = {
        {MakeOffer("NotTagged", {rifle}, ETrayIcon::None, {}), "Offer NotTagged has not a weapon offer."},
        {MakeOffer("NoRifle", {gold}, ETrayIcon::None, weaponTag), "Weapon offer NoRifle has not a tag value entity as a reward."},
        {MakeOffer("NotARifle", {gold, ServerData::CTagValueEntity::CreateNew(EValueEntity::NoAds)}, ETrayIcon::None, weaponTag),
         "Weapon offer NotARifle has invalid weapon id NoAds."},
    };
    for (const auto& [offer, error] : cases)
    {
        auto& menu = Open(offer);
        EXPECT_EQ(Errors.Count(error), 1) << error;
        // Taken off the log once counted, as the error is expected here.
        Errors.Forget(error);
        EXPECT_FALSE(menu.IsFilled()) << error;
        EXPECT_FALSE(Shown(menu, "Table/TryPulse/TryGun")) << error;
        EXPECT_FALSE(Shown(menu, "Table/AdPulse/TryGunForAd")) << error;
        // The first row does contain a rifle, yet it must not be marked: a mark would keep the
        // trigger from asking for it again in this chapter.
        EXPECT_TRUE(User->Weapons().ShownTryGunOffersForChapter().empty()) << error;
        // Unfilled, it is an empty screen: the back key leaves it, and no mission starts.
        Back();
        EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed) << error;
    }
    EXPECT_TRUE(Player.LoadedMissions.empty());
}

TEST_F(CTryOfferGunMenuTest, EitherChoiceStartsTheMissionTheMissOutWithTheRifleInHandTheTryWithTheOfferedOneAsAPreview)
{
    // The expected weapon and tier for missing out are read from the player, so the test does not
    // depend on which rifle a new player holds.
    const auto& equipped = *User->Weapons().EquippedWeapon();
    struct SCase
    {
        const char* Button;
        EWeaponId Weapon;
        int Tier;
        bool Preview;
    };
    // Both rows are offered the same rifle, M83A1Bones. Missing out must load the equipped rifle
    // at its own tier and not as a preview, while trying must load the offered one at tier 1 and
    // as a preview.
    for (const auto& [button, weapon, tier, preview] :
         {SCase{"Table/MissOut", equipped.Id(), equipped.Tier(), false}, SCase{"Table/TryPulse/TryGun", EWeaponId::M83A1Bones, 1, true}})
    {
        // Cleared for each row, so that the single load found below belongs to this press.
        Player.LoadedMissions.clear();
        auto& menu = Open(EWeaponId::M83A1Bones);
        Press(menu, button);
        EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed) << button;
        ASSERT_EQ(Player.LoadedMissions.size(), 1u) << button;
        const auto& task = Player.LoadedMissions[0];
        EXPECT_EQ(task.ChapterConfig, AMission().first);
        // Compared by address: the task must carry the mission given to the menu, not another with
        // equal contents.
        EXPECT_EQ(task.MissionConfig.get(), AMission().second);
        EXPECT_EQ(task.WeaponId, weapon) << button;
        EXPECT_EQ(task.WeaponTier, tier) << button;
        EXPECT_EQ(task.IsWeaponPreview, preview) << button;
    }
}

TEST_F(CTryOfferGunMenuTest, WithTheTryForAnAdSwitchOnlyAWatchedAdvertStartsTheTry)
{
    // Set before the menu opens, since which of the two try buttons is active is checked as soon
    // as it has.
    Player.Remote.Overrides[ERemoteConfigKey::TryGunForAd] = "true";
    auto& menu = Open(EWeaponId::DragunovGolden);
    EXPECT_FALSE(Shown(menu, "Table/TryPulse/TryGun"));
    EXPECT_TRUE(Shown(menu, "Table/AdPulse/TryGunForAd"));
    // The advert's line beside its icon names the try; the line above says what the press asks, not the same words.
    const std::string tryIt = CTranslation::Instance()->GetText("Button.TryGun").value_or("");
    EXPECT_NE(TextAt(menu, "Table/AdPulse/TryGunForAd/Price").find(tryIt), std::string::npos);
    // Compared in capitals, so that a line repeating the button's words in upper case would be
    // caught as well.
    EXPECT_NE(TextAt(menu, "Table/AdPulse/TryGunForAd/Action"), Platform::ToUpper(tryIt));
    ExpectTextsFit(menu.Object());
    Shot("try_offer_gun_for_ad");
    bool watched = false;
    int adverts = 0;
    // Both locals are captured by reference: setting watched later changes the next answer without
    // a second handler, and adverts counts the requests that reached it.
    Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
        [&watched, &adverts](const CPlayAdRequest& request, CCancellationToken)
        {
            EXPECT_EQ(request.Placement, ServerData::EAdPlacement::TryGunForAd);
            ++adverts;
            return Answer(watched);
        });
    Press(menu, "Table/AdPulse/TryGunForAd");
    EXPECT_EQ(adverts, 1);
    // The menu stays open with its button working, which the second press below relies on.
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened) << "an advert that failed gives no try";
    EXPECT_TRUE(Player.LoadedMissions.empty());
    watched = true;
    Press(menu, "Table/AdPulse/TryGunForAd");
    ASSERT_EQ(Player.LoadedMissions.size(), 1u);
    EXPECT_EQ(Player.LoadedMissions[0].WeaponId, EWeaponId::DragunovGolden);
    EXPECT_TRUE(Player.LoadedMissions[0].IsWeaponPreview);
}

/// The menu under the game's floating tooltip, on a canvas of its own as in the base scene.
class CTryOfferGunMenuTooltipTest : public CTryOfferGunMenuTest
{
protected:
    // The base constructor loads the scene, so the overlay has to be passed to it and cannot be
    // added in this body.
    CTryOfferGunMenuTooltipTest() : CTryOfferGunMenuTest(TooltipOverlay) {}
};

TEST_F(CTryOfferGunMenuTooltipTest, AnAdvertThatFailsSaysSoClearOfTheMenusButtonsAllTheWayUpItsDrift)
{
    Player.Remote.Overrides[ERemoteConfigKey::TryGunForAd] = "true";
    auto& menu = Open(EWeaponId::DragunovGolden);
    // As the advert service does: the failure's tooltip goes out before the answer.
    Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
        [this](const CPlayAdRequest&, CCancellationToken)
        {
            Player.Bus.Send(OrvaneEngine::CSignalTooltip("Ads.Failed"));
            return Answer(false);
        });
    // A bare tap and a short wait instead of Press, whose full second would skip the tooltip's
    // first position.
    Tap(WindowCentre(*menu.Object().FindPath("Table/AdPulse/TryGunForAd")));
    Seconds(0.2f);
    auto& tooltip = Find<CTooltip>().Object();
    ASSERT_TRUE(tooltip.ActiveInHierarchy());
    // Used at both ends of the drift, with a word for the failure message that tells which end it
    // was.
    const auto expectClear = [&](const char* when)
    { ExpectTooltipClearOf(menu.Object(), {"Table/MissOut", "Table/AdPulse/TryGunForAd"}, when); };
    expectClear("as it shows");
    Shot("try_offer_gun_ad_failed_tooltip");
    Seconds(2.1f);
    // At about 2.3 seconds after the tap the tooltip must still be showing, otherwise the check
    // that follows would prove nothing.
    ASSERT_TRUE(tooltip.ActiveInHierarchy());
    expectClear("once it has drifted up");
}

TEST_F(CTryOfferGunMenuTest, InTheLateLabelButtonLayoutTheMissOutWaitsForItsLabel)
{
    Player.Remote.Overrides[ERemoteConfigKey::UxButtonLayoutVariant] = "1";
    // Sent directly because Open waits a full second, which is longer than the 0.7 seconds at
    // which the button is to be seen still hidden.
    Player.Bus.Send(COpenTryOfferGunPopUpMenuSignal(AMission(), WeaponOffer(Player.Tables.Weapons, EWeaponId::DragunovGolden)));
    // Open, and half of the label's delay gone.
    Seconds(0.7f);
    auto& menu = Find<CTryOfferGunMenu>();
    auto& missOut = *menu.Object().FindPath("Table/MissOut");
    // Invisible and not interactable are checked together, since a button that cannot be seen must
    // not take a tap either.
    EXPECT_EQ(missOut.GetComponent<CUiImage>()->Color().a, 0);
    EXPECT_FALSE(missOut.GetComponent<OrvaneEngine::CUiButton>()->IsInteractable());
    // About 2.2 seconds after the signal in all, by which time the label's delay is over.
    Seconds(1.5f);
    EXPECT_TRUE(missOut.GetComponent<OrvaneEngine::CUiButton>()->IsInteractable());
}

TEST_F(CTryOfferGunMenuTest, TheTierRangeRunsFromTheLastUnlockedChaptersDisplayTierOverTheRiflesTiers)
{
    // Four chapters done: the fifth is the last unlocked.
    auto& campaign = User->PlayModes().GetCampaign();
    // Stops at the first chapter above 4, so it counts on the chapters coming in ascending order.
    for (const auto& chapter : campaign.AllChapters())
    {
        if (static_cast<int>(chapter->Id()) > 4)
        {
            break;
        }
        // Completes each campaign mission of the chapter, by type and index, so that the next
        // chapter unlocks.
        for (const auto& mission : chapter->GetCampaignMissions())
        {
            campaign.CompleteMission(chapter->Id(), mission->Type(), mission->Index());
        }
    }
    // The two numbers behind the expected text: it starts at display tier 5 and covers three
    // tiers, so it ends at 5 + 3 - 1 = 7. Should the tables change, these assertions fail first
    // and show which number moved.
    ASSERT_EQ(campaign.GetLastUnlockedChapterTier(), 5);
    ASSERT_EQ(Player.Tables.Weapons.GetNextTiers(EWeaponId::DragunovGolden), 3);
    EXPECT_EQ(TextAt(Open(EWeaponId::DragunovGolden), "Table/Showcase/Tier/Text"), "Tier 5-7");
}

} // namespace TryOfferGunTests
