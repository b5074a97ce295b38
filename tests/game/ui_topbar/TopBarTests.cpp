/*
 * Checks the top bar and its fields from the outside: signals go out on the player's bus, frames
 * run, and the tests read back alpha, texts, positions and active flags. The screen fixture loads
 * the bar together with the reward particles, because a gained currency reaches its field through
 * them. Waiting times are chosen to outlast the animation in question, or to stop in the middle of
 * it. Two tests load no scene: one checks the countdown's text function, the other a view model
 * built on the user and the bus.
 */
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/time/UnixTime.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/clock/ServerTime.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/ParticleSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/EnergyGenerator.h"
#include "game/player/holdings/EnergyManager.h"
#include "game/player/info/UserInfo.h"
#include "game/ui/topbar/EnergyTopBarCountdown.h"
#include "game/ui/topbar/MorvikViewModel.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "game/ui/topbar/SkipItsTopBarField.h"
#include "game/ui/topbar/SpendCurrencyAnimator.h"
#include "game/ui/widgets/rewards/EntityParticleData.h"
#include "TopBarTestSupport.h"

namespace TopBarTests
{

using ServerData::CConsumableValueEntity;
using ServerData::EValueEntity;

namespace
{

/// A mode of the gameplay's id, without a mission behind it.
class CTestGameplayMode final : public IGameModeData
{
public:
    EGameMode Id() const override { return EGameMode::GamePlay; }
    std::vector<ESceneId> AdditionalScenes() const override { return {}; }
    // There is nothing to load, so the task returned is already completed.
    CTask<> StartAsync(IEventBus&, CCancellationToken) override { return CompletedTask(); }
};

class CTopBarScreenTest : public CTopBarTest
{
protected:
    void Load()
    {
        LoadScene({"topbar/player_top_bar", "topbar/reward_particles"});
        // Gives the loaded objects two frames to run before a test looks at them.
        Frames(2);
    }
    CPlayerTopBar& Bar() { return Find<CPlayerTopBar>(); }
    float Alpha() { return Object("TopBar").RequireComponent<CCanvasGroup>().Alpha(); }
    std::string Text(const std::string& path) { return Object("TopBar/" + path).RequireComponent<CUiComponentText>().Text(); }
    void Activate(std::shared_ptr<IGameModeData> mode) { Player.Bus.Send(CGameModeActivatedSignal(std::move(mode))); }
    void Spend(EValueEntity id, int count)
    {
        // Announces the spend with an empty source and text; the tests then compare the fields
        // with what the player owns.
        Player.Bus.Send(CEntitiesSpendSignal({}, "", {CConsumableValueEntity::CreateNew(id, count)}));
    }
};

} // namespace

TEST_F(CTopBarScreenTest, TheModesAndTheLockDecideWhetherTheBarShows)
{
    Load();
    auto& bar = Bar();
    // Until a mode has been activated, the bar stays transparent.
    EXPECT_EQ(Alpha(), 0);
    Activate(std::make_shared<CMainMenuGameMode>());
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_EQ(Alpha(), 1);

    // Shown with a delay, it starts from nothing although it was visible.
    bar.SetVisibleAnimated(true, 0.1f, 0.26f);
    EXPECT_EQ(Alpha(), 0);
    // The two times add up to 0.36 s, so half a second covers both the delay and the fade.
    Seconds(0.5f);
    EXPECT_EQ(Alpha(), 1);

    // Locked, it stays as it is: neither the fade nor the lock change.
    bar.SetVisibleAnimated(false, 0, 0);
    bar.SetLock(true);
    bar.SetVisibleAnimated(true, 0.1f, 0.26f);
    Seconds(0.5f);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(bar.IsVisible());
    // The same activation showed the bar at the start of the test; here the lock holds it back.
    Activate(std::make_shared<CMainMenuGameMode>());
    EXPECT_EQ(Alpha(), 0);

    // The mission hides it, lock or not.
    bar.SetLock(false);
    // The bar has to be visible again before the mission starts, or the zero alpha below would
    // prove nothing.
    bar.SetVisible(true);
    bar.SetLock(true);
    Activate(std::make_shared<CTestGameplayMode>());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(bar.IsVisible());
}

TEST_F(CTopBarScreenTest, TheBarHoldsItsLockOnlyBesideMenusOfItsLayer)
{
    Load();
    auto& bar = Bar();
    auto& events = Find<CEventSystem>();
    Activate(std::make_shared<CMainMenuGameMode>());
    Frame();
    // Alone it locks nothing away: the main menu under it stays touchable.
    EXPECT_FALSE(bar.HoldsInputLock());
    EXPECT_FALSE(events.IsInputLocked());

    // The menu's lock is given the Back object, not Soft, so touches on Soft are let through only
    // by the lock the bar itself holds.
    CInputLock menu("MorvikMenu SettingsMenu", EInputLockLayer::Menu, Object("TopBar/Back"), false);
    events.AddInputLocker(menu);
    // The bar is read after a frame whenever the lockers have changed, here and in the steps
    // below.
    Frame();
    EXPECT_TRUE(bar.HoldsInputLock());
    EXPECT_TRUE(events.IsAllowed(Object("TopBar/Soft")));
    // Under a dialog it is as untouchable as the menu.
    CInputLock dialog("Dialog", EInputLockLayer::Dialog, false);
    events.AddInputLocker(dialog);
    Frame();
    EXPECT_FALSE(bar.HoldsInputLock());
    EXPECT_FALSE(events.IsAllowed(Object("TopBar/Soft")));
    events.RemoveInputLocker(dialog);
    // The menu's lock is still in place, so it is being hidden that makes the bar let go of its
    // own.
    bar.SetVisible(false);
    Frame();
    EXPECT_FALSE(bar.HoldsInputLock());
    // Both locks are locals of this test, so each is taken out of the event system before it goes
    // out of scope.
    events.RemoveInputLocker(menu);
}

TEST_F(CTopBarScreenTest, TheFieldsFollowThePlayersHoldings)
{
    Load();
    EXPECT_EQ(Text("Soft/Amount"), std::to_string(Owned(EValueEntity::SoftCurrency)));
    EXPECT_EQ(Text("Hard/Amount"), std::to_string(Owned(EValueEntity::HardCurrency)));
    const std::string& name = Player.Get<CUser>().Info().NickName();
    EXPECT_FALSE(name.empty()) << "a new player gets a generated name";
    EXPECT_EQ(Text("UserInfo/Name"), name);
    Spend(EValueEntity::HardCurrency, 2);
    // A spend shows in the text at once, without a frame in between.
    EXPECT_EQ(Text("Hard/Amount"), std::to_string(Owned(EValueEntity::HardCurrency)));
    Gain(EValueEntity::SoftCurrency, 40);
    // A gain is held back while its particles fly, so they get two seconds to land before the text
    // is compared.
    Seconds(2);
    EXPECT_EQ(Text("Soft/Amount"), std::to_string(Owned(EValueEntity::SoftCurrency)));
}

TEST(CEnergyTopBarCountdownTest, TheTimeLeftReadsInSecondsThenMinutes)
{
    // Fractions are cut, not rounded, so 59.9 reads "59". From 60 on the text has minutes and
    // two-digit seconds: 185 is 3 * 60 + 5 and reads "3:05". A time already past reads "0".
    const std::pair<float, const char*> cases[] = {{0, "0"}, {59.9f, "59"}, {60, "1:00"}, {185, "3:05"}, {605, "10:05"}, {-3, "0"}};
    for (auto [seconds, text] : cases)
    {
        EXPECT_EQ(CEnergyTopBarCountdown::LeftTimeText(seconds), text) << seconds;
    }
}

TEST_F(CTopBarScreenTest, WithNoEnergyTheFieldCountsDownToTheNextPoint)
{
    Load();
    auto& countdown = Find<CEnergyTopBarCountdown>();
    auto& time = Object("TopBar/Energy/Time");
    auto& value = Object("TopBar/Energy/Amount");
    // The player must start with some energy, or the amount would not be showing and there would
    // be nothing to spend.
    ASSERT_GT(Owned(EValueEntity::Energy), 0);
    EXPECT_TRUE(value.ActiveSelf());
    EXPECT_FALSE(time.ActiveSelf());

    // Without the server's clock the field has no time to show, only the no-connection icon.
    Spend(EValueEntity::Energy, Owned(EValueEntity::Energy));
    Frames(2);
    EXPECT_TRUE(time.ActiveSelf());
    EXPECT_FALSE(value.ActiveSelf());
    EXPECT_TRUE(countdown.IsNoWifiIconShown());
    EXPECT_EQ(Object("TopBar/Energy/Time").RequireComponent<CUiComponentText>().Text(), "");

    // Connected, it counts down to the last point plus the refresh interval.
    Player.Connect(CUnixTime::TimestampInMs());
    Frames(30);
    auto& generator = Player.Get<CEnergyGenerator>();
    ASSERT_GT(generator.LastTimeGeneratedInSeconds(), 0);
    EXPECT_FALSE(countdown.IsNoWifiIconShown());
    auto& clock = Object("TopBar/Energy/Time").RequireComponent<CMorvikCountdown>();
    // The generator and the manager count in seconds and the countdown in milliseconds, hence the
    // factor of 1000.
    EXPECT_EQ(clock.TargetTimeInMs(),
              (generator.LastTimeGeneratedInSeconds() + Player.Get<CEnergyManager>().GetRefreshTimeInSeconds()) * 1000);

    // A single point is enough to bring the amount back in place of the time, without waiting for
    // a frame.
    Gain(EValueEntity::Energy, 1);
    EXPECT_FALSE(time.ActiveSelf());
    EXPECT_TRUE(value.ActiveSelf());
}

TEST_F(CTopBarScreenTest, SkipItsSlideInOnAChangeAndPunchWhenSpent)
{
    Load();
    auto& field = Find<CSkipItsTopBarField>();
    auto& panel = Object("TopBar/SkipIts").RequireComponent<CRectTransform>();
    EXPECT_FALSE(field.IsShown());
    // Hidden, the panel is parked at x = 300; slid in, it rests at -28.
    EXPECT_EQ(panel.AnchoredPosition().x, 300);

    // The first change is never a spend.
    Gain(EValueEntity::SkipIts, 3);
    EXPECT_TRUE(field.IsShown());
    EXPECT_FALSE(field.IsPunching());
    Seconds(0.5f);
    EXPECT_EQ(panel.AnchoredPosition().x, -28);
    // A second change a second later keeps it three seconds from then.
    Seconds(0.5f);
    Spend(EValueEntity::SkipIts, 1);
    EXPECT_TRUE(field.IsPunching());
    // This is 3.5 s after the gain but only 2.5 s after the spend. Had the second change not
    // restarted the three seconds, the field would be gone by now.
    Seconds(2.5f);
    EXPECT_TRUE(field.IsShown());
    // Now 3.5 s have passed since the spend, so the field counts as hidden; the panel gets another
    // half second to slide back out.
    Seconds(1);
    EXPECT_FALSE(field.IsShown());
    Seconds(0.5f);
    EXPECT_EQ(panel.AnchoredPosition().x, 300);
    Seconds(2);
}

TEST_F(CTopBarScreenTest, EachChargedPriceFloatsOffItsFieldAsALabel)
{
    Load();
    auto& animator = Find<CSpendCurrencyAnimator>();
    auto charge = [&](EValueEntity id, int amount)
    {
        Player.Bus.Send(CRunSpendCurrencyParticlesSignal(
            std::make_shared<CEntityParticleData>(CRewardWithVisualSource{CConsumableValueEntity::CreateNew(id, amount)},
                                                  EParticleDataUseType::Spending, nullptr, std::nullopt, std::nullopt)));
    };
    charge(EValueEntity::SoftCurrency, 1500);
    // A second charge on the same field, sent before the first label has finished, gets a label of
    // its own, which is why two are playing below.
    charge(EValueEntity::SoftCurrency, 20);
    // Stars have no label.
    charge(EValueEntity::Star, 2);
    EXPECT_EQ(animator.PlayingCount(), 2u);
    auto labels = Object("TopBar/SpendLabels").Children();
    int shown = 0;
    for (auto* label : labels)
    {
        // The parent may also hold labels that are switched off, so only the active ones are
        // counted.
        if (label->ActiveSelf())
        {
            auto text = label->FindPath("Text")->RequireComponent<CUiComponentText>().Text();
            EXPECT_EQ(text.front(), '-');
            ++shown;
        }
    }
    EXPECT_EQ(shown, 2);
    Seconds(1.2f);
    EXPECT_EQ(animator.PlayingCount(), 0u);
}

} // namespace TopBarTests

