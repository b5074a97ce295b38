/*
 * These tests drive the defend, explosive barrel and tank tutorials by sending signals on the
 * player's bus, letting a frame run after each, and then reading the process state and the signals
 * recorded along the way. Barrels and tank models are built from small YAML templates in the
 * engine's persistent scene, while UI rectangles are registered by id with the fixture's provider.
 * The barrel and tank tests switch their tutorial on through a remote config override before they
 * expect it to start. Each process is fetched from the manager's database, so asking for one also
 * initialises the manager on first use.
 */
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "data/missions/EBodyPart.h"
#include "game/camera/GameCameraController.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/hits/ExplosionBarrel.h"
#include "game/hits/ExplosionHandler.h"
#include "game/hits/HitInfo.h"
#include "game/hits/TimedExplosionHandler.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/mission/GameTime.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/mission/targets/TargetsHandler.h"
#include "game/tutorial/TutorialsDatabase.h"
#include "game/tutorial/processes/DefendMissionTutorialProcess.h"
#include "game/tutorial/processes/ExplosiveBarrelTutorialProcess.h"
#include "game/tutorial/processes/TankExplosiveTutorialProcess.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/tutorial/TutorialViewTypes.h"
#include "game/vehicles/tank/Tank.h"
#include "game/vehicles/tank/TankModel.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxPool.h"
#include "game/world/points/PointHandler.h"
#include "support/HostedLoop.h"
#include "TutorialFixture.h"

using namespace Morvik;
using namespace TutorialTests;
using ServerData::ETutorialType;

namespace
{

/// Tanks as the wave controller announces them, each over a scene object of the test's; the tutorial only looks
/// below a tank's object, so the tanks are never started.
class CTanks
{
public:
    explicit CTanks(OrvaneEngine::IEventBus& bus) : _bus(bus) {}

    /// A tank's model with no more than its kind requires, its hull below the root.
    Platform::CObject& Model(const char* name, Platform::CScene& scene)
    {
        // The paths in the fields (Hull, Hull/Turret, Hull/Turret/Gun) repeat the names under
        // children, so a renamed part has to change in both places. The tests also look up "Hull"
        // by name to hang a barrel below it.
        const std::string yaml = std::string("name: ") + name + R"(
components:
  - {type: CScriptedVehicleModelHandler, fields: {normalModel: Hull}}
  - {type: CCharacterRenderers}
  - {type: CAnimator}
  - type: CTankModel
    fields: {modelHandler: "#CScriptedVehicleModelHandler", animator: "#CAnimator", renderers: "#CCharacterRenderers",
             turretTransform: Hull/Turret, gunTransform: Hull/Turret/Gun, shootPoint: Hull/Turret/Gun, popUpPoint: Hull,
             shotSmoke: Hull/Turret/Gun}
children:
  - {name: Hull, children: [{name: Turret, children: [{name: Gun}]}]}
)";
        // The model goes into the caller's scene, not into _scene, which only holds the objects
        // the services need.
        return Platform::CTemplateLoader().Instantiate(Platform::ParseYaml(yaml, "tank.yaml"), scene);
    }

    // Wraps an existing model in a new CTank on each call, so one object can be announced twice,
    // as the retry test does. The object must carry a CTankModel, which Model() gives it.
    std::shared_ptr<CTank> Over(Platform::CObject& object)
    {
        auto& model = object.RequireComponent<CTankModel>();
        return std::make_shared<CTank>(_services, SVehicleSpawn{model, {}, {}, ServerData::EVehicleId::Tank, 2}, _tankServices);
    }

private:
    // The members below are built from top to bottom and hand references to one another, so their
    // order matters: _targets needs _bus, _blasts needs _targets, _vfx and _config, and the two
    // service bundles come last because they gather the rest.
    OrvaneEngine::IEventBus& _bus;
    Platform::CScene _scene{"Tanks"};
    CGameplayConfig _config;
    CMissionTargetCollection _targets{_bus};
    CTargetsHandler _targetsHandler{_targets, _bus};
    CVfxCollection _vfx{_bus, _scene.CreateObject("Vfx").AddComponent<CVfxPool>()};
    CTimedExplosionHandler _timed{_config, _bus};
    CExplosionHandler _blasts{_bus, _targets, _vfx, _config};
    CEnemyHealth _enemyHealth;
    CPointHandler _points{_bus};
    SVehicleServices _services{nullptr, _timed, _blasts, _config, _enemyHealth, _points, _bus};
    STankServices _tankServices{_targetsHandler, _vfx, nullptr, _scene.CreateObject("Camera").AddComponent<CGameCameraController>(),
                                _scene.CreateObject("Clock").AddComponent<CGameTime>()};
};

