/*
 * Steps the mission result menu through failed and won missions in a headless window, checks that
 * the visible texts fit and are translated, and saves pictures of the screens. A test fills a
 * results object, sets remote overrides and calls End, which sends the end signal over the bus; it
 * then steps frames until the reveal has run and takes the shot. The scene, the bus and the
 * overrides live as long as the fixture, so menus are killed between passes and an override holds
 * until it is changed. The constructor binds the services before it opens the scene, and the
 * destructor fails the test if an error was logged.
 */
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/text/UiText.h"
#include "engine/events/RootEventBus.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/Translation.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/gameplay/BasePlayStylesConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/player/User.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/ui/missionresult/MissionResultMenu.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContent.h"
#include "game/ui/missionresult/reveal/MissionResultMenuSuccessStateVariant1.h"
#include "game/ui/missionresult/reveal/ResultReworkMethodsManager.h"
#include "support/FrameSteps.h"
#include "support/HeadlessWindow.h"
#include "support/Locale.h"
#include "support/LogCapture.h"
#include "support/SceneTeardown.h"
#include "support/Shots.h"
#include "support/SpriteFiles.h"
#include "support/game/PlayerWorld.h"
#include "MissionResultTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace ResultTests
{
namespace
{

/// The result screens drawn in an offscreen window with the game's texts and sprites.
class CResultShotsTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The CFrameSteps base is constructed before App, so the lambda just keeps the pointer to the
    // fixture. App is first touched when a frame is stepped from the body, after every member
    // exists.
    CResultShotsTest() : CFrameSteps([this](float seconds) { App.Step(seconds); })
    {
        // The flag is static and so outlives a single test. It is cleared here, before Instance()
        // is dereferenced further down.
        CTranslation::SetDestroyed(false);
        // Fixes the locale so the pictures do not depend on the machine's own; the destructor
        // takes the override back.
        TestSupport::OverrideLocale("en_GB.UTF-8");
        CLanguageFiles::AddFolder(World.Resources, std::filesystem::path(ContentFolder()) / "texts");
        auto& atlas = App.Ui().Sprites();
        const std::string content = ContentFolder();
        for (const char* sprite : {"panel", "button_amber", "button_green", "button_slate", "button_red", "button_blue"})
        {
            // The atlas key and the file path are built from the same short name: "panel" is
            // registered as ui/panel and read from ui/panel.svg in the content folder.
            TestSupport::AddSpriteFile(atlas, std::string("ui/") + sprite, content + "/ui/" + sprite + ".svg", vec4(32));
        }
        for (const char* icon : {"soft_cash", "hard_gold", "energy"})
        {
            // The key is also the name that inline sprites in texts use, as icons/soft_cash does
            // in front of a cash total.
            TestSupport::AddSpriteFile(atlas, std::string("icons/") + icon, content + "/icons/" + icon + ".svg");
        }
        for (const char* sprite : {"blood_edge", "broken_glass", "skull", "underline", "star", "build", "career_xp", "headshot", "ad",
                                   "pointer", "cell", "disc", "rays", "lightning", "won_backdrop"})
        {
            // Key and path differ here: missionresult/star is read from
            // layouts/missionresult/sprites/star.svg. A new sprite needs its file there and its
            // name in the list above.
            TestSupport::AddSpriteFile(atlas, std::string("missionresult/") + sprite,
                                       content + "/layouts/missionresult/sprites/" + sprite + ".svg");
        }
        for (const char* sprite : {"Ghost", "Pyromaniac", "HeadHunter", "DeadEye", "Ranger", "Butcher", "Predictor", "MultiKiller",
                                   "Survivor", "empty", "new_label", "divider", "no_internet"})
        {
            // These names serve as both key and file name, so their mixed case must match the
            // files where the file system tells case apart.
            TestSupport::AddSpriteFile(atlas, std::string("methods/") + sprite,
                                       content + "/layouts/missionresult/methods/" + sprite + ".svg");
        }
        TestSupport::AddSpriteFile(atlas, "methods/card", content + "/layouts/missionresult/methods/card.svg", vec4(28));
        // The reward handlers' own small world: no player model is drawn here.
        _player.Bind<IEventBus>().FromInstance(Bus);
        _player.Bind<CUnclaimedMissionRewards>().FromInstance(_unclaimed);
        _player.Bind<CUser>().FromInstance(_user);
        // The dispatcher was constructed with _player while that container was still empty, so the
        // bus, the unclaimed rewards and the user are bound before it is initialised.
        _rewards.Initialize();
        SResultServices services;
        services.Bus = &Bus;
        services.Audio = &Audio;
        services.Translation = &*CTranslation::Instance();
        services.Remote = &Remote;
        // The footers' gold buttons ask for the player; nothing here buys.
        services.User = &_user;
        // The lambda keeps the fixture pointer and hands out references to private members, so it
        // must not run once the fixture's members are being destroyed.
        services.BindPlayer = [this](CContainer& container)
        {
            // The scene's container gets the very dispatcher initialised above, not a second one,
            // so the screen and the fixture share one set of unclaimed rewards.
            container.Bind<CMissionRewardHandlerDispatcher>().FromInstance(_rewards);
            container.Bind<IUnlockConditionManager>().FromInstance(_unlocks);
            BindResultScreenServices(container, _playerWorld, _connection);
        };
        World.Attach(std::move(services));
        // Both menu requests get a handler that does nothing, so a sender on the bus is answered
        // although no fullscreen menu is opened. They are registered before the scene opens.
        Bus.AddTaskHandler<COpenFullscreenMenuRequest>([](const COpenFullscreenMenuRequest&) {});
        Bus.AddTaskHandler<CCloseFullscreenMenuRequest>([](const CCloseFullscreenMenuRequest&) {});
        // No test reads the picture of a frame it steps: a shot draws a frame of its own. So the frames run every
        // step of their drawing but the rasterising.
        App.Renderer().SetRasterising(false);
        // Opening comes last, once services, handlers and the drawing mode are set. The callback
        // lets the scene step a frame while it opens.
        World.Open(App.Scenes(), [this] { Frames(1); });
    }
    ~CResultShotsTest() override
    {
        // The scenes go first, while all members are still alive. Members are destroyed in reverse
        // order, so _rewards, _connection and _playerWorld, which the scene's container refers to,
        // would otherwise be gone before World.
        TestSupport::UnloadEveryScene(App.Scenes());
        TestSupport::OverrideLocale(std::nullopt);
        // Compared after the unload, so an error logged while the scenes go down fails the test
        // too. Comparing with an empty list prints the unexpected lines.
        EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
    }

    void Shot(const std::string& name) { TestSupport::SaveShot(App.Renderer(), name); }
    /// Every visible text fits its box and came from the language file.
    void ExpectTextsFit()
    {
        for (auto* root : World.Scene->Roots())
        {
            for (auto* text : root->GetComponentsInChildren<CUiText>(false))
            {
                EXPECT_FALSE(text->IsClipped()) << text->Object().Name() << ": " << text->Text();
                // A key without a translation stays on screen as itself, for example
                // Mission.Bonus.LongShot, and is caught by its prefix anywhere in the text. A
                // screen that brings a new family of keys needs its prefix added here.
                for (const char* prefix : {"MissionResult.", "MissionFailed.", "Method.", "MethodsMenu.", "Mission.Bonus."})
                {
                    EXPECT_EQ(text->Text().find(prefix), std::string::npos) << text->Text();
                }
            }
        }
    }
    /// A won mission's cash, gold and stars, and the bonus of three long shots.
    static std::shared_ptr<CMissionResultsData> WonWithLongShots()
    {
        using ServerData::CConsumableValueEntity;
        using ServerData::EValueEntity;
        // A new object is made on each call, so a test can change its results without touching
        // another's.
        auto results = std::make_shared<CMissionResultsData>();
        results->BaseMissionRewards = {CConsumableValueEntity::CreateNew(EValueEntity::SoftCurrency, 1250),
                                       CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 25),
                                       CConsumableValueEntity::CreateNew(EValueEntity::Star, 12)};
        // The pair holds the reward of the whole line and the count beside it: 150 cash in total
        // for three long shots, not 150 for each.
        results->LongShotProgress = {CConsumableValueEntity::SoftCurrency(150), 3};
        return results;
    }

    void End(EMissionResultType result, EMissionFailedType failed, ServerData::EMissionType type)
    {
        // The mode is set before the signal goes out, so whatever answers the signal already finds
        // this mission's type. One frame is stepped after it; the callers wait out the reveal
        // themselves.
        World.Modes.Current = MakeGamePlayMode(type);
        Bus.Send(CMissionEndSignal(result, failed));
        Frames(1);
    }

    // The order of these members matters. Host is built from App's loop and World's resources, and
    // _playerWorld takes App's scheduler, so App must be constructed first and destroyed last.
    CApplication App{TestSupport::HeadlessWindow()};
    CRootEventBus Bus;
    TestSupport::CFakeAudio Audio;
    MorvikTest::CFakeRemoteConfig Remote;
    CResultScene World;
    CEngineHost Host{App.Loop(), World.Resources};
    TestSupport::CLogCapture Errors;

private:
    // Declared ahead of _rewards, which is constructed with a reference to it.
    CContainer _player;
    CUnclaimedMissionRewards _unclaimed{Bus};
    /// A whole player, as the game has: the screens read its holdings and its chest room.
    MorvikTest::CPlayerWorld _playerWorld{MorvikTest::CPlayerWorld::StartUnixMs, {}, &App.Scheduler()};
    // Start() runs as the member is initialised and returns a reference, so this line must stay
    // below _playerWorld and the user must not be used after it.
    CUser& _user = _playerWorld.Start();
    /// Offline: the connection check asks a port nobody listens on.
    CHttpClient _http;
    SInternetProbeSettings _probe{"http://127.0.0.1:1/status", "http://127.0.0.1:1/status"};
    CInternetReachabilityChecker _reachability{_http, _probe};
    // Built from the bus, the reachability check and the player world's server configuration, so
    // all three must be declared above it.
    CConnectionStatus _connection{Bus, _reachability, _playerWorld.ServerConfig};
    CMissionRewardHandlerDispatcher _rewards{_player};
    /// Play styles are unlocked for the pictures.
    class CUnlocks final : public IUnlockConditionManager
    {
    public:
        // Answers yes for MethodsUnlock alone; any other condition reads as locked.
        bool IsUnlocked(EUnlockConditionId id) const override { return id == EUnlockConditionId::MethodsUnlock; }
    } _unlocks;
};

