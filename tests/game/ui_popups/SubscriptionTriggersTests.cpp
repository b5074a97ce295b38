/*
 * Tests the two triggers behind the subscription's try-gun flow: one turns the start of certain
 * campaign missions into a signal that opens the try-gun menu, the other queues the subscription
 * offer's pop-up for the player's return to the main menu. Both fixtures hand their trigger the
 * user and bus of the shared pop-up fixture. Tests drive the triggers by direct calls or bus
 * signals, and read the outcome from return values, the action queue and the vectors that the
 * fixtures' subscriptions fill. In the offer tests the order of calls is the subject: the try-gun
 * signal arms the trigger, and a later activation of the main menu is when the queue may receive
 * an action.
 */
#include "engine/events/EventBus.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/store/ESubscription.h"
#include "services/purchasing/Purchasing.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/ui/popups/SubscriptionTryGunMenuTriggerController.h"
#include "game/ui/subscription/SubscriptionOfferMenuTrigger.h"
#include "support/services/InstantPurchasing.h"
#include "PopUpHandlerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace SubscriptionTriggersTests
{

using namespace Morvik;
using PopUpHandlersTests::CPopUpHandlerTest;
using ServerData::EChapterId;

/// The player becomes a subscriber, as the subscription's offer makes one when it is claimed.
void Subscribe(CUser& user)
{
    // Ownership of the premium tag is all that changes here. No offer is bought, so a test that
    // also needs the offer used up has to call OnBuy itself.
    user.OwnedValueEntities().Add(ServerData::CTagValueEntity::PremiumSubscription(), ServerData::EEntityModificationSource::Subscription,
                                  "");
}

const ServerData::CCampaignConfig& CampaignConfig()
{
    // Built on first use and kept for the whole run, because the tests compare chapter pointers
    // and so need the same object from each call.
    static const ServerData::CCampaignConfig campaign;
    return campaign;
}

/// The chapter's mission with that number, counted from 1 as the trigger counts them.
const ServerData::CMissionConfig& Mission(const ServerData::CCampaignChapterConfig& chapter, int number)
{
    for (const auto* mission : chapter.GetCampaignMissions(0))
    {
        // Index() counts from 0, so number 6 finds the mission whose index is 5.
        if (mission->Index() + 1 == number)
        {
            return *mission;
        }
    }
    // A wrong number in a test's table ends that test with the chapter and number in the message,
    // as there is no mission to return a reference to.
    throw std::out_of_range("no mission " + std::to_string(number) + " in chapter " +
                            std::to_string(static_cast<int>(chapter.ChapterId())));
}

// Keeps the trigger's two results apart: TryStart gives back what TryOpenMenu returned, and Sent
// holds what went out on the bus. The tests check both, so that the menu is asked for exactly when
// the mission is held back.
class CTryGunTriggerTest : public CPopUpHandlerTest
{
protected:
    CTryGunTriggerTest()
    {
        // The trigger works on the fixture's own user and debug switches, so a change that a test
        // makes afterwards takes effect at the next TryStart.
        Trigger.Inject(World.Get<CNewGamePlusProvider>(), World.Bus, User, &Debug);
        World.Bus.Subscribe<COpenSubscriptionTryGunMenuSignal>(Scope, [this](const COpenSubscriptionTryGunMenuSignal& signal)
                                                               { Sent.push_back(signal.MissionData); });
    }
    bool TryStart(EChapterId chapterId, int number)
    {
        const auto& chapter = *CampaignConfig().GetChapter(chapterId);
        return Trigger.TryOpenMenu(chapter, Mission(chapter, number));
    }

    CSubscriptionTryGunMenuTriggerController Trigger;
    std::vector<SMissionPlayData> Sent;
};

TEST_F(CTryGunTriggerTest, OnlyTheChosenMissionsOpenTheMenuInsteadOfStarting)
{
    struct SCase
    {
        EChapterId Chapter;
        int Number;
        bool Opens;
    };
    // The refusals sit close to the hits. Missions 5 and 7 of chapter 1 surround its 6, while 8
    // opens the menu in chapter 3 but not in chapter 2, and 6 in chapters 1 and 2 but not in 3. A
    // table that ignored the chapter would fail here.
    const std::vector<SCase> cases = {
        {EChapterId::Chapter1, 6, true},  {EChapterId::Chapter1, 11, true}, {EChapterId::Chapter2, 6, true},
        {EChapterId::Chapter2, 11, true}, {EChapterId::Chapter3, 8, true},  {EChapterId::Chapter1, 7, false},
        {EChapterId::Chapter1, 5, false}, {EChapterId::Chapter3, 6, false}, {EChapterId::Chapter2, 8, false},
    };
    for (const auto& [chapterId, number, opens] : cases)
    {
        Sent.clear();
        EXPECT_EQ(TryStart(chapterId, number), opens) << static_cast<int>(chapterId) << " " << number;
        // An assertion that stops the test, since Sent[0] is read next and must exist.
        ASSERT_EQ(Sent.size(), opens ? 1u : 0u);
        if (opens)
        {
            // The menu gets the very mission the player started, to start it in turn.
            EXPECT_EQ(Sent[0].first, CampaignConfig().GetChapter(chapterId));
            EXPECT_EQ(Sent[0].second->Index() + 1, number);
        }
    }
    // The third chapter of this campaign is shorter than the table's last mission.
    EXPECT_TRUE(CSubscriptionTryGunMenuTriggerController::CheckForTriggers(EChapterId::Chapter3, 15));
    // Equals the lowest mission number that opens the menu in the cases above.
    EXPECT_EQ(CSubscriptionTryGunMenuTriggerController::FirstMissionTierForPopUp, 6);
}

// Both obstacles are tried on chapter 1's mission 6, which opens the menu for a plain player, so a
// refusal can only come from the obstacle.
TEST_F(CTryGunTriggerTest, ASecondPassThroughTheCampaignOrPopUpsSwitchedOffStartTheMissionDirectly)
{
    Debug.SetShowPopUps(false);
    EXPECT_FALSE(TryStart(EChapterId::Chapter1, 6));
    // Switched on again first, so that the second refusal is owed to the cycle alone.
    Debug.SetShowPopUps(true);
    World.Get<CUserGlobalVariables>().SetVariable(ServerData::EGlobalVariable::NewGamePlusCycle, 1);
    EXPECT_FALSE(TryStart(EChapterId::Chapter1, 6));
    EXPECT_TRUE(Sent.empty());
}

TEST_F(CTryGunTriggerTest, ASubscriberStartsTheChosenMissionsDirectly)
{
    Subscribe(User);
    EXPECT_FALSE(TryStart(EChapterId::Chapter1, 6));
    EXPECT_FALSE(TryStart(EChapterId::Chapter2, 11));
    EXPECT_TRUE(Sent.empty());
}

class COfferTriggerTest : public CPopUpHandlerTest
{
protected:
    COfferTriggerTest()
    {
        // Members are built before this body runs, so the trigger already refers to the store when
        // the store gets its bus. Initialize is left to each test, because the store's readiness
        // is one of the conditions tested.
        Store.Inject(World.Bus);
        World.Bus.Subscribe<COpenPopUpOfferMenuSignal>(Scope,
                                                       [this](const COpenPopUpOfferMenuSignal& signal) { Opened.push_back(signal); });
    }
    /// Sold once, as the server sells it.
    std::shared_ptr<CDynamicOffer> AddPremiumOffer()
    {
        auto offer =
            std::make_shared<CDynamicOffer>("Premium", ServerData::CSubscriptionValueEntity::CreateNew(ServerData::ESubscription::Premium),
                                            nullptr, IOffer::CRewards{ServerData::CConsumableValueEntity::HardCurrency(100)}, "Premium", "",
                                            std::nullopt, 0, 1, 1, false, nullptr, nullptr, ETrayIcon::None, EOfferPlacement::Popup,
                                            std::vector<ServerData::EOfferTag>{ServerData::EOfferTag::SubscriptionOffer}, std::nullopt);
        // The user and the test share one offer object, which lets a test compare it with the
        // signal's offer by pointer or use it up with OnBuy.
        User.Offers().AddOffer(offer);
        return offer;
    }
    void OpenTryGunMenu() { World.Bus.Send(COpenSubscriptionTryGunMenuSignal({})); }
    void Gameplay() { World.Bus.Send(CGameModeActivatedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{}))); }
    void CloseOfferMenu(std::shared_ptr<IOffer> offer) { World.Bus.Send(CPopUpOfferMenuClosedSignal(std::move(offer))); }

    // Must stay declared before Trigger, whose initializer takes the store.
    TestSupport::CInstantPurchasing Store;
    CSubscriptionOfferMenuTrigger Trigger{Queue, Store, World.Bus, User};
    std::vector<COpenPopUpOfferMenuSignal> Opened;
};

