#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/save/SavedGameData.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using MorvikTest::CPlayerWorld;

namespace
{

class CAutoSaverTest : public ::testing::Test
{
protected:
    ~CAutoSaverTest() override { std::filesystem::remove_all(World.SaveFolder.Path); }

    CAutoSaver& Saver() { return World.Get<CAutoSaver>(); }
    CSaveGameHandler& Handler() { return World.Get<CSaveGameHandler>(); }
    /// Counts the snapshots taken, which is one per write started.
    int Writes() const { return _writes; }

    /// One frame: the autosaver's tick, and the write it started has ended.
    void Frame()
    {
        // A tick starts a write when one is pending and none runs.
        if (Saver().IsPending() && !Handler().SaveInProgress())
        {
            ++_writes;
        }
        Saver().Tick();
        Handler().WaitForWrite();
    }

    CPlayerWorld World;
    int _writes = 0;
};

} // namespace

TEST_F(CAutoSaverTest, ManyRequestsInOneFrameGiveOneWrite)
{
    World.Start();
    EXPECT_TRUE(Saver().IsPending()) << "the first player set-up asks for a write";
    World.Bus.Send(CUserNickNameChangedSignal("Hawk"));
    World.Bus.Send(CAimSensitivityChangedSignal(0.7f));
    World.Bus.Send(CLocalSaveRequestedSignal());
    Frame();
    Frame();
    EXPECT_EQ(Writes(), 1);
    EXPECT_TRUE(std::filesystem::exists(Handler().SaveFilePath()));
}

TEST_F(CAutoSaverTest, ARequestDuringAWriteWaitsForIt)
{
    World.Start();
    Saver().Tick();
    // The write may still run: the new request stays pending until a tick finds it ended.
    World.Bus.Send(CLocalSaveRequestedSignal());
    Handler().WaitForWrite();
    EXPECT_TRUE(Saver().IsPending());
    Frame();
    EXPECT_FALSE(Saver().IsPending());
}

TEST_F(CAutoSaverTest, SignalsGoOnlyWhereTheirTargetSays)
{
    int remote = 0;
    World.Get<CSaveCenter>().Subscribe(ESaveTarget::RemoteSave, [&remote](const OrvaneEngine::IEventBusSignal&) { ++remote; });
    World.Start();
    Frame();
    remote = 0;
    World.Bus.Send(CFreeOfferClaimedSignal());
    EXPECT_FALSE(Saver().IsPending());
    EXPECT_EQ(remote, 1);
    World.Bus.Send(CUserNickNameChangedSignal("Hawk"));
    EXPECT_TRUE(Saver().IsPending());
    EXPECT_EQ(remote, 1);
    Frame();
    // A daily claim is kept on the device too: a day that books nothing (an empty reward) is saved by nothing else.
    World.Bus.Send(CDailyRewardClaimedSignal(ServerData::EDailyRewardId::Day2));
    EXPECT_TRUE(Saver().IsPending());
    EXPECT_EQ(remote, 2);
    // A target of both reaches the server too (the weapons answer the chapter change with a signal of their own).
    World.Bus.Send(CPlaymodeChapterChangedSignal(ServerData::EChapterId::Chapter1));
    EXPECT_GE(remote, 3);
    EXPECT_THROW(World.Get<CSaveCenter>().Subscribe(ESaveTarget::LocalSave, [](const OrvaneEngine::IEventBusSignal&) {}),
                 std::invalid_argument);
}

TEST_F(CAutoSaverTest, NothingIsSavedBeforeThePlayer)
{
    World.Get<CSaveCenter>().Initialize();
    Saver().Initialize();
    World.Get<CUserDataHandler>().Initialize();
    World.Bus.Send(CLocalSaveRequestedSignal());
    World.Bus.Send(CApplicationPauseSignal());
    EXPECT_FALSE(Saver().IsPending());
    EXPECT_FALSE(std::filesystem::exists(Handler().SaveFilePath()));
}

TEST_F(CAutoSaverTest, AfterDisableNothingIsSaved)
{
    CUser& user = World.Start();
    Saver().Disable();
    World.Bus.Send(CLocalSaveRequestedSignal());
    user.Setup(nullptr);
    World.Bus.Send(CApplicationQuitSignal());
    Frame();
    EXPECT_EQ(Writes(), 0);
    EXPECT_FALSE(std::filesystem::exists(Handler().SaveFilePath()));
}

TEST_F(CAutoSaverTest, PauseAndQuitWriteEveryChangeAtOnce)
{
    CUser& user = World.Start();
    Frame();
    // A change that sends no save signal still reaches the file when the game is paused or closed.
    user.Weapons().AddShownTryGunId(ServerData::EWeaponId::SteyrScout);
    World.Bus.Send(CApplicationPauseSignal());
    EXPECT_FALSE(Handler().SaveInProgress()) << "the pause waits for its write";
    auto saved = Handler().TryLoadSaveData(Handler().SaveFilePath(), {});
    ASSERT_TRUE(saved && saved->UserData && saved->UserData->WeaponsData);
    EXPECT_EQ(saved->UserData->WeaponsData->ShownTryGunOffersForChapter, std::vector{ServerData::EWeaponId::SteyrScout});

    user.Settings().SetEnableSound(false);
    World.Bus.Send(CApplicationQuitSignal());
    saved = Handler().TryLoadSaveData(Handler().SaveFilePath(), {});
    ASSERT_TRUE(saved && saved->UserData && saved->UserData->Settings);
    EXPECT_FALSE(saved->UserData->Settings->IsSoundOn);
}

// A restart ends the base scene and its player; the saver and the handlers of the project stay for the next one and
// must not read the player that is gone, not even for a write it asked for before it went.
TEST_F(CAutoSaverTest, APlayerWhoseSceneEndedIsNeitherSavedNorSent)
{
    CUser& user = World.Start();
    Frame();
    user.Settings().SetEnableSound(false);
    ASSERT_TRUE(Saver().IsPending());
    user.Lifetime().End();
    Frame();
    World.Bus.Send(CApplicationQuitSignal());
    const auto saved = Handler().TryLoadSaveData(Handler().SaveFilePath(), {});
    ASSERT_TRUE(saved && saved->UserData && saved->UserData->Settings);
    EXPECT_TRUE(saved->UserData->Settings->IsSoundOn) << "written from the player that was gone";
    const auto record = World.Bus.ProcessTask<CGetUserDtoRequest, CGetUserDtoResponse>(CGetUserDtoRequest());
    EXPECT_FALSE(record && record->Data);
}
