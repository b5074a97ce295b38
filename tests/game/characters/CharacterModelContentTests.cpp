/*
 * Holds the shipped character content to what the game asks of it, from two sides. One test walks
 * the missions and variants through the bundle converter and requires an assigned model link for
 * each character model it names. The other walks the configured models, compares each link with
 * the baked folder, then builds the character from its YAML source and inspects the object tree.
 * The fixture fills the configs, and the characters it loads share one scene until the test ends.
 */
#include "game/characters/CharacterModel.h"

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/text/EnumNames.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "data/features/characters/CharactersConfig.h"
#include "data/missions/MissionVariants.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/characters/CharacterModelConfigs.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/modes/bundles/MissionBundleConverter.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

using namespace Morvik;
using ServerData::EBodyPart;
using ServerData::ECharacterModelId;

namespace
{

class CCharacterModelContentTest : public testing::Test
{
protected:
    CCharacterModelContentTest() { FillCharacterModelResourceConfigs(Configs); }
    ~CCharacterModelContentTest() override
    {
        // Runs before the members are destroyed, so the loaded characters go while the configs and
        // cached includes still exist.
        Scene.DestroyAll();
        Scene.FlushDestroyed();
    }

    /// The template a link names, read from its source with its includes, as the bake reads it.
    Platform::CObject& Load(const std::string& source)
    {
        // Includes are looked up by bare name under templates/, while the source itself is a path
        // from the content folder. Each include is parsed once per test and then served from the
        // map; std::map keeps its nodes in place, so a reference handed to the loader stays valid
        // when a nested include adds another entry.
        Platform::CTemplateLoader loader(
            [this](std::string_view name) -> const Platform::CJson&
            {
                auto found = Includes.find(std::string(name));
                if (found == Includes.end())
                {
                    const auto path = Content / "templates" / (std::string(name) + ".yaml");
                    found = Includes.emplace(std::string(name), Platform::LoadYamlFile(path.string())).first;
                }
                return found->second;
            });
        return loader.Instantiate(Platform::LoadYamlFile((Content / source).string()), Scene, nullptr, source);
    }

    // Walks depth first, a parent before its children, and appends to the list without clearing
    // it. It takes what GetComponent gives for each object, so an object contributes at most one
    // entry.
    template <class T>
    static void Collect(Platform::CObject& object, std::vector<T*>& found)
    {
        if (auto* component = object.GetComponent<T>())
        {
            found.push_back(component);
        }
        for (Platform::CObject* child : object.Children())
        {
            Collect(*child, found);
        }
    }

