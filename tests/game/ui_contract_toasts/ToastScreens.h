#pragma once

#include "support/ContentFolder.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <fstream>
#include <regex>
#include <string>

namespace ContractToastTests
{

/// The toasts' pictures as their atlas lists them, sliced where it slices them, with the icons and button they show.
inline void AddToastSprites(Platform::CSpriteAtlas& sprites)
{
    const auto content = [](const std::string& path) { return TestSupport::ContentFolder() + "/" + path; };
    const std::regex entry(R"(file: ([^,]+), name: ([^,]+),[^}]*?(?:border: \[(\d+), (\d+), (\d+), (\d+)\])?\})");
    std::ifstream atlas(content("atlases/contract_toasts.yaml"));
    for (std::string line; std::getline(atlas, line);)
    {
        std::smatch match;
        if (std::regex_search(line, match, entry))
        {
            Platform::vec4 border(0);
            if (match[3].matched)
            {
                border = Platform::vec4(std::stof(match[3]), std::stof(match[4]), std::stof(match[5]), std::stof(match[6]));
            }
            TestSupport::AddSpriteFile(sprites, match[2].str(), content(match[1].str()), border);
        }
    }
    for (const char* icon : {"soft_cash", "hard_gold"})
    {
        TestSupport::AddSpriteFile(sprites, std::string("icons/") + icon, content(std::string("icons/") + icon + ".svg"));
    }
    TestSupport::AddSpriteFile(sprites, "ui/button_green", content("ui/button_green.svg"), Platform::vec4(32));
}

} // namespace ContractToastTests
