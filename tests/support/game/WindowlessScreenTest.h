#pragma once

// The base scene's screens on a frame loop without a window, over a whole player model: the fixture's members, its
// project made from the installers its test binds, and the scene it loads from YAML.

#include "platform/scene/Scene.h"
#include "platform/scene/SceneQueries.h"
#include "platform/tween/TweenRunner.h"
#include "support/FakeBundles.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/HostedLoop.h"
#include "support/LogCapture.h"
#include "support/TemplateScenes.h"
#include "support/game/FakeGameModes.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameTestSupport
{

class CWindowlessScreenTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    /// Sets the canvas's screen and starts the player; the test binds its installers, then calls CreateProject.
    CWindowlessScreenTest();
    /// Every scene goes before the members its services use.
    ~CWindowlessScreenTest() override;
    void TearDown() override { EXPECT_EQ(Errors.Lines(), std::vector<std::string>{}); }

    /// The project context with the installers bound so far; its container is made on the frame this runs.
    void CreateProject();
    /// The scene of the YAML under the name, after the two frames its layout takes to settle.
    Platform::CScene& LoadYamlScene(const std::string& name, const std::string& yaml);

    template <class T>
    T& Find() const
    {
        return Platform::RequireInScene<T>(*Scene);
    }
    /// A service of the scene's container.
    template <class T>
    T& Resolve() const
    {
        return TestSupport::ResolveInScene<T>(*Scene);
    }

    MorvikTest::CPlayerWorld Player;
    TestSupport::CHostedLoop Engine{Player.Scheduler};
    Platform::CTweenRunner Tweens{Engine.Loop};
    TestSupport::CFakeBundles Bundles;
    TestSupport::CFakeCts Cts;
    MorvikTest::CFakeGameModes Modes;
    Morvik::CUser* User = nullptr;
    Platform::CScene* Scene = nullptr;
    TestSupport::CLogCapture Errors;
    TestSupport::CFixtureBindings Installers;
    TestSupport::CTemplateScenes Templates{Engine.Resources, Bundles};
};

} // namespace GameTestSupport
