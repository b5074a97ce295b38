#include "TutorialFixture.h"

#include "engine/lifecycle/BuiltInResources.h"
#include "engine/lifecycle/EngineHost.h"
#include "game/camera/GameCameraController.h"
#include "game/hits/ExplosionBarrel.h"
#include "game/hits/HitInfo.h"
#include "game/messages/EconomySignals.h"
#include "game/messages/GameplayRequests.h"
#include "game/messages/GameplaySignals.h"
#include "game/messages/LoadingSignals.h"
#include "game/messages/MapSignals.h"
#include "game/messages/TutorialSignals.h"
#include "game/messages/UiSignals.h"
#include "game/modes/GameModeData.h"
#include "game/tutorial/TutorialsDatabase.h"
#include "game/tutorial/processes/DefendMissionTutorialProcess.h"
#include "game/tutorial/processes/ExplosiveBarrelTutorialProcess.h"
#include "game/tutorial/processes/TankExplosiveTutorialProcess.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/tutorial/TutorialViewTypes.h"
#include "game/vehicles/Tank.h"
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

using namespace Morvik;
using namespace TutorialTests;
using ServerData::ETutorialType;

namespace
{

/// A tank of the test's own, standing for the vehicles the game does not make yet.
class CTestTank final : public CTank
{
public:
    explicit CTestTank(Platform::CObject& object) : _object(object) {}
    ServerData::EVehicleId VehicleId() const override { return ServerData::EVehicleId::None; }
    void Clear() override {}
    Platform::CObject& Object() const override { return _object; }

private:
    Platform::CObject& _object;
};

class CTargetTutorialsTest : public CTutorialTest
{
protected:
    CTargetTutorialsTest()
    {
        Player.Get<CUser>().Progress().Tutorial().SetCompleted(ETutorialType::TutorialMission);
        Record<CShowTutorialHandSignal>(Hands);
        Record<CShowTutorialHighlightSignal>(Highlights);
        Record<CTutorialFunnelAnalyticsSignal>(Funnel);
        // No camera is drawn here: the arrow's target is made only when the gameplay camera answers with one.
        Player.Bus.AddTaskHandler<CGetGameplayCameraTask, CGetGameplayCameraResult>(
            [](const CGetGameplayCameraTask&) { return CGetGameplayCameraResult(Platform::CRef<CGameCameraController>()); });
    }

    Platform::CRectTransform& Rect(ETutorialRect id)
    {
        auto& rect = Platform::CRectTransform::Of(Scene.CreateObject(Platform::EnumName(id)));
        Rects.AddRect(id, &rect);
        return rect;
    }
    CExplosionBarrel& Barrel(bool attachedToVehicle, Platform::CObject* parent = nullptr)
    {
        const std::string yaml = std::string("name: Barrel\ncomponents: [{type: CExplosionBarrel, fields: {attachedToVehicle: ") +
                                 (attachedToVehicle ? "true" : "false") + "}}]\n";
        Platform::CObject& object =
            Platform::CTemplateLoader().Instantiate(Platform::ParseYaml(yaml, "barrel.yaml"), Host.Scenes().Persistent());
        if (parent)
        {
            object.SetParent(parent);
        }
        return object.RequireComponent<CExplosionBarrel>();
    }
    template <class T>
    T& Process(ETutorialType type)
    {
        return dynamic_cast<T&>(*Manager().Database().TryGetTutorial(type));
    }
    std::vector<std::string> Steps(ETutorialType type) const
    {
        std::vector<std::string> steps;
        for (const auto& step : Funnel)
        {
            if (step.TutorialType == type)
            {
                steps.push_back(step.StepName);
            }
        }
        return steps;
    }

    Platform::CSceneManager Scenes;
    Platform::CFrameLoop Loop{Player.Scheduler, Scenes};
    OrvaneEngine::CBuiltInResources BuiltIn;
    OrvaneEngine::CEngineHost Host{Loop, BuiltIn};
    std::vector<CShowTutorialHandSignal> Hands;
    std::vector<CShowTutorialHighlightSignal> Highlights;
    std::vector<CTutorialFunnelAnalyticsSignal> Funnel;
};

} // namespace

