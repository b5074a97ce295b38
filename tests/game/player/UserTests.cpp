/*
 * Tests the player as a whole: how CUser::Setup reads new, locally saved and server data, which
 * signals and saves follow, and how CUserProvider hands the player out and lets go of it.
 * World.Start creates the player, and a later Setup call refills the same object. Signal names are
 * gathered in one Events list, so their order is checked along with their number. The effects of
 * settings are read back from the world's audio, translation, frame counter and notification
 * state.
 */
#include "platform/device/Device.h"
#include "engine/build/Platform.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/records/user/EAvatarIcon.h"
#include "data/records/user/UserInfoDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/player/campaign/Duel.h"
#include "game/player/settings/UserGameSettings.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

// Each TEST_F gets a fixture of its own, so neither the player nor the recorded events carry over
// between tests.
class CUserTest : public testing::Test
{
protected:
    // Appends the name for each TSignal that arrives. Different signal types share the list, so
    // its order is the order of arrival. The name is kept as a pointer and must outlive the
    // subscription, which a string literal does.
    template <class TSignal>
    std::vector<std::string>& Record(const char* name)
    {
        World.Bus.Subscribe<TSignal>([this, name](const TSignal&) { Events.emplace_back(name); });
        return Events;
    }

    CPlayerWorld World;
    std::vector<std::string> Events;
};

// Builds a player with chapter 1 complete and chapter 2 begun, as a local save or as a server
// record. The source sets the IsLocalSave flags and decides whether settings are included; the
// progress is the same in both.
std::shared_ptr<SUserData> SavedPlayer(SUserData::ESource source)
{
    auto data = std::make_shared<SUserData>();
    data->Source = source;
    data->ValueEntitiesData = std::vector<SOwnedEntityRecord>{SOwnedEntityRecord::Consumable(EValueEntity::SoftCurrency, 1234),
                                                              SOwnedEntityRecord::Consumable(EValueEntity::Energy, 3)};
    SPlayModesRecord playModes;
    // The stored count is 0 while the two lists hold 20 and 11 won missions, 31 in total. This
    // lets the tests check that a record longer than the table's chapter is still read as
    // complete.
    SCampaignChapterRecord chapter1{
        EChapterId::Chapter1, true, true, 0, std::vector<SMissionRecord>(20, {0, true}), std::vector<SMissionRecord>(11, {0, true}),
        std::nullopt};
    // Unlocked but not complete, with 3 missions won, so this is the chapter the player is on.
    SCampaignChapterRecord chapter2{EChapterId::Chapter2, true,        false, 13, std::vector<SMissionRecord>(3, {0, true}),
                                    std::nullopt,         std::nullopt};
    playModes.CampaignPlayMode.Chapters = {chapter1, chapter2};
    playModes.CampaignPlayMode.IsLocalSave = source == SUserData::ESource::LocalSave;
    data->PlayModesData = playModes;
    SWeaponsRecord weapons;
    weapons.Weapons = std::vector<SWeaponRecord>{{EWeaponId::Kar98, 1, {}}};
    weapons.EquippedWeaponId = EWeaponId::Kar98;
    weapons.EquippedWeaponTier = 1;
    weapons.IsLocalSave = source == SUserData::ESource::LocalSave;
    data->WeaponsData = weapons;
    // A server record leaves the settings empty. Music off and French both differ from what a new
    // player gets, so a test can tell whether the settings were read.
    if (source == SUserData::ESource::LocalSave)
    {
        SGameSettingsRecord settings;
        settings.IsMusicOn = false;
        settings.Language = OrvaneEngine::ELanguageCode::Fr;
        data->Settings = settings;
    }
    return data;
}

} // namespace