namespace TopBarTests
{

TEST_F(CTopBarScreenTest, TheViewModelBindsThePlayersCurrenciesWhenTheMainMenuComesUp)
{
    // The model is built directly on the user and the bus, and learns of modes from the signals
    // sent there.
    CMorvikViewModel model(*User, Player.Bus);
    EXPECT_EQ(model.SoftCurrency().Value(), nullptr);
    // Gameplay leaves the values null, which shows that the binding waits for the main menu and
    // not just for any mode.
    Activate(std::make_shared<CTestGameplayMode>());
    EXPECT_EQ(model.SoftCurrency().Value(), nullptr);
    Activate(std::make_shared<CMainMenuGameMode>());
    ASSERT_NE(model.HardCurrency().Value(), nullptr);
    EXPECT_EQ(model.Energy().Value()->Id(), EValueEntity::Energy);
    int heard = 0;
    // The listener is added after the binding, so the count covers only the spend that follows:
    // one change, one call.
    model.HardCurrency().AddListener([&](const COwnedEntityValue&) { ++heard; });
    Spend(EValueEntity::HardCurrency, 1);
    EXPECT_EQ(heard, 1);
    // The model exposes a more general value type, so it is cast to the consumable one to read its
    // count.
    EXPECT_EQ(std::dynamic_pointer_cast<CConsumableOwnedValueEntity>(model.HardCurrency().Value())->Count(),
              Owned(EValueEntity::HardCurrency));
}

} // namespace TopBarTests
