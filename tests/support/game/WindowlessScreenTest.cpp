/*
 * Sets up the screen and player, then drives scene creation and teardown by frames.
 */
#include "support/game/WindowlessScreenTest.h"

#include "platform/content/Yaml.h"
#include "platform/ui/Canvas.h"
#include "support/SceneTeardown.h"

namespace GameTestSupport
{

CWindowlessScreenTest::CWindowlessScreenTest() : CFrameSteps(Engine.Loop)
{
    Platform::CCanvas::SetScreen({1080, 1920});
    User = &Player.Start();
}

CWindowlessScreenTest::~CWindowlessScreenTest()
{
    // Runs after TearDown, so errors logged while unloading come too late for its check.
    TestSupport::UnloadEveryScene(Engine.Scenes);
}

void CWindowlessScreenTest::CreateProject()
{
    TestSupport::CreateProject(Engine.Scenes);
    Frame();
}

Platform::CScene& CWindowlessScreenTest::LoadYamlScene(const std::string& name, const std::string& yaml)
{
    // Find and Resolve dereference this pointer, so a scene must be loaded before either is
    // called.
    Scene = &Templates.LoadScene(Engine.Scenes, name, Platform::ParseYaml(yaml, name));
    Frames(2);
    return *Scene;
}

} // namespace GameTestSupport