TEST_F(CUserTest, ANewPlayerIsSetUpOnceAndTheNextSaveFollowsTheAnnouncement)
{
    // Subscribed before Start, or the one announcement of the new player would be missed.
    Record<CUserSetSignal>("user set");
    auto& provider = World.Get<CUserProvider>();
    // Initializing the provider does not make a player. Until one is set, IsInitialized is false,
    // UserRaw gives null and User throws, so code that may run early has to ask one of the first
    // two.
    provider.Initialize();
    EXPECT_FALSE(provider.IsInitialized());
    EXPECT_EQ(provider.UserRaw(), nullptr);
    // The inner handler checks the text and throws again, because EXPECT_THROW has to see the
    // exception itself to check its type.
    EXPECT_THROW(
        {
            try
            {
                (void)provider.User();
            }
            catch (const CUserNotSetException& error)
            {
                EXPECT_STREQ(error.what(), "User is not set. User might not be initialized yet!");
                throw;
            }
        },
        CUserNotSetException);

    CUser& user = World.Start();

    EXPECT_EQ(Events, std::vector<std::string>{"user set"});
    EXPECT_TRUE(user.ValidData());
    EXPECT_EQ(&provider.User(), &user);
    // The first-setup save is ignored while the autosaver waits for the first player; the announcement saves.
    EXPECT_EQ(World.Get<CAutoSaver>().RequestCount(), 1);
    EXPECT_EQ(user.Weapons().EquippedWeapon()->Id(), EWeaponId::Kar98);
    EXPECT_EQ(World.Count(EValueEntity::Energy), 50);
    EXPECT_EQ(World.Count(EValueEntity::HardCurrency), 5);
    EXPECT_TRUE(user.Settings().IsMusicOn());
    EXPECT_FLOAT_EQ(user.Settings().AimSensitivity(), 0.5f);
    // The default depends on the build: 60 on a mobile device and Max elsewhere. The expectation
    // branches in the same way so that it holds on both.
    EXPECT_EQ(user.Settings().FrameRate(), OrvaneEngine::CPlatform::IsMobileDevice ? EGameFrameRate::FrameRate60 : EGameFrameRate::Max);
    EXPECT_EQ(user.Settings().GraphicQuality(), Morvik::EGraphicsQuality::Medium);
    // Without a saved language the translation is German. The French seen in the next test can
    // therefore come only from the saved record.
    EXPECT_EQ(World.Translation.Language, OrvaneEngine::ELanguageCode::De);
    const auto chapter = user.PlayModes().GetCampaign().GetCurrentChapter();
    EXPECT_EQ(chapter->CampaignMissionCount(), chapter->MissionsConfig().GetCampaignMissionsCount());
}

TEST_F(CUserTest, ASavedPlayerTakesItsSettingsAndIsRepairedWhileItIsRead)
{
    CUser& user = World.Start(SavedPlayer(SUserData::ESource::LocalSave));

    EXPECT_EQ(World.Count(EValueEntity::SoftCurrency), 1234);
    EXPECT_FALSE(user.Settings().IsMusicOn());
    // The saved switch must reach the audio as well as the model: music off shows as a volume of
    // 0.
    EXPECT_EQ(World.Audio.Volumes["Music/musicVolume"], 0.0f);
    EXPECT_EQ(World.Translation.Language, OrvaneEngine::ELanguageCode::Fr);
    const CCampaign& campaign = user.PlayModes().GetCampaign();
    EXPECT_EQ(campaign.LastPlayedChapterId(), EChapterId::Chapter2);
    // A stored count of 0 stands for 31 missions; a chapter stored complete to its end stays complete in the table's 13.
    const auto chapter1 = campaign.GetChapter(EChapterId::Chapter1);
    // Asserted first because the checks below are worked out from it: the 31 stored wins are cut
    // to 13, and normal and boss wins together must make 13 and not 31.
    ASSERT_EQ(chapter1->MissionsConfig().GetCampaignMissionsCount(), 13);
    EXPECT_TRUE(chapter1->IsComplete());
    EXPECT_EQ(chapter1->CampaignMissionCount(), 13);
    EXPECT_EQ(chapter1->GetCountCompletedMissions(EMissionType::Normal) + chapter1->GetCountCompletedMissions(EMissionType::Bosses), 13);
}

