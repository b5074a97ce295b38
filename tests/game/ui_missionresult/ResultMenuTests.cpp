/*
 * Checks which state the result menu opens, when the top bar appears over it and how a duel's
 * result is left. The state test asks the menu for its choice without opening anything, the top
 * bar test runs whole missions frame by frame, and the duel test drives a controller it creates
 * and injects by hand. Each case in a loop changes the remote variant first and reads the menu
 * afterwards.
 */
#include "ResultMenuTest.h"

#include "platform/ui/CanvasGroup.h"
#include "engine/time/UnixTime.h"
#include "data/values/EGlobalVariable.h"
#include "game/clock/ServerTime.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/missionresult/MissionResultMenu.h"
#include "game/ui/missionresult/footer/DuelMissionMenuController.h"
#include "game/ui/topbar/PlayerTopBar.h"

namespace ResultTests
{
namespace
{

TEST_F(CResultMenuTest, ChoosesTheStateByResultVariantAndMissionKind)
{
    struct SCase
    {
        EMissionResultType Result;
        const char* Variant;
        ServerData::EMissionType Mission;
        EMissionResultMenuState Expected;
    };
    // The variant matters only for a won mission that is no side job: "0" gives the single reveal,
    // while "3" and "-1" both give the sectioned one. A result of None counts as not won, so even
    // a side job ends in the failed state.
    const SCase cases[] = {
        {EMissionResultType::Success, "0", ServerData::EMissionType::Normal, EMissionResultMenuState::SuccessVariant0},
        {EMissionResultType::Success, "3", ServerData::EMissionType::Normal, EMissionResultMenuState::SuccessVariant1},
        {EMissionResultType::Success, "-1", ServerData::EMissionType::Bosses, EMissionResultMenuState::SuccessVariant1},
        // A won side job always gets the state that shows career experience, whatever the remote variant.
        {EMissionResultType::Success, "3", ServerData::EMissionType::Target, EMissionResultMenuState::SuccessVariant0},
        {EMissionResultType::Success, "2", ServerData::EMissionType::Survive, EMissionResultMenuState::SuccessVariant0},
        {EMissionResultType::Failed, "0", ServerData::EMissionType::Normal, EMissionResultMenuState::Failed},
        {EMissionResultType::None, "3", ServerData::EMissionType::Target, EMissionResultMenuState::Failed},
    };
    for (const auto& c : cases)
    {
        // Both inputs are replaced before each call, so no case leans on the one before it.
        Player.Remote.Overrides[ERemoteConfigKey::MissionResultMenuVariant] = c.Variant;
        World.Modes.Current = MakeGamePlayMode(c.Mission);
        EXPECT_EQ(World.Menu().ResolveStateKey(c.Result), c.Expected) << c.Variant << " " << EnumName(c.Mission);
    }
}

TEST_F(CSuccessTest, TheTopBarComesInOnlyOnceTheResultScreenItselfShows)
{
    struct SCase
    {
        EMissionResultType Result;
        EMissionFailedType Failure;
        const char* Variant;
    };
    const SCase cases[] = {
        {EMissionResultType::Success, EMissionFailedType::None, "0"},
        {EMissionResultType::Success, EMissionFailedType::None, "3"},
        {EMissionResultType::Failed, EMissionFailedType::Died, "0"},
    };
    // Looked up once and kept through the three missions: killing the menus hides the bar but must
    // not destroy it.
    auto& topBar = World.Find<CPlayerTopBar>();
    auto& bar = *topBar.Object().GetComponent<CCanvasGroup>();
    for (const auto& c : cases)
    {
        Player.Remote.Overrides[ERemoteConfigKey::MissionResultMenuVariant] = c.Variant;
        EndMission(c.Result, c.Failure);
        auto& screen = World.Menu().CurrentState()->CanvasGroup();
        // While the state's screen is still clear the mission's last frame shows alone, with nothing of the result on it.
        for (int frame = 0; frame < 60; ++frame)
        {
            // The check is tied to the screen's own alpha and not to a frame number, so it holds
            // for states that fade in at different times.
            if (screen.Alpha() == 0)
            {
                EXPECT_EQ(bar.Alpha(), 0) << EnumName(World.Menu().CurrentState()->Type()) << ", frame " << frame;
            }
            Frame();
        }
        EXPECT_GT(screen.Alpha(), 0);
        EXPECT_TRUE(topBar.IsVisible());
        EXPECT_FLOAT_EQ(bar.Alpha(), 1.0f);
        World.Manager().KillAllMenus();
        // The bar needs this second to fade out. Otherwise the next case would start with it still
        // visible and fail on its first frames.
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(bar.Alpha(), 0.0f);
    }
}

TEST_F(CResultMenuTest, LeavingADuelsResultKeepsTheWinDayForAWinnerOrANewcomerOnly)
{
    auto& object = World.Menu().Object().CreateChild("DuelController");
    auto& controller = object.AddComponent<CDuelMissionMenuController>();
    // The controller was added from code, so nothing has injected it yet; it must have its
    // services before the first call.
    controller.Inject(World.Modes, Player.Remote, *User, World.Loader);
    auto& variables = Player.Get<CUserGlobalVariables>();
    // Reads the variable afresh at each call, creating it if the player has none yet.
    auto lastWin = [&variables] { return variables.GetOrCreate(ServerData::EGlobalVariable::DuelLastWinDayTimeUnix).LongValue(); };
    // A duel is found only while connected, so its player has the server's clock: here a day ahead of the device's.
    const std::int64_t serverNow = OrvaneEngine::CUnixTime::TimestampInMs() + 86'400'000;
    Player.Get<CServerTime>().Init(serverNow);

    // A newcomer keeps the day even after a loss, so the first duels stay friendly.
    controller.ReturnToMainMenu();
    // The extra 86,400,000 ms are one whole day, so a day taken from the device's clock would be
    // one too small and fail here.
    EXPECT_EQ(lastWin(), OrvaneEngine::CUnixTime::GetDay(serverNow, 0));
    EXPECT_EQ(World.Loader.Loaded, std::vector<EGameMode>{EGameMode::MainMenu});

    // Clears the stored day and gives the player three duels, so that he is neither a winner nor a
    // newcomer. The second return must then leave the 0 alone.
    variables.SetVariable(ServerData::EGlobalVariable::DuelLastWinDayTimeUnix, 0L);
    variables.SetVariable(ServerData::EGlobalVariable::DuelPlayCount, 3);
    controller.ReturnToMainMenu();
    EXPECT_EQ(lastWin(), 0);
    EXPECT_FALSE(controller.IsDynamicMultiplierSupported());
    EXPECT_EQ(controller.ClaimDelayExtension(), 0);
}

} // namespace
} // namespace ResultTests
