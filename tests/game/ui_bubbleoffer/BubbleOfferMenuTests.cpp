/*
 * Runs the supply-drop menu through whole openings in simulated time, from the entrance to the
 * claim, the advert and the closing. The fixture answers advert requests with a task that stays
 * pending until a test sets its result, and it records the placements asked for and the gains
 * whose source is the supply drop. A fixture test opens the menu by signal, steps to a chosen
 * moment and checks state, gains and input lock there. The order matters: a claim is tapped after
 * the entrance has run out, because the entrance holds touches until then.
 */
#include "game/ui/bubbleoffer/BubbleOfferMenu.h"

#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IInputLock.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/IValueEntity.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/bubbleoffer/BubbleOfferMenuAnimation.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <memory>
#include <string>
#include <vector>

namespace BubbleOfferTests
{
namespace
{

using namespace GameUiTests;
using OrvaneEngine::EMenuState;
using ServerData::EEntityModificationSource;
using ServerData::EValueEntity;

// The source comes in by value, so the coroutine's own copy keeps it alive across the wait. With a
// null source the advert counts as watched to the end; otherwise the answer is whatever the test
// later gives to SetResult.
CTask<CPlayAdResponse> AnswerAdvert(std::shared_ptr<CCompletionSource<CPlayAdResponse>> response)
{
    if (!response)
    {
        co_return CPlayAdResponse(true);
    }
    co_return co_await response->Wait();
}

/// The shipped supply-drop menu over the base scene, with adverts that wait for the test's answer.
class CBubbleOfferMenuTest : public CGameUiTest
{
protected:
    CBubbleOfferMenuTest()
    {
        TestSupport::AddSpriteFile(Ui.Sprites(), "icons/ad", ContentPath("icons/ad.svg"));
        LoadMenuScene({{EMenuId::BubbleOfferMenu, "bubbleoffer/bubble_offer_menu"}});
        Player.Bus.Subscribe<CEntitiesGainedSignal>(
            [this](const CEntitiesGainedSignal& signal)
            {
                // Gains from other sources are left out, so the sizes checked in the tests count
                // supply-drop payouts alone.
                if (signal.Source == EEntityModificationSource::SupplyDropOffer)
                {
                    Gains.push_back(signal);
                }
            });
        Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
            [this](const CPlayAdRequest& request, CCancellationToken)
            {
                Placements.push_back(request.Placement);
                // HeldAdvert is read when a request arrives, not when the handler is added, so it
                // may be filled after this registration.
                return AnswerAdvert(HeldAdvert);
            });
        HeldAdvert = std::make_shared<CCompletionSource<CPlayAdResponse>>();
    }