TEST_F(CUserTest, AServerRecordRepairsCampaignAndWeaponsOnlyAfterTheAnnouncement)
{
    Record<CUserSetSignal>("user set");
    Record<CPlaymodeChapterChangedSignal>("chapter changed");
    World.Start();
    // Start has already announced a player. Clearing the list leaves only what the second Setup
    // sends.
    Events.clear();

    auto data = SavedPlayer(SUserData::ESource::Server);
    // A server record of chapter 1 made against 40 missions is repaired to the table's 13 after the announcement.
    data->PlayModesData->CampaignPlayMode.Chapters[0].CampaignMissionCount = 40;
    // The record disagrees with itself and with the table: 10 missions in the lists, 40 in the
    // stored count and 13 in the table. The table has to win.
    data->PlayModesData->CampaignPlayMode.Chapters[0].Normal = std::vector<SMissionRecord>(10, {0, true});
    data->PlayModesData->CampaignPlayMode.Chapters[0].Bosses = std::vector<SMissionRecord>{};
    CUser& user = World.Get<CUser>();
    user.Setup(data.get());

    // The size is asserted before front and back are read. Checking the two ends fixes the order,
    // announcement first and repair last, and leaves open what comes between.
    ASSERT_GE(Events.size(), 2u);
    EXPECT_EQ(Events.front(), "user set");
    EXPECT_EQ(Events.back(), "chapter changed");
    EXPECT_EQ(user.PlayModes().GetCampaign().GetChapter(EChapterId::Chapter1)->CampaignMissionCount(), 13);
    // Settings are the local save's alone.
    EXPECT_TRUE(user.Settings().IsMusicOn());
    // The second Setup refills the same object, so references to the player taken earlier still
    // point to the current one.
    EXPECT_EQ(&World.Get<CUserProvider>().User(), &user);
}

TEST_F(CUserTest, CompletedMissionsAreCountedAcrossCyclesWithBossesOnRequest)
{
    CUser& user = World.Start();
    CCampaign& campaign = user.PlayModes().GetCampaign();
    const auto chapter = campaign.GetCurrentChapter();
    for (const auto& mission : chapter->GetCampaignMissions())
    {
        if (mission->Index() < 6)
        {
            campaign.CompleteMission(EChapterId::Chapter1, mission->Type(), mission->Index());
        }
    }
    const int normal = chapter->GetCountCompletedMissions(EMissionType::Normal);
    const int bosses = chapter->GetCountCompletedMissions(EMissionType::Bosses);
    // Without a boss among the won missions both answers below would be equal, and the flag would
    // go untested.
    ASSERT_GT(bosses, 0);
    // A grinding win must not show in either answer. The two counts above were taken before it, so
    // a wrongly counted win would make the answers too large by one.
    campaign.CompleteMission(EChapterId::Chapter1, EMissionType::Grinding, 0);

    // Asks through the bus and not through the campaign, so the handler registered for the request
    // is tested along with the sum.
    auto ask = [this](bool includeBosses)
    {
        return World.Bus
            .ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
                CGetCompletedNormalMissionsRequest(includeBosses))
            .value()
            .CompletedNormalMissions;
    };
    EXPECT_EQ(ask(false), normal);
    EXPECT_EQ(ask(true), normal + bosses);

    user.GlobalVariables().SetVariable(EGlobalVariable::NewGamePlusCycle, 2);
    // Each finished cycle adds a whole table of normal missions to the wins of the current one.
    // With 4 wins now and 300 missions per cycle, cycle 2 would give 4 + 2 * 300 = 604.
    EXPECT_EQ(ask(false), normal + 2 * campaign.GetTotalMissionsPerCycle(EMissionType::Normal));
    // A cycle count past all reason, as a damaged record may bring, stops at the largest count instead of wrapping.
    user.GlobalVariables().SetVariable(EGlobalVariable::NewGamePlusCycle, std::numeric_limits<int>::max());
    EXPECT_EQ(ask(true), std::numeric_limits<int>::max());
}

TEST_F(CUserTest, TheProviderLetsGoOfAPlayerWhoseSceneEnded)
{
    CUser& user = World.Start();
    auto& provider = World.Get<CUserProvider>();
    ASSERT_EQ(provider.UserRaw(), &user);

    // Ending the lifetime is the only step taken; nobody tells the provider. It has to notice by
    // itself, and from then on User throws rather than handing out a player that has ended.
    user.Lifetime().End();

    EXPECT_FALSE(provider.IsInitialized());
    EXPECT_THROW((void)provider.User(), CUserNotSetException);
}

