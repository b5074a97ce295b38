/*
 * Opens the event's reward dialog in a loaded menu scene and checks how a prize pool is spread
 * over its fixed currency slots and its rifle display. One route goes through the open-menu signal
 * with the event's own pool, whose amounts are inflated and counted up over time. The other hands
 * made-up pools straight to the repaint, to cover too many, few and no rewards. The fixture
 * prepares weapons, pictures, scene and event before a test opens the dialog.
 */
#include "game/ui/headshot/queue/HeadshotEventRewardDialogMenu.h"

#include "platform/scene/Object.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <memory>
#include <string>
#include <vector>

namespace HeadshotEventRewardDialogTests
{
namespace
{

using namespace GameUiTests;
using OrvaneEngine::EMenuState;
using ServerData::CConsumableValueEntity;
using ServerData::CTagValueEntity;
using ServerData::EValueEntity;

/// The shipped reward dialog over the base scene, with the player's event started by its handler.
class CHeadshotEventRewardDialogTest : public CGameUiTest
{
protected:
    // All of this runs before the test body opens the dialog. The weapon configs are filled first
    // because the rifle's icon name is read from them further down.
    CHeadshotEventRewardDialogTest()
    {
        FillWeaponResourceConfigs(Player.Resources);
        TestSupport::AddSpriteFile(Ui.Sprites(), "headshot/queue/prize_light",
                                   ContentPath("layouts/headshot/queue/sprites/prize_light.svg"));
        LoadMenuScene({{EMenuId::HeadshotEventRewardDialogMenu, "headshot/queue/headshot_event_reward_dialog_menu"}});
        // Far enough into the campaign for the event, and for cash to be inflated.
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 14);
        Player.Get<CHeadshotManiaEventHandler>().Tick(CHeadshotManiaEventHandler::EventRefreshRateInFrames);
        // The rifles' icons are rendered from their models when the content is baked: a stand-in picture here.
        if (const auto* rifle = Player.Get<CHeadshotManiaEventHandler>().TryGetRewardWeaponConfig())
        {
            // The picture is registered under the icon name of the rifle's own config, so the
            // dialog finds it by its normal lookup. Without a reward rifle there is nothing to
            // register.
            TestSupport::AddSpriteFile(Ui.Sprites(), Player.Resources.GetWeaponConfig(rifle->Id())->Icon, ContentPath("icons/kills.svg"));
        }
    }

    CHeadshotManiaFakeEvent& Event() { return Player.Get<CHeadshotManiaEventHandler>().HeadshotMania(); }
    // Two frames show the dialog but leave the count-up still in its delay, so a caller can see
    // the starting zeros and must wait for the final amounts.
    CHeadshotEventRewardDialogMenu& Open()
    {
        Player.Bus.Send(COpenMenuSignal(EMenuId::HeadshotEventRewardDialogMenu));
        Frames(2);
        return Find<CHeadshotEventRewardDialogMenu>();
    }
    // The slots belong to the layout and are switched on or off, not created per reward, so the
    // active ones tell how many rewards are shown. The returned pointers are borrowed from the
    // menu.
    std::vector<CLeaderboardCurrencyReward*> ActiveSlots(CHeadshotEventRewardDialogMenu& menu)
    {
        std::vector<CLeaderboardCurrencyReward*> active;
        for (const auto& slot : menu.Rewards())
        {
            if (slot->Object().ActiveSelf())
            {
                active.push_back(slot.Get());
            }
        }
        return active;
    }
    // Reads the text as drawn, which can differ from the slot's numeric amount if the label is not
    // refreshed.
    static std::string Amount(CLeaderboardCurrencyReward& slot)
    {
        return slot.Object().FindPath("Plate/Amount")->RequireComponent<CUiComponentText>().Text();
    }
};

// The same fixture in a larger window; it adds nothing of its own and only gives the tests a
// separate suite.
class CLargeHeadshotEventRewardDialogTest : public CLargeWindow<CHeadshotEventRewardDialogTest>
{
};

} // namespace

TEST_F(CLargeHeadshotEventRewardDialogTest, ItsTextsFitTheLargerWindow)
{
    auto& menu = Open();
    Seconds(0.6f);
    ExpectTextsFit(menu.Object());
    Shot("headshot_reward_dialog_large");
}

