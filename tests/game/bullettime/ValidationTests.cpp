/*
 * Checks that ValidateSetup accepts a well-authored kill camera and refuses one whose values
 * cannot work. Each test hands a curve, a speed, a reset time and a stop distance to Load, which
 * fills them into the YAML, instantiates the rig and returns its controller. Nothing is injected
 * or initialised, as the check is made on the authored fields alone.
 */
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/text/Format.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "game/bullets/HostageRescueBulletModifier.h"
#include "game/bullettime/BulletTimeAnimation.h"
#include "game/bullettime/BulletTimeChanceGenerator.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/bullettime/IBulletTimeServices.h"
#include "game/bullettime/PostProcessingHandler.h"
#include "game/camera/GameCameraController.h"
#include "game/hits/ExplosionHandler.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{

// The authored kill camera: its slow-motion curve and its flights are checked before any shot depends on them.
std::string KillCameraYaml(const std::string& curve, float bulletSpeed, float offsetTimeEnd, float stopDistance)
{
    // Format reads {0} to {3} as the arguments, so each brace that belongs to the YAML itself is
    // doubled.
    return Format(R"(
name: KillCamera
components:
  - type: CBulletTimeAnimation
    fields: {{chanceAnimations: [{{Clip: fly, TimeChangeCurve: {0}, BaseTimeCameraAnimation: 1, Chance: 1}}]}}
  - type: CBulletTimeController
    fields: {{bulletTimeAnimation: ".#CBulletTimeAnimation", bulletTimeObject: "Bullet#CBulletTimeObject", moveTransform: Rig,
             bulletTransform: Bullet, pointTransform: Point, brain: "Camera#CCameraBrain", bulletCamera: "BulletCamera#CVirtualCamera",
             hitCamera: "HitCamera#CVirtualCamera", bulletTimeRenderCamera: "Camera#CCamera", bulletSpeed: {1},
             offsetTimeEndAnimation: {2}, bulletTimeOffsetCameraData: [{{BulletTimeType: 1, CameraStopDistance: {3}}}]}}
children:
  - name: Rig
  - name: Bullet
    components: [{{type: CBulletTimeObject}}]
  - name: Point
  - name: Camera
    components: [{{type: CCamera}}, {{type: CCameraBrain, fields: {{camera: "Camera#CCamera"}}}}]
  - name: BulletCamera
    components: [{{type: CVirtualCamera}}]
  - name: HitCamera
    components: [{{type: CVirtualCamera}}]
)",
                  curve, bulletSpeed, offsetTimeEnd, stopDistance);
}

class CKillCameraSetupTest : public testing::Test
{
protected:
    ~CKillCameraSetupTest() override { Scene.DestroyAll(); }

    // The controller belongs to Scene, so the returned reference holds until the fixture destroys
    // the scene's objects.
    CBulletTimeController& Load(const std::string& curve, float bulletSpeed, float offsetTimeEnd, float stopDistance)
    {
        return Loader.Instantiate(ParseYaml(KillCameraYaml(curve, bulletSpeed, offsetTimeEnd, stopDistance), "kill_camera.yaml"), Scene)
            .RequireComponent<CBulletTimeController>();
    }

    CScene Scene{"KillCamera"};
    CTemplateLoader Loader;
};

TEST_F(CKillCameraSetupTest, ASoundRigPasses)
{
    // The curve dips to 0.05 but stays above 0, and 4 units at 8 a second take 0.5 s, inside the 1
    // s reset.
    EXPECT_NO_THROW(Load("[[0, 1], [0.5, 0.05], [1, 1]]", 8, 1, 4).ValidateSetup());
}

TEST_F(CKillCameraSetupTest, ATimeCurveThatReachesZeroFailsNamingTheAnimation)
{
    try
    {
        // Differs from the passing rig only in the middle key, so nothing else can be the cause of
        // the exception.
        Load("[[0, 1], [0.5, 0], [1, 1]]", 8, 1, 4).ValidateSetup();
        FAIL() << "a curve at 0 would never end";
    }
    catch (const std::invalid_argument& error)
    {
        // The clip's name is expected in quotes, so that an author with several animations can
        // tell which curve to mend.
        EXPECT_NE(std::string(error.what()).find("\"fly\""), std::string::npos) << error.what();
    }
}

TEST_F(CKillCameraSetupTest, AFlightLongerThanTheEngineTimeResetFails)
{
    // 4 units at 2 units a second is 2 s, past the 1 s in which the engine's time comes back: every flight would be
    // hurried past the authored speed.
    try
    {
        Load("[[0, 1], [1, 1]]", 2, 1, 4).ValidateSetup();
        FAIL() << "the authored speed would never be seen";
    }
    catch (const std::invalid_argument& error)
    {
        // The message uses the field's name with a leading underscore, unlike the key in the YAML.
        EXPECT_NE(std::string(error.what()).find("_offsetTimeEndAnimation"), std::string::npos) << error.what();
    }
}

} // namespace