TEST_F(CUserTest, EachSettingTheMenuChangesAsksTheAutosaverForALocalSave)
{
    CUser& user = World.Start();
    CUserGameSettings& settings = user.Settings();
    auto& autosaver = World.Get<CAutoSaver>();
    // Where the first test shows the starting values, these are real changes: music goes from on
    // to off, the language from German to Spanish and the aim sensitivity from 0.5 to 0.8.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"music", [&] { settings.SetEnableMusic(false); }},
        {"sound", [&] { settings.SetEnableSound(false); }},
        {"vibration", [&] { settings.SetEnableVibration(false); }},
        {"fps counter", [&] { settings.SetEnableShowFps(true); }},
        {"notifications", [&] { settings.SetEnableNotification(false); }},
        {"frame rate", [&] { settings.SetFrameRate(EGameFrameRate::FrameRate30); }},
        {"language", [&] { settings.SetLanguage(OrvaneEngine::ELanguageCode::Es); }},
        {"aim sensitivity", [&] { settings.SetAimSensitivity(0.8f); }},
    };
    int localSaves = 0;
    World.Bus.Subscribe<CLocalSaveRequestedSignal>([&localSaves](const CLocalSaveRequestedSignal&) { ++localSaves; });
    for (const auto& [name, change] : changes)
    {
        // Measured anew for each change, since both counters keep running through the loop.
        const int before = autosaver.RequestCount() + localSaves;
        change();
        // The aim slider saves through its own signal, which the save centre maps to a local save.
        if (std::string(name) != "aim sensitivity")
        {
            // Each change must add 2 to the sum of autosaver requests and local save signals. The
            // check covers the sum only, so it does not tell how the two share it.
            EXPECT_EQ(autosaver.RequestCount() + localSaves, before + 2) << name;
        }
    }
    // One step lets any work the settings put off until the next tick run before its effects are
    // read.
    World.Scheduler.Step();
    EXPECT_TRUE(World.FpsCounter);
    EXPECT_FALSE(World.Notifications);
    EXPECT_EQ(Platform::CDevice::TargetFrameRate(), 30);
    EXPECT_EQ(World.Translation.Language, OrvaneEngine::ELanguageCode::Es);
    // A frame rate of None is no choice: nothing stored, nothing saved.
    const int before = autosaver.RequestCount();
    settings.SetFrameRate(EGameFrameRate::None);
    EXPECT_EQ(settings.FrameRate(), EGameFrameRate::FrameRate30);
    EXPECT_EQ(autosaver.RequestCount(), before);
}

TEST_F(CUserTest, TheFrameCounterStepsAsideWhileTheKillCameraFliesAndComesBackOnlyIfItWasOn)
{
    CUserGameSettings& settings = World.Start().Settings();
    settings.SetEnableShowFps(true);
    World.Scheduler.Step();
    ASSERT_TRUE(World.FpsCounter);
    // No scheduler step follows this signal, so the counter has to go and come back while the
    // signal is being handled.
    World.Bus.Send(CBulletTimeSignal(true));
    EXPECT_FALSE(World.FpsCounter);
    World.Bus.Send(CBulletTimeSignal(false));
    EXPECT_TRUE(World.FpsCounter);

    // Second round with the setting off: the end of the flight must bring back the player's choice
    // and not simply switch the counter on.
    settings.SetEnableShowFps(false);
    World.Scheduler.Step();
    World.Bus.Send(CBulletTimeSignal(true));
    World.Bus.Send(CBulletTimeSignal(false));
    EXPECT_FALSE(World.FpsCounter);
}

TEST_F(CUserTest, AProfileWithoutANameOrWithAnUnknownAvatarIsRepairedAsItIsRead)
{
    auto data = SavedPlayer(SUserData::ESource::LocalSave);
    // The name is empty and 9999 is forced into the avatar type. The consent and the time zone
    // offset of 3'600'000 ms, one hour, are good values that the repair must leave as they are.
    data->InfoData = CSavedUserInfoData(0, 0, "", {}, 3'600'000, ServerData::EPrivacyConsentStatus::NotRequired,
                                        static_cast<ServerData::EAvatarIcon>(9999));
    // Subscribed before Start because the name is generated while the record is being read.
    Record<CUserNickNameChangedSignal>("nickname");

    CUser& user = World.Start(data);

    EXPECT_FALSE(user.Info().NickName().empty());
    EXPECT_EQ(Events, std::vector<std::string>{"nickname"}) << "a generated name is announced, so that it is saved";
    EXPECT_EQ(user.Info().AvatarIcon(), ServerData::EAvatarIcon::None);
    EXPECT_EQ(user.Info().PrivacyConsent(), ServerData::EPrivacyConsentStatus::NotRequired);
    EXPECT_EQ(user.Info().TimeZoneOffsetInMs(), 3'600'000);
    // The creation time is kept in seconds and the world's clock starts from milliseconds, hence
    // the division by 1000.
    EXPECT_EQ(user.Info().SaveCreatedAtSec(), CPlayerWorld::StartUnixMs / 1000) << "a record without a creation time is made now";
}