    CBubbleOfferMenu& Menu() { return Find<CBubbleOfferMenu>(); }
    // Two frames let the signal take effect while the entrance is still at its very start. A
    // longer wait here would break the check that a new opening begins with the box invisible at
    // StartPoint.
    void Open()
    {
        Player.Bus.Send(COpenMenuSignal(EMenuId::BubbleOfferMenu, false));
        Frames(2);
    }
    void TapClaim() { Tap(WindowCentre(Menu().ClaimButton().Object())); }
    CObject& MissOut() { return *Menu().Object().FindPath("Table/MissOut"); }
    /// Whether the entrance's own lock decides what is touchable; the menu manager's lock of the opening
    /// transition stands over it for its first frames.
    bool AnimationLockHeld()
    {
        for (const auto* lock : Resolve<OrvaneEngine::CEventSystem>().GetHighestLayerLocks())
        {
            if (lock->Name() == CBubbleOfferMenuAnimation::InputLockName)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<CEntitiesGainedSignal> Gains;
    std::vector<ServerData::EAdPlacement> Placements;
    // One source serves a whole test: a second advert request would wait on the same answer, and
    // would show up as a second entry in Placements.
    std::shared_ptr<CCompletionSource<CPlayAdResponse>> HeldAdvert;
};

// NoAds stands for the kinds without a colour of their own: it gets index 0, the same as
// HardCurrency.
TEST(CBubbleOfferMenuColors, TheTableTakesOneColourForEachKindOfRewardAndTheFirstForTheRest)
{
    const std::vector<std::pair<EValueEntity, int>> cases = {
        {EValueEntity::HardCurrency, 0}, {EValueEntity::SoftCurrency, 1}, {EValueEntity::Energy, 2},
        {EValueEntity::SkipIts, 3},      {EValueEntity::NoAds, 0},
    };
    for (const auto& [id, index] : cases)
    {
        EXPECT_EQ(CBubbleOfferMenu::TableColorIndex(id), index) << Platform::EnumName(id);
    }
}

TEST_F(CBubbleOfferMenuTest, TheDroppedCrateCountsUpTheGoldAndOneWatchedAdvertPaysItOnceAndClosesTheMenuHalfASecondLater)
{
    Open();
    // 2.5 s outlasts the entrance. The lock check below confirms it, and without it the tap on the
    // claim button could be swallowed.
    Seconds(2.5f);
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    EXPECT_FALSE(AnimationLockHeld());
    EXPECT_EQ(Menu().ShownReward()->Id(), EValueEntity::HardCurrency);
    EXPECT_EQ(Menu().ShownReward()->Count(), 5);
    EXPECT_EQ(Find<CEntityCurrencyReward>().CountText().Text(), "5");
    EXPECT_TRUE(Menu().MenuAnimation().IsSwinging());

    // A second tap while the advert plays starts no second one.
    TapClaim();
    Frames(3);
    TapClaim();
    Frames(3);
    EXPECT_EQ(Placements, std::vector<ServerData::EAdPlacement>{ServerData::EAdPlacement::SupplyDropOffer});
    EXPECT_TRUE(Gains.empty());

    HeldAdvert->SetResult(CPlayAdResponse(true));
    Frames(2);
    ASSERT_EQ(Gains.size(), 1u);
    ASSERT_EQ(Gains[0].Entities.size(), 1u);
    // The gain holds the entity by its base type. The cast yields null for another kind of entity,
    // so it is asserted before the count is read.
    const auto paid = std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(Gains[0].Entities[0]);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->Id(), EValueEntity::HardCurrency);
    EXPECT_EQ(paid->Count(), 5);
    ASSERT_EQ(Gains[0].EntityParticles.size(), 1u);
    // Addresses are compared: the particles must start from the very reward object on screen, not
    // from one like it.
    EXPECT_EQ(Gains[0].EntityParticles[0].Source.Get(), &Find<CEntityCurrencyReward>().Object());
    EXPECT_FALSE(Menu().ClaimButton().Object().ActiveSelf());
    EXPECT_FALSE(MissOut().ActiveSelf());

    // The two steps bracket the half second: at about 0.4 s after the answer the menu still
    // stands, at about 0.8 s it has begun to leave. The second check asks for "not Opened" because
    // the menu may still be closing then.
    Seconds(0.4f);
    EXPECT_EQ(Menu().State(), EMenuState::Opened);
    Seconds(0.4f);
    EXPECT_NE(Menu().State(), EMenuState::Opened);
    Seconds(0.5f);
    EXPECT_FALSE(Menu().MenuAnimation().IsSwinging());
    EXPECT_EQ(Gains.size(), 1u);
}

TEST_F(CBubbleOfferMenuTest, AnAdvertNotWatchedToTheEndPaysNothingAndLeavesBothButtons)
{
    Open();
    Seconds(2.5f);
    TapClaim();
    Frames(3);
    HeldAdvert->SetResult(CPlayAdResponse(false));
    // A full second is twice the delay after which a paid menu closes, so a close started by
    // mistake would show here.
    Seconds(1);
    EXPECT_TRUE(Gains.empty());
    EXPECT_EQ(Menu().State(), EMenuState::Opened);
    EXPECT_TRUE(Menu().ClaimButton().Object().ActiveSelf());
    EXPECT_TRUE(MissOut().ActiveSelf());
}

TEST_F(CBubbleOfferMenuTest, TheEntranceHoldsTouchesAndTheBackKeyOnlyWhileItPlaysHoweverItEnds)
{
    auto& events = Resolve<OrvaneEngine::CEventSystem>();
    // Played out.
    Open();
    // At 0.4 s the menu manager's own lock is gone and the entrance is still running; adding 2.1 s
    // gives the 2.5 s at which it is over.
    Seconds(0.4f);
    EXPECT_TRUE(AnimationLockHeld());
    EXPECT_TRUE(events.IsBackButtonBlocked());
    Seconds(2.1f);
    EXPECT_FALSE(AnimationLockHeld());
    EXPECT_FALSE(events.IsBackButtonBlocked());
    // The back key is tried for real, which also closes the menu for the second half of the test.
    EXPECT_TRUE(Resolve<Morvik::CMenuManager>().TryEscapeCurrentMenu());
    Seconds(1);
    ASSERT_EQ(Menu().State(), EMenuState::Closed);

    // Its scope cancelled halfway, as a reset of the game does: the screen is left touchable.
    Open();
    Seconds(0.4f);
    // Both asserts make sure there is a running entrance to cancel; without one the checks after
    // the reset would pass for nothing.
    ASSERT_TRUE(Menu().MenuAnimation().IsShowing());
    ASSERT_TRUE(AnimationLockHeld());
    Cts.Reset();
    Frames(1);
    EXPECT_FALSE(Menu().MenuAnimation().IsShowing());
    EXPECT_FALSE(AnimationLockHeld());
    EXPECT_FALSE(events.IsBackButtonBlocked());
}

TEST_F(CBubbleOfferMenuTest, ACloseDuringTheEntranceLetsGoOfTheLockAndTheNextOpeningStartsFromTheTop)
{
    Open();
    Seconds(0.5f);
    ASSERT_TRUE(AnimationLockHeld());
    Resolve<IMenuManager>().CloseMenu(static_cast<std::int32_t>(EMenuId::BubbleOfferMenu));
    Seconds(1);
    ASSERT_EQ(Menu().State(), EMenuState::Closed);
    EXPECT_FALSE(AnimationLockHeld());
    EXPECT_FALSE(Menu().MenuAnimation().IsSwinging());

    Open();
    // The first opening was cut at 0.5 s, with the drop unfinished. Zero alpha and the StartPoint
    // position show that the new opening resets the box before it plays, and EndPoint shows that
    // it then runs its full course.
    CObject& box = *Menu().Object().FindPath("Table/Drop/Box");
    EXPECT_FLOAT_EQ(box.GetComponent<CCanvasGroup>()->Alpha(), 0.0f);
    EXPECT_EQ(box.GetComponent<CRectTransform>()->AnchoredPosition(),
              Menu().Object().FindPath("Table/Drop/StartPoint")->GetComponent<CRectTransform>()->AnchoredPosition());
    Seconds(2.5f);
    EXPECT_EQ(box.GetComponent<CRectTransform>()->AnchoredPosition(),
              Menu().Object().FindPath("Table/Drop/EndPoint")->GetComponent<CRectTransform>()->AnchoredPosition());
    EXPECT_TRUE(Menu().MenuAnimation().IsSwinging());
    EXPECT_FALSE(AnimationLockHeld());
}

} // namespace
} // namespace BubbleOfferTests