// Starts from a player who is past the first mission and adds recordings of the hands and
// highlights, plus helpers that build the rectangles and barrels a tutorial points at.
class CTargetTutorialsTest : public CTutorialTest
{
protected:
    CTargetTutorialsTest()
    {
        Player.Get<CUser>().Progress().Tutorial().SetCompleted(ETutorialType::TutorialMission);
        // Recording starts before any test body runs, so index 0 is the first hand or highlight of
        // the test.
        Record<CShowTutorialHandSignal>(Hands);
        Record<CShowTutorialHighlightSignal>(Highlights);
        // No camera is drawn here: the arrow's target is made only when the gameplay camera answers with one.
        Player.Bus.AddTaskHandler<CGetGameplayCameraTask, CGetGameplayCameraResult>(
            [](const CGetGameplayCameraTask&) { return CGetGameplayCameraResult(Platform::CRef<CGameCameraController>()); });
    }

    // Makes an object named after the id and registers its rectangle under that id. The provider
    // is given the address, and the object lives in the fixture's Scene.
    Platform::CRectTransform& Rect(ETutorialRect id)
    {
        auto& rect = Platform::CRectTransform::Of(Scene.CreateObject(Platform::EnumName(id)));
        Rects.AddRect(id, &rect);
        return rect;
    }
    // Builds a barrel from a one-component template; with attachedToVehicle true the text reads
    // "components: [{type: CExplosionBarrel, fields: {attachedToVehicle: true}}]". The flag and
    // the parent are independent: the barrel test makes a barrel with the flag set and no parent
    // at all.
    CExplosionBarrel& Barrel(bool attachedToVehicle, Platform::CObject* parent = nullptr)
    {
        const std::string yaml = std::string("name: Barrel\ncomponents: [{type: CExplosionBarrel, fields: {attachedToVehicle: ") +
                                 (attachedToVehicle ? "true" : "false") + "}}]\n";
        Platform::CObject& object =
            Platform::CTemplateLoader().Instantiate(Platform::ParseYaml(yaml, "barrel.yaml"), Engine.Scenes.Persistent());
        // Without a parent the barrel stays where the loader put it; with one it moves below that
        // object, where a search through a tank can reach it.
        if (parent)
        {
            object.SetParent(parent);
        }
        return object.RequireComponent<CExplosionBarrel>();
    }
    // The type must be one the database holds, and T must be the class of its process: the cast is
    // to a reference, so a wrong class throws std::bad_cast instead of giving null.
    template <class T>
    T& Process(ETutorialType type)
    {
        return dynamic_cast<T&>(*Manager().Database().TryGetTutorial(type));
    }

    TestSupport::CHostedLoop Engine{Player.Scheduler};
    std::vector<CShowTutorialHandSignal> Hands;
    std::vector<CShowTutorialHighlightSignal> Highlights;
};

} // namespace

TEST_F(CTargetTutorialsTest, TheDefendTutorialLeadsFromTheShortageMenuToTheDefenceMarkerAndPlay)
{
    Rect(ETutorialRect::NotEnoughCurrenciesMenuMissionButton);
    Rect(ETutorialRect::DefenceMapMarker);
    Rect(ETutorialRect::MainMenuPlayButton);
    Manager();
    // Play pressed before the shortage menu has opened must not start the tutorial. The same
    // signal finishes it at the end of this test.
    SendAndStep(CMissionPlayButtonClicked{});
    EXPECT_EQ(Process<CDefendMissionTutorialProcess>(ETutorialType::DefendMission).State(), ETutorialStateId::NotStarted);

    SendAndStep(CNotEnoughCurrenciesMenuOpenedSignal{});
    ASSERT_EQ(Commentators.size(), 1u);
    EXPECT_EQ(Commentators[0].TextLocalizationKey, "Tutorial.DefendMission");
    EXPECT_EQ(Commentators[0].Type, ETutorialCommentatorType::Small);
    EXPECT_FLOAT_EQ(Commentators[0].TabToContinueDelay, 0.0f);

    // Hiding the commentator is what moves the tutorial on from the dialog to the first hand and
    // highlight.
    SendAndStep(CTutorialCommentatorHiddenSignal{});
    ASSERT_EQ(Hands.size(), 1u);
    ASSERT_EQ(Highlights.size(), 1u);
    EXPECT_EQ(Highlights[0].Type, ETutorialHighlightRectType::Rectangle);
    EXPECT_EQ(Highlights[0].SizeOffset, Platform::vec2(120, 80));
    EXPECT_EQ(Hands[0].AnchoredOffset, Platform::vec2(40, -80));

    // Each later signal moves the focus on by one highlight: the map tab brings the second, a
    // circle, and the changed mission type brings the third.
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::None));
    ASSERT_EQ(Highlights.size(), 2u);
    EXPECT_EQ(Highlights[1].Type, ETutorialHighlightRectType::Circle);
    SendAndStep(COnMissionTypeChangedSignal(ServerData::EMissionType::Grinding, false));
    ASSERT_EQ(Highlights.size(), 3u);
    EXPECT_EQ(Highlights[2].SizeOffset, Platform::vec2(120, 40));
    // Hands are read by the same index as highlights, which relies on every focus step showing one
    // of each.
    EXPECT_EQ(Hands[2].AnchoredOffset, Platform::vec2(205, -50));

    SendAndStep(CMissionPlayButtonClicked{});
    EXPECT_EQ(Process<CDefendMissionTutorialProcess>(ETutorialType::DefendMission).State(), ETutorialStateId::Finished);
    // Three places were highlighted, but only the first focus is reported to the funnel; the map
    // marker and the play button add no step names.
    EXPECT_EQ(Steps(ETutorialType::DefendMission), (std::vector<std::string>{"StartTutorial", "Show Dialog", "Focus on Mission Button"}));
}

