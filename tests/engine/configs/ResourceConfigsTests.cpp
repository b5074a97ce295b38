/*
 * Checks a database that stores config objects by class and hands them out as typed sets with
 * lookup by id. Configs go in through the wrapper returned by Configs(), which keeps one group for
 * each type, and GetConfigs builds a set from the group of the type asked for. The tests also
 * cover repeated entries, clashing ids, and the cleaning that drops nulls and whole groups.
 */
#include "engine/configs/ResourceConfigsDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ConfigsTests
{

using namespace OrvaneEngine;

enum class EMissionId
{
    Harbour = 1,
    Dam = 2,
    Mine = 3,
};

class CMissionConfig final : public CResourceConfigBase<EMissionId>
{
public:
    CMissionConfig(EMissionId id, std::string scene) : Scene(std::move(scene)), _id(id) {}
    EMissionId Id() const override { return _id; }
    std::string Scene;

private:
    EMissionId _id;
};

// A second class with plain int ids, there to show that a set of missions leaves other types out.
class CAvatarConfig final : public CResourceConfigBase<int>
{
public:
    int Id() const override { return 1; }
};

class CTestConfigs final : public CResourceConfigsDb
{
};

using CMissionsSet = CResourceConfigsSet<CMissionConfig, EMissionId>;

TEST(CResourceConfigsTest, ASetYieldsItsStoredConfigsInReverseAndFindsThemById)
{
    CTestConfigs db;
    auto harbour = std::make_shared<CMissionConfig>(EMissionId::Harbour, "harbour");
    auto dam = std::make_shared<CMissionConfig>(EMissionId::Dam, "dam");
    db.Configs().Add(harbour);
    db.Configs().Add(std::make_shared<CAvatarConfig>());
    db.Configs().Add(dam);
    // The same pointer goes in a second time and adds nothing: the set gives two missions, dam
    // before harbour, the reverse of their first adds.
    db.Configs().Add(harbour);
    auto set = db.GetConfigs<CMissionsSet, CMissionConfig>();
    std::vector<std::string> scenes;
    for (const auto& config : set.GetConfigs())
    {
        scenes.push_back(config->Scene);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"dam", "harbour"}));
    // First walks in the same reversed order, so a condition that holds for both gives dam.
    EXPECT_EQ(set.First([](const CMissionConfig&) { return true; }), dam);
    EXPECT_EQ(set.GetConfig(EMissionId::Harbour), harbour);
    // An absent id gives null here, whereas First below throws when nothing matches.
    EXPECT_EQ(set.GetConfig(EMissionId::Mine), nullptr);
    auto named = set.GetConfigs([](const CMissionConfig& config) { return config.Scene == "harbour"; });
    EXPECT_EQ(std::ranges::distance(named), 1);
    try
    {
        set.First([](const CMissionConfig& config) { return config.Scene == "moon"; });
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "No valid config found!");
    }
}

TEST(CResourceConfigsTest, ATypeTheDatabaseLacksGivesAnEmptySetAndTwoConfigsOfOneIdFail)
{
    CTestConfigs db;
    std::size_t before = db.Configs().Configs().size();
    // Asking for a type that is not stored leaves an empty group behind, hence one group more
    // afterwards.
    EXPECT_EQ((db.GetConfigs<CMissionsSet, CMissionConfig>().Count()), 0u);
    EXPECT_EQ(db.Configs().Configs().size(), before + 1);
    db.Configs().ClearOld({});
    EXPECT_TRUE(db.Configs().Configs().empty());
    db.Configs().Add(std::make_shared<CMissionConfig>(EMissionId::Dam, "a"));
    // Adding a second object with the same id is accepted; the clash comes out only when a set is
    // built from the group.
    db.Configs().Add(std::make_shared<CMissionConfig>(EMissionId::Dam, "b"));
    EXPECT_THROW((db.GetConfigs<CMissionsSet, CMissionConfig>()), std::invalid_argument);
}

TEST(CResourceConfigsTest, ClearingOldEntriesDropsMissingConfigsAndTypesNoLongerValid)
{
    CSerializedConfigsWrapper wrapper;
    wrapper.Add(std::make_shared<CAvatarConfig>());
    wrapper.Add(std::make_shared<CMissionConfig>(EMissionId::Dam, "dam"));
    // The mission group now holds two entries, one of them null. ClearOld keeps the group because
    // its type is listed but takes out the null, leaving one, and the avatar group goes whole.
    wrapper.GetSerializedConfigs(typeid(CMissionConfig)).Objects().push_back(nullptr);
    wrapper.ClearOld({std::type_index(typeid(CMissionConfig))});
    ASSERT_EQ(wrapper.Configs().size(), 1u);
    EXPECT_EQ(*wrapper.Configs()[0].Type(), typeid(CMissionConfig));
    EXPECT_EQ(wrapper.Configs()[0].Objects().size(), 1u);
}

} // namespace ConfigsTests