// Four results follow one another in the same scene: a failure, a plain win, a win with the ad
// offer and one with large numbers. The results object and the overrides carry over, so a later
// step changes just what differs.
TEST_F(CResultShotsTest, EachStateDrawsWhole)
{
    End(EMissionResultType::Failed, EMissionFailedType::Died, ServerData::EMissionType::Normal);
    Seconds(1.6f);
    ExpectTextsFit();
    Shot("mission_failed");
    // The old menu is taken down and a frame stepped before the next mission ends, so the next
    // picture starts from a closed screen.
    World.Manager().KillAllMenus();
    Frames(1);

    auto results = std::make_shared<CMissionResultsData>();
    results->BaseMissionRewards = {ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::SoftCurrency, 1250),
                                   ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::HardCurrency, 5),
                                   ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::Star, 12)};
    // Five of six agents, 62 % accuracy and 40 % headshots leave the statistic rings partly
    // filled, neither empty nor full.
    results->CountAgentsKilled = 5;
    results->TotalCountAgents = 6;
    results->Accuracy = 0.62f;
    results->HeadshotAccuracy = 0.4f;
    results->LongShotProgress = {ServerData::CConsumableValueEntity::SoftCurrency(150), 3};
    results->HeadshotProgress = {ServerData::CConsumableValueEntity::SoftCurrency(200), 4};
    // World.Results shares this pointer, so the edits made to results further down reach the next
    // screens without assigning it again.
    World.Results.Results = results;
    // Override values are strings, numbers included. This one stays in force for the three wins of
    // this test.
    Remote.Overrides[ERemoteConfigKey::MissionResultMenuVariant] = "0";
    End(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Normal);
    Seconds(3.5f);
    ExpectTextsFit();
    Shot("mission_success");
    World.Manager().KillAllMenus();
    Frames(1);

    // A later mission offers the ad multiplier; its premium share and six bonuses make the table scroll.
    Remote.Overrides[ERemoteConfigKey::RewardedAdMultiplierRequiredMission] = "0";
    results->SubscriptionReward = ServerData::CConsumableValueEntity::SoftCurrency(300);
    // With the long shots and headshots set above, these four lines bring the bonuses to six, and
    // the premium share makes a seventh line.
    results->InjuryProgress = {ServerData::CConsumableValueEntity::SoftCurrency(40), 2};
    results->ExplosiveKillProgress = {ServerData::CConsumableValueEntity::SoftCurrency(90), 1};
    results->DriverKillProgress = {ServerData::CConsumableValueEntity::SoftCurrency(75), 1};
    results->MovingTargetsProgress = {ServerData::CConsumableValueEntity::SoftCurrency(60), 2};
    End(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Bosses);
    // The wait is longer than the 3.5 seconds of the plain win, since there are more lines to
    // reveal and a list to scroll.
    Seconds(5.0f);
    ExpectTextsFit();
    Shot("mission_success_ad");
    World.Manager().KillAllMenus();
    Frames(1);

    // A later chapter's pay, five digits in every line.
    results->BaseMissionRewards = {ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::SoftCurrency, 88'000),
                                   ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::HardCurrency, 44'444),
                                   ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::Star, 18'888)};
    results->SubscriptionReward = ServerData::CConsumableValueEntity::SoftCurrency(24'000);
    // Injuries, explosives, drivers, long shots and headshots keep their earlier small values;
    // this line and the premium share carry the wide numbers.
    results->MovingTargetsProgress = {ServerData::CConsumableValueEntity::SoftCurrency(18'880), 88};
    End(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Bosses);
    Seconds(5.0f);
    ExpectTextsFit();
    Shot("mission_success_five_digits");
}

// Remote values 2, 3 and 1 are drawn in turn from one results object. Value 2 also gets a picture
// taken midway and one of the play style list, then serves for a mission without bonuses and for
// one with large numbers.
TEST_F(CResultShotsTest, EachRevealVariantDrawsWhole)
{
    using ServerData::CConsumableValueEntity;
    auto results = WonWithLongShots();
    results->ShopPerkGoldReward = 5;
    results->InjuryProgress = {CConsumableValueEntity::SoftCurrency(40), 2};
    results->ExplosiveKillProgress = {CConsumableValueEntity::SoftCurrency(90), 1};
    results->MovingTargetsProgress = {CConsumableValueEntity::SoftCurrency(60), 2};
    results->HeadshotProgress = {CConsumableValueEntity::SoftCurrency(200), 4};
    World.Results.Results = results;
    World.Results.PlayStyle = ServerData::EPlayStyleId::HeadHunter;
    for (const char* variant : {"2", "3", "1"})
    {
        // Set before End, so the variant is already chosen when the signal opens the menu.
        Remote.Overrides[ERemoteConfigKey::MissionResultMenuVariant] = variant;
        End(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Normal);
        // At 1.2 seconds the reveal is still under way. The texts are not checked at this point,
        // just after the 6 seconds that follow, 7.2 in all.
        Seconds(1.2f);
        if (std::string(variant) == "2")
        {
            Shot("mission_reveal_midway");
        }
        Seconds(6.0f);
        ExpectTextsFit();
        Shot(std::string("mission_reveal_variant") + variant);
        // The class looked up here has a 1 in its name although the remote value is 2; the two
        // numberings do not match.
        if (std::string(variant) == "2")
        {
            // The list of every play style, over the result.
            auto& info =
                *World.Find<CMissionResultMenuSuccessStateVariant1>().Methods().Object().FindChild("Info")->GetComponent<CUiButton>();
            SPointerEventData data;
            // The handler is called directly with default event data, so this does not show that a
            // real tap would reach the button through whatever lies over it.
            info.OnPointerClick(data);
            Seconds(1.6f);
            ExpectTextsFit();
            Shot("methods_menu");
        }
        World.Manager().KillAllMenus();
        Frames(1);
    }
    // A mission that earned no bonus, as a new player's first often does: its one empty row says so.
    results->LongShotProgress = results->InjuryProgress = results->ExplosiveKillProgress = {nullptr, 0};
    // A null reward with a count of zero stands for a bonus not earned. DriverKillProgress has not
    // been set in this test, so with these five cleared no bonus is left.
    results->MovingTargetsProgress = results->HeadshotProgress = {nullptr, 0};
    Remote.Overrides[ERemoteConfigKey::MissionResultMenuVariant] = "2";
    End(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Normal);
    Seconds(6.0f);
    ExpectTextsFit();
    Shot("mission_reveal_no_bonus");
    World.Manager().KillAllMenus();
    Frames(1);
    // A later chapter's pay: all six bonuses, counts of two digits, and five digits in every total.
    results->BaseMissionRewards = {CConsumableValueEntity::CreateNew(ServerData::EValueEntity::SoftCurrency, 88'000),
                                   CConsumableValueEntity::CreateNew(ServerData::EValueEntity::HardCurrency, 44'444),
                                   CConsumableValueEntity::CreateNew(ServerData::EValueEntity::Star, 18'888)};
    results->ShopPerkGoldReward = 4'000;
    results->LongShotProgress = {CConsumableValueEntity::SoftCurrency(2'800), 28};
    results->InjuryProgress = {CConsumableValueEntity::SoftCurrency(1'880), 18};
    results->ExplosiveKillProgress = {CConsumableValueEntity::SoftCurrency(2'222), 22};
    // The one bonus the test had not used so far, which completes the six.
    results->DriverKillProgress = {CConsumableValueEntity::SoftCurrency(888), 88};
    results->MovingTargetsProgress = {CConsumableValueEntity::SoftCurrency(1'888), 88};
    results->HeadshotProgress = {CConsumableValueEntity::SoftCurrency(2'000), 20};
    End(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Normal);
    // The longest single wait in these tests, as six bonus lines have to come in before the
    // picture.
    Seconds(9.0f);
    ExpectTextsFit();
    Shot("mission_reveal_five_digits");
}

// Goes through four footer variants over the same won mission. The ad offer is switched on once
// before the loop, and the mission type is Bosses, as in the other ad picture.
TEST_F(CResultShotsTest, EachMultiplierFooterDrawsWhole)
{
    auto results = WonWithLongShots();
    // Five digits of cash, which the strip multiplies to six.
    results->BaseMissionRewards.front() = ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::SoftCurrency, 87'650);
    // Twice 87'650 is already 175'300, so even a doubled amount tries the six-digit width.
    World.Results.Results = results;
    Remote.Overrides[ERemoteConfigKey::RewardedAdMultiplierRequiredMission] = "0";
    for (const char* footer : {"0", "1", "2", "3"})
    {
        // The footer number changes on each pass and also ends the file name, so the four pictures
        // do not overwrite one another.
        Remote.Overrides[ERemoteConfigKey::MissionRewardMultiplierVariant] = footer;
        End(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Bosses);
        Seconds(6.3f);
        ExpectTextsFit();
        Shot(std::string("mission_footer_variant") + footer);
        World.Manager().KillAllMenus();
        Frames(1);
    }
}

} // namespace
} // namespace ResultTests