TEST_F(CHeadshotEventRewardDialogTest, TheShippedPoolCountsItsInflatedCurrenciesUpAndShowsItsRifle)
{
    ASSERT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
    const auto& pool = Event().PrizePoolRewards();
    std::vector<std::shared_ptr<const CConsumableValueEntity>> currencies;
    const CTagValueEntity* rifle = nullptr;
    const auto& inflation = Player.Get<CSoftCurrencyInflationHandler>();
    for (const auto& reward : pool)
    {
        // The expected amounts come from the same inflation handler the game uses. A reward that
        // is no currency fails the cast and is left out, and the shared pointers keep the modified
        // entities alive for the comparison below.
        if (auto currency = std::dynamic_pointer_cast<const CConsumableValueEntity>(inflation.GetModifiedReward(reward)))
        {
            currencies.push_back(currency);
        }
        // Keeps the first tagged reward and ignores later ones. The pointer is borrowed from the
        // pool.
        rifle = rifle ? rifle : dynamic_cast<const CTagValueEntity*>(reward.get());
    }
    ASSERT_EQ(currencies.size(), 2u);
    ASSERT_NE(rifle, nullptr);

    auto& menu = Open();
    const auto active = ActiveSlots(menu);
    // Fatal, because the lines below index both lists by the same position.
    ASSERT_EQ(active.size(), currencies.size()) << "the shipped pool fits the dialog's slots";
    // The count starts from nothing after its delay and reaches each amount once it has run.
    EXPECT_EQ(Amount(*active[0]), "0");
    // Delay and duration come from the menu's own constants, so the wait follows if they are
    // changed; the extra tenth lets the last step be drawn.
    Seconds(CHeadshotEventRewardDialogMenu::CountUpDelay + CHeadshotEventRewardDialogMenu::CountUpDuration + 0.1f);
    for (std::size_t i = 0; i < active.size(); ++i)
    {
        // Slot i must show currency i, so the order of the pool is checked along with the amounts.
        EXPECT_EQ(active[i]->Entity()->Id(), currencies[i]->Id());
        EXPECT_EQ(active[i]->Entity()->Count(), currencies[i]->Count());
        EXPECT_EQ(active[i]->AmountValue(), currencies[i]->Count());
        EXPECT_NE(Amount(*active[i]), "0");
    }
    EXPECT_GT(active[0]->Entity()->Count(), 30000) << "cash is inflated";
    // The rifle's id leads to its table entry, and that entry's id to the resource config holding
    // the display name.
    const auto* look = Player.Resources.GetWeaponConfig(Player.Tables.Weapons.TryGetWeaponConfig(rifle->Id())->Id());
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(menu.IsWeaponShown());
    EXPECT_EQ(menu.WeaponNameText().Text(), CTranslation::Instance()->GetText(look->DisplayName).value_or(""));
    ExpectTextsFit(menu.Object());
    Shot("headshot_reward_dialog");

    Tap(WindowCentre(*menu.Object().FindPath("Table/HeadshotRewardDialogContinue")));
    Seconds(0.5f);
    EXPECT_EQ(menu.State(), EMenuState::Closed);
}

TEST_F(CHeadshotEventRewardDialogTest, APoolWithMoreCurrenciesThanSlotsShowsWhatFitsAndLogsTheRest)
{
    auto& menu = Open();
    // Starts after the dialog has opened, so only the repaints below are counted.
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    // Four currencies with a null among them. The null must not end the repaint, since the entries
    // after it are needed to fill the remaining slots.
    menu.RepaintRewards({CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 10), nullptr,
                         CConsumableValueEntity::CreateNew(EValueEntity::SkipIts, 2),
                         CConsumableValueEntity::CreateNew(EValueEntity::Energy, 5),
                         CConsumableValueEntity::CreateNew(EValueEntity::Star, 3)});
    EXPECT_EQ(ActiveSlots(menu).size(), menu.Rewards().size());
    // One warning for the whole repaint, not one for each currency that found no slot.
    EXPECT_EQ(warnings.Lines().size(), 1u);
    EXPECT_FALSE(menu.IsWeaponShown()) << "no rifle in this pool";

    // A smaller pool after it folds the slots it does not fill.
    menu.RepaintRewards({CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 10)});
    EXPECT_EQ(ActiveSlots(menu).size(), 1u);
    menu.RepaintRewards({});
    EXPECT_TRUE(ActiveSlots(menu).empty());
    // The capture adds up over the test: one warning from the overfull pool, none from the pool of
    // one, one from the empty pool.
    EXPECT_EQ(warnings.Lines().size(), 2u) << "an empty pool is told too";
}

} // namespace HeadshotEventRewardDialogTests