TEST_F(CTargetTutorialsTest, TheBarrelTutorialWaitsForItsFlagPointsAtALooseBarrelAndEndsOnTheFirstBarrelShot)
{
    // This barrel is made first and stays in the scene, so the later search has to pass over it to
    // find the loose one.
    Barrel(true);
    Manager();
    EnterMission();
    auto& process = Process<CExplosiveBarrelTutorialProcess>(ETutorialType::ExplosiveBarrel);
    SendAndStep(CGameModeActivatedSignal(Modes.Current));
    EXPECT_EQ(process.State(), ETutorialStateId::NotStarted) << "the flag is off by default";

    // The override is set after the manager was initialised and still takes effect, so the flag
    // has to be read when a mission activates and not only at set-up.
    Player.Remote.Overrides[ERemoteConfigKey::TutorialExplosiveBarrelToggle] = "true";

    SendAndStep(CGameModeActivatedSignal(Modes.Current));
    EXPECT_EQ(process.State(), ETutorialStateId::NotStarted) << "a barrel fixed to a vehicle does not count";
    CExplosionBarrel& loose = Barrel(false);
    EXPECT_EQ(CExplosiveBarrelTutorialProcess::FindFirstActiveBarrelOrDefault(), &loose);
    // From here a loose barrel exists and the flag is on, so only the kind of signal keeps the
    // tutorial from starting. The activation that follows, the same signal that failed twice
    // above, then starts it.
    SendAndStep(CMissionLeaveSignal{});
    EXPECT_EQ(process.State(), ETutorialStateId::NotStarted) << "a mission being left has nothing to point at";
    SendAndStep(CConnectionStatusChangedSignal(EConnectionStatus::Offline));
    EXPECT_EQ(process.State(), ETutorialStateId::NotStarted) << "a connection lost is no moment to point at a barrel";
    SendAndStep(CGameModeActivatedSignal(Modes.Current));
    ASSERT_EQ(process.State(), ETutorialStateId::Running);
    // Counted before the retry and compared at the end: the retry hides the arrow, and nothing up
    // to the finish may show another.
    const std::size_t arrows = ArrowsShown.size();
    SendAndStep(CMissionRetrySignal{});
    EXPECT_FALSE(ArrowsHidden.empty());

    // Hits on agents or on a vehicle's barrel leave it running; a loose barrel's shot ends it.
    SendAndStep(CTargetHitSignal::OnExplosionHit(30, true));
    // Even a player's head shot that kills an agent leaves the process running, since only hits
    // reported as explosions of a loose barrel count.
    SendAndStep(CTargetHitSignal::OnAgentHit(ServerData::ECharacterId::InsurgentBasic, ServerData::EBodyPart::Head,
                                             EDamageSourceType::Player, EAgentState::Safe, EAgentSubState::Normal, EAgentState::Dead,
                                             EAgentSubState::Normal, EAgentType::Combatant, ServerData::EVehicleId::None, 30, false,
                                             false));
    EXPECT_EQ(process.State(), ETutorialStateId::Running);
    SendAndStep(CTargetHitSignal::OnExplosionHit(30, false));
    EXPECT_EQ(process.State(), ETutorialStateId::Finished);
    EXPECT_EQ(ArrowsShown.size(), arrows);
}