    std::filesystem::path Content = TestSupport::ContentFolder();
    /// What the bake made of the content, next to the test programs.
    std::filesystem::path Baked = TestSupport::BakedContentFolder();
    CResourceConfigs Configs;
    Platform::CScene Scene{"Characters"};
    std::map<std::string, Platform::CJson> Includes;
};

TEST_F(CCharacterModelContentTest, EveryCharacterTheCampaignsScriptsUseHasAModel)
{
    ServerData::CCharactersConfig characters;
    ServerData::CMissionVariants variants;
    CMissionBundleConverter converter(characters, Configs, variants);
    int models = 0;
    for (const auto mission : variants.GetMissionIds())
    {
        for (const auto variant : variants.GetVariantIdsForMissionOrEmpty(mission))
        {
            for (const ECharacterModelId model : converter.GetMissionEntities(mission, variant).CharacterModels)
            {
                ++models;
                const CCharacterModelConfig* config = Configs.CharacterModels.Find(model);
                // An assertion, not an expectation, because the next line dereferences the
                // pointer.
                ASSERT_NE(config, nullptr) << Platform::EnumName(model);
                EXPECT_TRUE(config->ModelLink.IsObjectAssigned())
                    << Platform::EnumName(mission) << " " << Platform::EnumName(variant) << " needs " << Platform::EnumName(model);
            }
        }
    }
    // Without this count the test would pass with nothing checked if the converter named no models
    // at all.
    EXPECT_GT(models, 0);
}

TEST_F(CCharacterModelContentTest, EveryModelIdIsBakedInItsOwnBundleWithAZoneForEachBodyPartItsArmourAndAnchors)
{
    int made = 0;
    for (const auto& [id, config] : Configs.CharacterModels)
    {
        const std::string name(Platform::EnumName(id));
        EXPECT_EQ(config.ShootAnimationCount, 3) << name;
        ASSERT_TRUE(config.ModelLink.IsObjectAssigned()) << name;
        ++made;
        // Bundle ids run in step with the model ids: id 1 belongs in bundle 10000, id 10 in bundle
        // 10009. Renumbering the enum therefore moves the bundles too.
        EXPECT_EQ(config.ModelLink.BundleId(), 10000 + static_cast<int>(id) - 1) << name;
        // The link names the baked .json, while the character below is built from the .yaml of the
        // same name.
        ASSERT_EQ(config.ModelLink.AssetPath(), "templates/characters/" + name + ".json");
        EXPECT_TRUE(std::filesystem::exists(Baked / "bundles" / ("Npc_" + name) / config.ModelLink.AssetPath()))
            << name << " is not in its bundle";

        Platform::CObject& character = Load("templates/characters/" + name + ".yaml");
        EXPECT_EQ(character.Name(), name);
        EXPECT_NE(character.GetComponent<CCharacterModel>(), nullptr) << name;
        std::vector<CCharacterBodyPart*> zones;
        Collect(character, zones);
        // Indexing a missing part yields 0, so the loop below reports a missing zone as 0 and a
        // doubled one as 2.
        std::map<EBodyPart, int> count;
        for (CCharacterBodyPart* zone : zones)
        {
            ++count[zone->Part()];
            EXPECT_EQ(zone->Object().Name(), Platform::EnumName(zone->Part())) << name;
            // Armour hangs on the zone it guards, so that it moves with the bone and falls from it when shot off.
            if (CCharacterArmoredPart* armour = zone->ArmoredPart())
            {
                EXPECT_EQ(armour->Object().Parent(), &zone->Object()) << name;
                EXPECT_TRUE(zone->Part() == EBodyPart::Head || zone->Part() == EBodyPart::UpperBody) << name;
            }
        }
        // Steps through the enum by number, so it relies on the body parts from Head to RightToe
        // having consecutive values.
        for (int part = static_cast<int>(EBodyPart::Head); part <= static_cast<int>(EBodyPart::RightToe); ++part)
        {
            EXPECT_EQ(count[static_cast<EBodyPart>(part)], 1) << name << " " << Platform::EnumName(static_cast<EBodyPart>(part));
        }
        // Paths start below the character's own object and must match the bone hierarchy name by
        // name; renaming or moving one bone on the way breaks the anchor.
        for (const char* anchor : {"Root/LowerBody/Spine/UpperBody/RightUpperArm/RightLowerArm/RightHand/ShootPoint",
                                   "Root/LowerBody/Spine/UpperBody/CameraFocus",
                                   "Root/LowerBody/Spine/UpperBody/Neck/Head/PopUpDamagePoint", "Root/MarkerPoint"})
        {
            EXPECT_NE(character.FindPath(anchor), nullptr) << name << " lacks " << anchor;
        }
        // Every mesh the look draws was baked.
        std::vector<Platform::CMeshRenderer*> renderers;
        Collect(character, renderers);
        EXPECT_GE(renderers.size(), 2u) << name;
        for (Platform::CMeshRenderer* renderer : renderers)
        {
            // A mesh path may carry a '#' and a name inside the file: "a/b.mesh#body" is checked
            // as "a/b.mesh". Without a '#', find returns npos and substr keeps the whole path.
            const std::string& path = renderer->MeshAsset().Path;
            EXPECT_TRUE(std::filesystem::exists(Baked / path.substr(0, path.find('#')))) << name << ": " << path;
        }
    }
    // An exact count, so adding or removing a configured model means changing this number as well.
    EXPECT_EQ(made, 10);
}

} // namespace
