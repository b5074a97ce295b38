/*
 * Builds a location with baked light probes by template and drives CSceneLightProbesHandler over
 * sets of scenes, as on the load of a mode. Probes found in the scenes become
 * CLightProbes::Current, a static slot that outlives a test, and the renderers that blend probes
 * are bound to the same object. Samples are then read from the probes themselves and through a
 * renderer's AmbientLight. The remaining cases cover the ways out: a recentred mission, a location
 * with no active group, and a group switched off after binding.
 */
#include "platform/render/lighting/LightProbes.h"

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "game/mission/scene/MissionRootRecenter.h"
#include "game/world/SceneLightProbesHandler.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{

/// A location with two probes ten units apart, a mission scene that may recentre its map, and two dynamic renderers
/// in the gameplay scene, one of them not lit by probes.
class CLightProbesTest : public testing::Test
{
protected:
    CLightProbesTest()
    {
        // The current probes are static, so whatever an earlier test left there has to go before
        // the handler is set up.
        CLightProbes::SetCurrent(nullptr);
        Probes = &Loader.Instantiate(ParseYaml(R"(
name: LightProbes
position: [100, 0, 0]
components:
  - type: CLightProbeGroup
    fields:
      probes:
        - {position: [0, 1, 0], sky: [1, 0, 0], ground: [0.5, 0, 0]}
        - {position: [10, 1, 0], sky: [0, 0, 1], ground: [0, 0, 0.5]}
)",
                                               "probes.yaml"),
                                     Location);
        AddMissionRoot(Mission, false);
        // The first settings found count, even on an inactive object.
        AddMissionRoot(Recentred, true);
        // Two settings that disagree: the first says true and decides, so a search that took the
        // last one, or skipped inactive objects, would see this scene as not recentred.
        AddMissionRoot(Recentred, false);
        Soldier = &Gameplay.CreateObject("Soldier").AddComponent<CMeshRenderer>();
        Unlit = &Gameplay.CreateObject("Sign").AddComponent<CMeshRenderer>();
        Unlit->SetLightProbeUsage(ELightProbeUsage::Off);
        Handler.Initialize();
    }
    ~CLightProbesTest() override
    {
        // Members are destroyed only after this body, so the scenes are emptied while the handler
        // and the bus still exist, and the renderers go before the probes they may be bound to.
        Gameplay.DestroyAll();
        Mission.DestroyAll();
        Recentred.DestroyAll();
        Location.DestroyAll();
        CLightProbes::SetCurrent(nullptr);
    }

    void Load(CScene* active) { Handler.ApplyBakedProbes({&Gameplay, &Location, &Mission}, active); }
    void AddMissionRoot(CScene& scene, bool recenter)
    {
        const std::string yaml = std::string("name: Root\nchildren:\n  - name: Settings\n    active: false\n    components:\n"
                                             "      - {type: CMissionRootRecenter, fields: {useRecenter: ") +
                                 (recenter ? "true" : "false") + "}}\n";
        Loader.Instantiate(ParseYaml(yaml, "mission.yaml"), scene);
    }

    OrvaneEngine::CRootEventBus Bus;
    CScene Gameplay{"PlayMode"};
    CScene Location{"Location"};
    CScene Mission{"Mission"};
    CScene Recentred{"Recentred"};
    CTemplateLoader Loader;
    CObject* Probes = nullptr;
    CMeshRenderer* Soldier = nullptr;
    CMeshRenderer* Unlit = nullptr;
    CSceneLightProbesHandler Handler{Bus};
};

TEST_F(CLightProbesTest, AProbeLightsItsOwnPointAndNeighboursBlendByDistance)
{
    auto probes = CLightProbes::Baked(Location);
    ASSERT_TRUE(probes);
    // The group's own position moves its probes.
    const SAmbientLight onFirst = probes->Sample({100, 1, 0});
    EXPECT_NEAR(onFirst.Sky.r, 1.0f, 1e-4f);
    EXPECT_NEAR(onFirst.Ground.b, 0.0f, 1e-4f);
    const SAmbientLight between = probes->Sample({105, 1, 0});
    EXPECT_NEAR(between.Sky.r, 0.5f, 1e-4f);
    EXPECT_NEAR(between.Sky.b, 0.5f, 1e-4f);
    // The point is 8 from the first probe and 2 from the second. Weights by plain inverse distance
    // would give the second 0.8, so the bound asks for a steeper falloff; inverse squares give 64
    // / 68, about 0.94.
    const SAmbientLight nearSecond = probes->Sample({108, 1, 0});
    EXPECT_GT(nearSecond.Sky.b, 0.9f);
    EXPECT_FALSE(CLightProbes::Baked(Mission));
}

TEST_F(CLightProbesTest, LoadingAModeBindsEveryRendererThatUsesProbesToTheLocationsProbes)
{
    // The gameplay scene is active and has none: the location's stand in for it.
    Load(&Gameplay);
    ASSERT_TRUE(CLightProbes::Current());
    EXPECT_EQ(CLightProbes::Current()->Source(), &Location);
    EXPECT_EQ(Soldier->BoundLightProbes(), CLightProbes::Current());
    EXPECT_EQ(Soldier->LightProbeUsage(), ELightProbeUsage::BlendProbes);
    EXPECT_FALSE(Unlit->BoundLightProbes());
    EXPECT_EQ(Unlit->LightProbeUsage(), ELightProbeUsage::Off);
    // The group stands at x 100 and its second probe at 10 within it, so 110 is exactly on that
    // probe: its full blue comes back and the scene colour passed in does not show.
    Soldier->Object().Transform().SetPosition({110, 1, 0});
    EXPECT_NEAR(Soldier->AmbientLight(vec3(0.3f)).Sky.b, 1.0f, 1e-4f);
    // Without probes the scene's own ambient lights it, less of it from below.
    EXPECT_NEAR(Unlit->AmbientLight(vec3(0.5f)).Ground.g, 0.3f, 1e-4f);
}

TEST_F(CLightProbesTest, ARecentredMissionOrAModeWithoutProbesLeavesTheCurrentOnesAlone)
{
    auto earlier = std::make_shared<CLightProbes>(std::vector<CLightProbes::SPoint>{{vec3(0), SAmbientLight{}}});
    CLightProbes::SetCurrent(earlier);
    // The location does have probes here; the recentred scene in the list is what keeps them from
    // being bound.
    Handler.ApplyBakedProbes({&Gameplay, &Location, &Recentred}, &Gameplay);
    EXPECT_EQ(CLightProbes::Current(), earlier);
    EXPECT_FALSE(Soldier->BoundLightProbes());
    // Now the mission is not recentred, but with its group inactive the location has nothing to
    // offer, and the earlier probes stay rather than being cleared.
    Probes->SetActive(false);
    Load(&Gameplay);
    EXPECT_EQ(CLightProbes::Current(), earlier);
}

TEST_F(CLightProbesTest, ALocationThatGoesTakesItsProbesAndRenderersFallBackToTheSceneLight)
{
    Load(&Gameplay);
    ASSERT_TRUE(Soldier->BoundLightProbes());
    Probes->SetActive(false);
    EXPECT_FALSE(CLightProbes::Current());
    EXPECT_FALSE(Soldier->BoundLightProbes());
    // Only the binding is lost. The usage stays BlendProbes, and the sky takes the scene's 0.5
    // unreduced.
    EXPECT_EQ(Soldier->LightProbeUsage(), ELightProbeUsage::BlendProbes);
    EXPECT_NEAR(Soldier->AmbientLight(vec3(0.5f)).Sky.r, 0.5f, 1e-4f);
}

} // namespace