// Follows one full round: armed by the menu, kept through gameplay, queued on the map, shown, then
// cleared by the offer's own closing.
TEST_F(COfferTriggerTest, BackOnTheMapAfterTheTryGunMissionTheOfferPopsUpOnceBeforeTheOtherPopUps)
{
    Store.Initialize();
    const auto offer = AddPremiumOffer();
    EXPECT_FALSE(Trigger.IsSubscriptionOfferPopUpPending());
    OpenTryGunMenu();
    // Pending from the menu's opening on, through the mission, so that nothing else takes the map's first moment.
    EXPECT_TRUE(Trigger.IsSubscriptionOfferPopUpPending());
    Gameplay();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    // Loading the main menu keeps the offer pending; the action is looked for only after the
    // activation that follows.
    LoadMainMenu();
    EXPECT_TRUE(Trigger.IsSubscriptionOfferPopUpPending());
    ActivateMainMenu();
    ASSERT_EQ(Queue.ActionsToExecute(), 1);
    EXPECT_EQ(Queue.Actions[0]->Priority(), CSubscriptionOfferMenuTrigger::PopUpPriority);
    EXPECT_TRUE(Queue.Actions[0]->IsPriorityPresentation());
    Queue.RunAll();
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0].Offer, offer);
    EXPECT_FALSE(Opened[0].PulseNoAdsIcon);
    // Running the action opens the offer but does not end the pending state, which lasts until the
    // closing signal for this offer.
    EXPECT_TRUE(Trigger.IsSubscriptionOfferPopUpPending());
    // Another offer's pop-up closing leaves it pending; its own clears it.
    CloseOfferMenu(std::make_shared<CDynamicOffer>("Pack", nullptr, nullptr, IOffer::CRewards{}, "Pack", "", std::nullopt, 0, std::nullopt,
                                                   std::nullopt, false, nullptr, nullptr, ETrayIcon::None, EOfferPlacement::Popup,
                                                   std::vector<ServerData::EOfferTag>{}, std::nullopt));
    EXPECT_TRUE(Trigger.IsSubscriptionOfferPopUpPending());
    CloseOfferMenu(offer);
    EXPECT_FALSE(Trigger.IsSubscriptionOfferPopUpPending());
    // A later return without a new try-gun menu shows nothing.
    Gameplay();
    ActivateMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
}