TEST_F(CTargetTutorialsTest, AMissionLeftWithTheBarrelUnshotTakesTheArrowAwayAndFreesTheManager)
{
    Player.Remote.Overrides[ERemoteConfigKey::TutorialExplosiveBarrelToggle] = "true";
    Barrel(false);
    Manager();
    EnterMission();
    auto& process = Process<CExplosiveBarrelTutorialProcess>(ETutorialType::ExplosiveBarrel);
    SendAndStep(CGameModeActivatedSignal(Modes.Current));
    ASSERT_EQ(process.State(), ETutorialStateId::Running);
    // The count is taken first so that the check below proves a hide caused by the leaving, not
    // one sent earlier.
    const std::size_t hidden = ArrowsHidden.size();
    SendAndStep(CGameModeLoadStartedSignal(std::make_shared<CMainMenuGameMode>()));
    // Back to NotStarted and not Finished: the barrel was never shot, so the tutorial does not
    // count as done.
    EXPECT_EQ(process.State(), ETutorialStateId::NotStarted);
    EXPECT_GT(ArrowsHidden.size(), hidden);
    EXPECT_EQ(Manager().CurrentProcess(), nullptr);
}

TEST_F(CTargetTutorialsTest, TheTankTutorialTracksOnlyATankWithABarrelAndEndsWhenABarrelOnAVehicleExplodes)
{
    Player.Remote.Overrides[ERemoteConfigKey::TutorialTankExplosiveToggle] = "true";
    Manager();
    EnterMission();
    auto& process = Process<CTankExplosiveTutorialProcess>(ETutorialType::TankExplosive);

    CTanks tanks(Player.Bus);
    Platform::CObject& bare = tanks.Model("BareTank", Engine.Scenes.Persistent());
    // The flag is on and a mission is current, so the missing barrel is the only thing that keeps
    // this tank from being tracked.
    SendAndStep(CVehicleSpawnedSignal(tanks.Over(bare)));
    EXPECT_EQ(process.TrackedBarrel(), nullptr) << "a tank without a barrel is ignored";

    Platform::CObject& armed = tanks.Model("ArmedTank", Engine.Scenes.Persistent());
    // The barrel hangs under the hull, two levels below the tank's root, so a look at the root's
    // direct children alone would miss it.
    CExplosionBarrel& barrel = Barrel(true, armed.FindChild("Hull"));
    barrel.Object().SetActive(false);
    SendAndStep(CVehicleSpawnedSignal(tanks.Over(armed)));
    EXPECT_EQ(process.TrackedBarrel(), &barrel) << "found below the tank, switched off or not";

    ASSERT_EQ(process.State(), ETutorialStateId::Running);
    // The mirror of the barrel tutorial: there false ends it and true is ignored, here true ends
    // it and false is ignored.
    SendAndStep(CTargetHitSignal::OnExplosionHit(30, false));
    EXPECT_EQ(process.State(), ETutorialStateId::Running) << "a loose barrel is the other tutorial's";
    SendAndStep(CTargetHitSignal::OnExplosionHit(30, true));
    EXPECT_EQ(process.State(), ETutorialStateId::Finished);
    EXPECT_FALSE(ArrowsHidden.empty());
}

TEST_F(CTargetTutorialsTest, ARetriedMissionHidesTheArrowAndLetsGoOfTheTargetUntilTheNextOneComes)
{
    Player.Remote.Overrides[ERemoteConfigKey::TutorialTankExplosiveToggle] = "true";
    Manager();
    EnterMission();
    auto& process = Process<CTankExplosiveTutorialProcess>(ETutorialType::TankExplosive);
    CTanks tanks(Player.Bus);
    Platform::CObject& armed = tanks.Model("ArmedTank", Engine.Scenes.Persistent());
    CExplosionBarrel& barrel = Barrel(true, armed.FindChild("Hull"));
    SendAndStep(CVehicleSpawnedSignal(tanks.Over(armed)));
    ASSERT_EQ(process.State(), ETutorialStateId::Running);

    SendAndStep(CMissionRetrySignal{});
    EXPECT_FALSE(ArrowsHidden.empty());
    // The target is dropped while the process keeps running, so a running tank tutorial may have
    // no tracked barrel.
    EXPECT_EQ(process.TrackedBarrel(), nullptr);
    EXPECT_EQ(process.State(), ETutorialStateId::Running) << "the retried mission may bring the tank again";

    // A second CTank over the same object, so the search has to arrive at the same barrel again.
    SendAndStep(CVehicleSpawnedSignal(tanks.Over(armed)));
    EXPECT_EQ(process.TrackedBarrel(), &barrel);
    SendAndStep(CTargetHitSignal::OnExplosionHit(30, true));
    EXPECT_EQ(process.State(), ETutorialStateId::Finished);
    // Finishing lets go of the barrel just as a retry does.
    EXPECT_EQ(process.TrackedBarrel(), nullptr);
}
