#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace MainMenuTests
{

// A page stays on the GPU whole while any of its sprites is on screen. The map shows one chapter's ground (and the
// next one's under the preview) with its points, path and icons over it: were the icons spread over the grounds'
// pages, every view of the map would hold all five grounds.
TEST(MapAtlas, TheMapsIconsShareOnePageAndEachGroundHasOneOfItsOwn)
{
    using SPage = std::pair<std::string, int>;
    std::map<SPage, std::set<std::string>> pages;
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::BakedContentFolder() / "atlases"))
    {
        if (entry.path().extension() != ".json")
        {
            continue;
        }
        const Platform::CJson index = Platform::CJson::Parse(Platform::ReadFile(entry.path()).value());
        for (const auto& [name, sprite] : index.At("sprites").AsObject())
        {
            if (name.starts_with("map/"))
            {
                pages[{entry.path().stem().string(), sprite.At("page").AsInt32()}].insert(name);
            }
        }
    }
    int grounds = 0;
    int iconPages = 0;
    for (const auto& [page, names] : pages)
    {
        const bool holdsGround = std::any_of(names.begin(), names.end(), [](const std::string& name) { return name.ends_with("_bg"); });
        if (holdsGround)
        {
            ++grounds;
            EXPECT_EQ(names.size(), 1u) << page.first << " page " << page.second << " holds a ground and " << names.size() - 1 << " more";
        }
        else
        {
            ++iconPages;
        }
    }
    EXPECT_EQ(grounds, 5);
    EXPECT_EQ(iconPages, 1) << "the map's icons are spread over " << iconPages << " pages";
}

} // namespace MainMenuTests