TEST_F(CTargetTutorialsTest, TheDefendTutorialLeadsFromTheShortageMenuToTheDefenceMarkerAndPlay)
{
    Rect(ETutorialRect::NotEnoughCurrenciesMenuMissionButton);
    Rect(ETutorialRect::DefenceMapMarker);
    Rect(ETutorialRect::MainMenuPlayButton);
    Manager();
    SendAndStep(CMissionPlayButtonClicked{});
    EXPECT_EQ(Process<CDefendMissionTutorialProcess>(ETutorialType::DefendMission).State(), ETutorialStateId::NotStarted);

    SendAndStep(CNotEnoughCurrenciesMenuOpenedSignal{});
    ASSERT_EQ(Commentators.size(), 1u);
    EXPECT_EQ(Commentators[0].TextLocalizationKey, "Tutorial.DefendMission");
    EXPECT_EQ(Commentators[0].Type, ETutorialCommentatorType::Small);
    EXPECT_FLOAT_EQ(Commentators[0].TabToContinueDelay, 0.0f);

    SendAndStep(CTutorialCommentatorHiddenSignal{});
    ASSERT_EQ(Hands.size(), 1u);
    ASSERT_EQ(Highlights.size(), 1u);
    EXPECT_EQ(Highlights[0].Type, ETutorialHighlightRectType::Rectangle);
    EXPECT_EQ(Highlights[0].SizeOffset, Platform::vec2(120, 80));
    EXPECT_EQ(Hands[0].AnchoredOffset, Platform::vec2(40, -80));

    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::None));
    ASSERT_EQ(Highlights.size(), 2u);
    EXPECT_EQ(Highlights[1].Type, ETutorialHighlightRectType::Circle);
    SendAndStep(COnMissionTypeChangedSignal(ServerData::EMissionType::Grinding, false));
    ASSERT_EQ(Highlights.size(), 3u);
    EXPECT_EQ(Highlights[2].SizeOffset, Platform::vec2(120, 40));
    EXPECT_EQ(Hands[2].AnchoredOffset, Platform::vec2(205, -50));

    SendAndStep(CMissionPlayButtonClicked{});
    EXPECT_EQ(Process<CDefendMissionTutorialProcess>(ETutorialType::DefendMission).State(), ETutorialStateId::Finished);
    EXPECT_EQ(Steps(ETutorialType::DefendMission), (std::vector<std::string>{"StartTutorial", "Show Dialog", "Focus on Mission Button"}));
}

TEST_F(CTargetTutorialsTest, TheBarrelTutorialWaitsForItsFlagPointsAtALooseBarrelAndEndsOnTheFirstBarrelShot)
{
    Barrel(true);
    Manager();
    EnterMission();
    auto& process = Process<CExplosiveBarrelTutorialProcess>(ETutorialType::ExplosiveBarrel);
    SendAndStep(CGameModeActivatedSignal(Modes.Current));
    EXPECT_EQ(process.State(), ETutorialStateId::NotStarted) << "the flag is off by default";

    Player.Remote.Overrides[ERemoteConfigKey::TutorialExplosiveBarrelToggle] = "true";

    SendAndStep(CGameModeActivatedSignal(Modes.Current));
    EXPECT_EQ(process.State(), ETutorialStateId::NotStarted) << "a barrel fixed to a vehicle does not count";
    CExplosionBarrel& loose = Barrel(false);
    EXPECT_EQ(CExplosiveBarrelTutorialProcess::FindFirstActiveBarrelOrDefault(), &loose);
    SendAndStep(CGameModeActivatedSignal(Modes.Current));
    ASSERT_EQ(process.State(), ETutorialStateId::Running);
    const std::size_t arrows = ArrowsShown.size();
    SendAndStep(CMissionRetrySignal{});
    EXPECT_FALSE(ArrowsHidden.empty());

    // Hits on agents or on a vehicle's barrel leave it running; a loose barrel's shot ends it.
    SendAndStep(CTargetHitSignal::OnExplosionHit(30, true));
    SendAndStep(CTargetHitSignal::OnAgentHit(ServerData::ECharacterId::InsurgentBasic, ServerData::EBodyPart::Head,
                                             EDamageSourceType::Player, EAgentState::Safe, EAgentSubState::Normal, EAgentState::Dead,
                                             EAgentSubState::Normal, EAgentType::Combatant, ServerData::EVehicleId::None, 30, false,
                                             false));
    EXPECT_EQ(process.State(), ETutorialStateId::Running);
    SendAndStep(CTargetHitSignal::OnExplosionHit(30, false));
    EXPECT_EQ(process.State(), ETutorialStateId::Finished);
    EXPECT_EQ(ArrowsShown.size(), arrows);
}

TEST_F(CTargetTutorialsTest, TheTankTutorialTracksOnlyATankWithABarrelAndEndsWhenABarrelOnAVehicleExplodes)
{
    Player.Remote.Overrides[ERemoteConfigKey::TutorialTankExplosiveToggle] = "true";
    Manager();
    EnterMission();
    auto& process = Process<CTankExplosiveTutorialProcess>(ETutorialType::TankExplosive);

    Platform::CObject& bare = Host.Scenes().Persistent().CreateObject("BareTank");
    SendAndStep(CVehicleSpawnedSignal(std::make_shared<CTestTank>(bare)));
    EXPECT_EQ(process.TrackedBarrel(), nullptr) << "a tank without a barrel is ignored";

    Platform::CObject& armed = Host.Scenes().Persistent().CreateObject("ArmedTank");
    CExplosionBarrel& barrel = Barrel(true, &armed.CreateChild("Hull"));
    barrel.Object().SetActive(false);
    SendAndStep(CVehicleSpawnedSignal(std::make_shared<CTestTank>(armed)));
    EXPECT_EQ(process.TrackedBarrel(), &barrel) << "found below the tank, switched off or not";

    ASSERT_EQ(process.State(), ETutorialStateId::Running);
    SendAndStep(CTargetHitSignal::OnExplosionHit(30, false));
    EXPECT_EQ(process.State(), ETutorialStateId::Running) << "a loose barrel is the other tutorial's";
    SendAndStep(CTargetHitSignal::OnExplosionHit(30, true));
    EXPECT_EQ(process.State(), ETutorialStateId::Finished);
    EXPECT_FALSE(ArrowsHidden.empty());
}
