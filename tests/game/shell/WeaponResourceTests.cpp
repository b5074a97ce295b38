#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/gun/GunProvider.h"
#include "game/shell/ResourceConfigs.h"
#include "game/ui/armory/scene/ArmoryAmmoModel.h"
#include "game/ui/armory/scene/ArmoryWeaponModel.h"
#include "platform/content/Template.h"
#include "platform/json/Json.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace
{

using namespace Morvik;
using ServerData::EWeaponId;
using ServerData::EWeaponPartType;

/// Every weapon's resource config against the content the build baked for it: the bundles its links name, the
/// trees in them as the game loads them, its icon in the weapons atlas and its name in the English texts.
class CWeaponResourceTest : public testing::Test
{
protected:
    CWeaponResourceTest() { FillWeaponResourceConfigs(Resources); }
    ~CWeaponResourceTest() override
    {
        Scene.DestroyAll();
        Scene.FlushDestroyed();
    }

    /// The baked content beside the test program (build/bin/../content).
    static std::filesystem::path Baked() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content"; }
    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream input(file, std::ios::binary);
        std::ostringstream text;
        text << input.rdbuf();
        return text.str();
    }
    /// The bundle's folder by its id, from the baked index.
    std::filesystem::path BundleFolder(std::int32_t id) const
    {
        for (const auto& bundle : Index.At("bundles").AsArray())
        {
            if (bundle.GetInt("bundleId", -1) == id)
            {
                return Baked() / "bundles" / bundle.GetString("bundleName", "");
            }
        }
        return {};
    }
    Platform::CObject& Instantiate(const OrvaneEngine::CBundleLink& link)
    {
        std::filesystem::path tree = BundleFolder(link.BundleId()) / link.AssetPath();
        if (!std::filesystem::is_regular_file(tree))
        {
            throw std::runtime_error("bundle " + std::to_string(link.BundleId()) + " has no " + link.AssetPath());
        }
        Platform::CTemplateLoader loader([](std::string_view name) -> const Platform::CJson&
                                         { throw std::runtime_error("a stored tree includes nothing: " + std::string(name)); });
        return loader.Instantiate(Platform::CJson::Parse(Read(tree)), Scene, nullptr, link.AssetPath());
    }

    CResourceConfigs Resources;
    Platform::CJson Index = Platform::CJson::Parse(Read(Baked() / "bundles/index.json"));
    Platform::CScene Scene{"Weapons"};
};

TEST_F(CWeaponResourceTest, EveryWeaponHasItsOwnBundleWithBothModelsAndACartridge)
{
    const auto& weapons = Resources.Weapons;
    ASSERT_EQ(weapons.Size(), 86u);
    for (int value = 2; value <= 87; ++value)
    {
        const auto id = static_cast<EWeaponId>(value);
        const CWeaponResourceConfig* config = Resources.GetWeaponConfig(id);
        ASSERT_NE(config, nullptr) << value;
        const std::string name = Platform::EnumName(id);
        SCOPED_TRACE(name);
        EXPECT_EQ(config->GameplayWeaponPrefab.BundleId(), 100000 + value);
        EXPECT_EQ(config->ArmoryWeaponPrefab.BundleId(), 100000 + value);

        // The armory's model names an anchor for each of the six parts, each a child of its own.
        Platform::CObject& armory = Instantiate(config->ArmoryWeaponPrefab);
        auto& model = armory.RequireComponent<CArmoryWeaponModel>();
        std::set<const Platform::CObject*> anchors;
        for (auto part : {EWeaponPartType::Body, EWeaponPartType::Barrel, EWeaponPartType::Ammo, EWeaponPartType::Stock,
                          EWeaponPartType::Scope, EWeaponPartType::Magazine})
        {
            auto anchor = model.GetPartTransform(part);
            ASSERT_TRUE(anchor) << Platform::EnumName(part);
            anchors.insert(anchor.Get());
        }
        EXPECT_EQ(anchors.size(), 6u);
        EXPECT_NE(armory.FindPath("Model")->GetComponent<Platform::CMeshRenderer>(), nullptr);

        // In the hands: the gun with its muzzle ahead of the grip, and this rifle's own mesh rather than the Kestrel's.
        Platform::CObject& held = Instantiate(config->GameplayWeaponPrefab);
        EXPECT_NE(held.GetComponent<CGunProvider>(), nullptr);
        EXPECT_GT(held.FindPath("Rifle/Muzzle")->Transform().LocalPosition().z, 0.4f);
        const auto* rifleMesh = held.FindPath("Rifle")->GetComponent<Platform::CMeshRenderer>();
        ASSERT_NE(rifleMesh, nullptr);
        EXPECT_EQ(rifleMesh->MeshAsset().Path, "models/rifles/made/" + name + ".gltf#" + name);

        ASSERT_NE(config->Ammo, nullptr);
        Platform::CObject& cartridge = Instantiate(config->ArmoryAmmoPrefab());
        EXPECT_NE(cartridge.GetComponent<CArmoryAmmoModel>(), nullptr);
    }
}

TEST_F(CWeaponResourceTest, EveryWeaponHasAnIconAndANameOfItsOwn)
{
    Platform::CJson atlas = Platform::CJson::Parse(Read(Baked() / "atlases/weapons.json"));
    const std::string texts = Read(Baked() / "texts/en.txt");
    std::set<std::string> names;
    for (const auto& [id, config] : Resources.Weapons)
    {
        SCOPED_TRACE(Platform::EnumName(id));
        EXPECT_TRUE(atlas.At("sprites").Contains(config.Icon)) << config.Icon;
        auto line = texts.find("\"" + config.DisplayName + "\":");
        ASSERT_NE(line, std::string::npos) << config.DisplayName;
        std::string entry = texts.substr(line, texts.find('\n', line) - line);
        EXPECT_TRUE(names.insert(entry.substr(entry.rfind(":\"") + 2)).second) << "two weapons are called " << entry;
    }
}

TEST_F(CWeaponResourceTest, HeavyRiflesAreSlowerAndHarderHittingAndSelfLoadersFaster)
{
    const CWeaponResourceConfig& bolt = *Resources.GetWeaponConfig(EWeaponId::Kar98);
    const CWeaponResourceConfig& heavy = *Resources.GetWeaponConfig(EWeaponId::M83A1);
    const CWeaponResourceConfig& marksman = *Resources.GetWeaponConfig(EWeaponId::SVDDragunov);
    EXPECT_GT(heavy.ShootCooldown, bolt.ShootCooldown);
    EXPECT_GT(heavy.RagdollForce, bolt.RagdollForce);
    EXPECT_LT(marksman.ShootCooldown, bolt.ShootCooldown);
    // Rifles of one calibre share one cartridge.
    EXPECT_EQ(Resources.GetWeaponConfig(EWeaponId::M83A1_Neon)->Ammo, heavy.Ammo);
    EXPECT_NE(bolt.Ammo, heavy.Ammo);
}

} // namespace
