/*
 * Checks how a character's renderers fade and flash, on a model with a single mesh. The fixture
 * gives the mesh a known look, puts it in one renderer group and then takes the component from the
 * pool; the tests read the outcome from the mesh's instance values. Tween time moves only when Run
 * steps the runner.
 */
#include "game/characters/visuals/CharacterRenderers.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenRunner.h"
#include "game/characters/visuals/CharacterMaterialHitReactionVisual.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{

class CCharacterRenderersTest : public testing::Test
{
protected:
    CCharacterRenderersTest()
    {
        Body.Instance()._tint = vec4(0.8f, 0.7f, 0.6f, 1);
        Body.Instance()._rimStrength = 0.5f;
        Body.Instance()._rimPower = 2;
        Renderers.RendererGroups().emplace_back(std::vector<CRef<CMeshRenderer>>{CRef<CMeshRenderer>(&Body)});
        Renderers.OnGetFromPool();
    }

    void Run(float seconds)
    {
        // Rounds up to whole steps of 1/60 s, so Run(0.7f) makes at least 42 updates.
        for (float t = 0; t < seconds; t += 1.0f / 60)
        {
            Runner.Update(1.0f / 60, 1.0f / 60);
        }
    }

    // The order matters: the scene must exist before the references below are initialised from it,
    // and the runner outlives the scene's components.
    CScheduler Scheduler;
    CTweenRunner Runner;
    CScene Scene{"Renderers"};
    CObject& Model = Scene.CreateObject("Model");
    CMeshRenderer& Body = Model.CreateChild("Body").AddComponent<CMeshRenderer>();
    CCharacterRenderers& Renderers = Model.AddComponent<CCharacterRenderers>();
};

TEST_F(CCharacterRenderersTest, AFadeMakesTheGroupTransparentAndTheReturnMakesItSolid)
{
    Renderers.SetAlpha(0.25f);
    EXPECT_TRUE(Renderers.RendererGroups()[0].IsTransparent());
    EXPECT_FLOAT_EQ(Body.Instance()._fade, 0.25f);
    EXPECT_EQ(vec3(Body.Instance()._tint), vec3(0.8f, 0.7f, 0.6f)) << "a fade keeps the colour";
    Renderers.OnReturnToPool();
    EXPECT_FALSE(Renderers.RendererGroups()[0].IsTransparent());
    EXPECT_FLOAT_EQ(Body.Instance()._fade, 1);

    // With no renderer group there is nothing to fade, and that must not throw.
    CCharacterRenderers& bare = Scene.CreateObject("Bare").AddComponent<CCharacterRenderers>();
    EXPECT_NO_THROW(bare.SetAlpha(0.5f));
}

TEST_F(CCharacterRenderersTest, AHitReactionFlashesHoldsAndFadesBackWithoutTouchingTheFade)
{
    CCharacterMaterialHitReactionVisual reaction;
    // The visual finds the renderers through the model; here it is handed them as the model would.
    const CMaterialHitReactionPreset flash(CMaterialStatePreset(vec4(1, 0, 0, 1), 0, 0, vec4(1)), 0.2f, 0.3f);
    Renderers.SetAlpha(0.5f);
    reaction.Setup(Renderers);
    reaction.PlayHitReaction(flash);
    Run(0.1f);
    EXPECT_EQ(vec3(Body.Instance()._tint), vec3(1, 0, 0));
    // The flash's own alpha of 1 does not replace the fade of 0.5 set earlier.
    EXPECT_FLOAT_EQ(Body.Instance()._fade, 0.5f);
    // A second flash in the middle starts over from the look shown now.
    reaction.PlayHitReaction(flash);
    // The preset's 0.2 and 0.3 add up to 0.5 s, so 0.7 s outlasts the second flash. It started
    // from red, yet it must end on the mesh's own tint, not on the red it found.
    Run(0.7f);
    EXPECT_NEAR(Body.Instance()._tint.r, 0.8f, 1e-3f);
    EXPECT_NEAR(Body.Instance()._tint.b, 0.6f, 1e-3f);
    EXPECT_FLOAT_EQ(Body.Instance()._fade, 0.5f);
}

} // namespace
