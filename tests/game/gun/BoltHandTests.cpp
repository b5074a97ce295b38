#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/render/resources/Model.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "game/gun/GunBoltHand.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace Platform;

namespace
{

using TestSupport::BakedContentFolder;
using TestSupport::ContentFolder;

/// The centre of a bolt's handle as the bake built it: the knob is the part of the bolt that stands out furthest to
/// the right of the bore.
vec3 HandleKnob(const SMeshData& bolt)
{
    float right = -1e9f;
    for (const vec3& p : bolt.Positions)
    {
        right = std::max(right, p.x);
    }
    vec3 sum(0);
    int count = 0;
    for (const vec3& p : bolt.Positions)
    {
        if (p.x > right - 0.02f)
        {
            sum += p;
            ++count;
        }
    }
    return sum / static_cast<float>(count);
}

/// Every rifle the bake made, in the player's hands, posed by the shipped clips.
class CBoltHandContentTest : public testing::Test
{
protected:
    ~CBoltHandContentTest() override { Scene.DestroyAll(); }

    std::shared_ptr<const CAnimationClip> Clip(std::string_view name)
    {
        auto& clip = _clips[std::string(name)];
        if (!clip)
        {
            clip = CAnimationClip::FromJson(LoadYamlFile(Content / "animation" / (std::string(name) + ".yaml")), std::string(name));
        }
        return clip;
    }

    const std::filesystem::path Content = ContentFolder();
    CScene Scene{"Rifles"};

private:
    std::map<std::string, std::shared_ptr<const CAnimationClip>> _clips;
};

TEST_F(CBoltHandContentTest, EveryRiflesRightHandHoldsItsOwnBoltHandleWhileTheBoltIsWorked)
{
    const auto made = Content / "templates" / "weapons" / "made";
    if (!std::filesystem::exists(made) || !std::filesystem::exists(BakedContentFolder() / "models" / "rifles" / "made"))
    {
        GTEST_SKIP() << "the rifles are not baked";
    }
    std::map<std::string, CJson, std::less<>> includes;
    CTemplateLoader loader(
        [&](std::string_view name) -> const CJson&
        {
            auto found = includes.find(name);
            if (found == includes.end())
            {
                found = includes.emplace(std::string(name), LoadYamlFile(Content / "templates" / (std::string(name) + ".yaml"))).first;
            }
            return found->second;
        });
    const CJson graph = LoadYamlFile(Content / "animation" / "gun" / "gun.yaml");
    // The moments the hand has the handle: the bolt lifted, pulled back, and pushed half home, in a reload and in
    // the bolt cycle after a shot.
    const std::vector<std::pair<std::string, std::vector<float>>> moments{
        {"Reload", {1.7f, 1.8f, 1.9f, 2.0f, 2.1f}}, {"QuickReload", {0.3f, 0.45f, 0.55f, 0.7f}}, {"Shoot", {0.5f, 0.6f, 0.7f, 0.85f}}};
    int rifles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(made))
    {
        const std::string id = entry.path().filename().string();
        const auto model = BakedContentFolder() / "models" / "rifles" / "made" / (id + ".gltf");
        ASSERT_TRUE(std::filesystem::exists(model)) << id;
        const auto baked = CModel::Load(model, id);
        const auto boltMesh = baked->FindMesh("Bolt");
        ASSERT_TRUE(boltMesh.has_value()) << id;
        CObject& rifle = loader.Instantiate(LoadYamlFile(entry.path() / "Gameplay.yaml"), Scene, nullptr, id);
        // The bolt and the magazine are drawn where the bake built their nodes, however far the receiver was moved.
        for (const SModelNode& node : baked->Nodes())
        {
            if (node.Name == "Bolt" || node.Name == "Magazine")
            {
                const vec3 drawn = rifle.FindPath("Rifle/" + node.Name + "/Mesh")->Transform().LocalPosition();
                EXPECT_LT(glm::length(drawn - node.Position), 1e-4f) << id << "'s " << node.Name;
            }
        }
        const vec3 knob = rifle.FindPath("Rifle/Bolt/Mesh")->Transform().LocalPosition() + HandleKnob(baked->Meshes()[*boltMesh]->Data());

        auto& animator = rifle.RequireComponent<CAnimator>();
        animator.SetGraph(CAnimatorGraph::FromJson(graph, "gun.yaml", [this](std::string_view name) { return Clip(name); }));
        CObject& body = *rifle.FindPath("Rifle");
        CObject& bolt = *rifle.FindPath("Rifle/Bolt");
        auto& hand = rifle.FindPath("Rifle/RightArm/Hand")->RequireComponent<Morvik::CGunBoltHand>();
        for (const auto& [state, times] : moments)
        {
            for (float time : times)
            {
                animator.Play(state);
                animator.Advance(0);
                animator.Advance(time);
                Scene.RunLateUpdates();
                // Both in the rifle's own frame, where the hand closes on the handle from its holding place.
                const vec3 held = body.Transform().InverseTransformPoint(hand.Object().Transform().Position()) - hand.Hold();
                const vec3 handle = bolt.Transform().LocalPosition() + bolt.Transform().LocalRotation() * knob;
                EXPECT_LT(glm::length(held - handle), 0.02f)
                    << id << " in " << state << " at " << time << " s: the hand is at " << held.x << ", " << held.y << ", " << held.z
                    << "; the handle at " << handle.x << ", " << handle.y << ", " << handle.z;
            }
        }
        // Back on the grip once the rifle rests again.
        animator.Play("Idle");
        animator.Advance(0);
        animator.Advance(0.5f);
        Scene.RunLateUpdates();
        EXPECT_EQ(hand.Reach(), 0.0f) << id;
        ++rifles;
    }
    EXPECT_GT(rifles, 50);
}

} // namespace