TEST_F(COfferTriggerTest, TheOfferWaitsForTheStoreToShowItsPrice)
{
    AddPremiumOffer();
    OpenTryGunMenu();
    ActivateMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    EXPECT_FALSE(Trigger.IsSubscriptionOfferPopUpPending());
    Store.Initialize();
    // No second try-gun signal was sent, so the activation before the store was ready did not
    // spend the try.
    EXPECT_TRUE(Trigger.IsSubscriptionOfferPopUpPending());
    ActivateMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 1);
}

TEST_F(COfferTriggerTest, WithoutAPremiumOfferTheTryIsSpentAndNothingPopsUpLater)
{
    Store.Initialize();
    OpenTryGunMenu();
    EXPECT_FALSE(Trigger.IsSubscriptionOfferPopUpPending());
    ActivateMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    // Unlike a store that is late, a missing offer does spend the try: the offer added now comes
    // too late, and only another try-gun signal could arm the trigger.
    AddPremiumOffer();
    ActivateMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    EXPECT_FALSE(Trigger.IsSubscriptionOfferPopUpPending());
}

TEST_F(COfferTriggerTest, ASubscriberIsOfferedNothingAfterTheTryGunMission)
{
    Store.Initialize();
    const auto offer = AddPremiumOffer();
    // Bought from the tray before the mission: the offer is used up and the player subscribed.
    offer->OnBuy();
    Subscribe(User);
    OpenTryGunMenu();
    EXPECT_FALSE(Trigger.IsSubscriptionOfferPopUpPending()) << "nothing for the other pop-ups to give way to";
    ActivateMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    EXPECT_TRUE(Opened.empty());
}

} // namespace SubscriptionTriggersTests
