/*
 * Maps a game mode to its authored HUD template and instantiates that template under a given
 * parent. CreateHud finds the entry through GetConfig, while GetBundleLinks exposes the templates
 * of all entries, so both read the same authored list.
 */
#include "game/ui/hud/GameModeHudFactory.h"

#include "platform/content/Template.h"
#include "platform/core/text/EnumNames.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/ui/hud/GameModeHudBase.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CGameModeHudFactory);

void CGameModeHudFactory::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, CContainer& container)
{
    _instantiator = &instantiator;
    _container = &container;
}

CGameModeHudBase& CGameModeHudFactory::CreateHud(EGameMode gameMode, CRectTransform& parent)
{
    const auto& config = GetConfig(gameMode);
    return _instantiator->Instantiate<CGameModeHudBase>(config.Template(), &parent.Object(), OrvaneEngine::EBundleCacheType::None,
                                                        _container.Get());
}

std::vector<const OrvaneEngine::IBundleLink*> CGameModeHudFactory::GetBundleLinks() const
{
    std::vector<const OrvaneEngine::IBundleLink*> links;
    for (const auto& config : _gameModeHudConfigs)
    {
        // Points into the stored configs, so the links hold only as long as that list is neither
        // changed nor destroyed.
        links.push_back(&config.Template());
    }
    return links;
}

const CGameModeHudConfig& CGameModeHudFactory::GetConfig(EGameMode gameMode) const
{
    // The loop goes on after a match so that a second entry for the mode is noticed: entries A, B,
    // A throw for A and return the middle one for B.
    const CGameModeHudConfig* found = nullptr;
    for (const auto& config : _gameModeHudConfigs)
    {
        if (config.Id() != gameMode)
        {
            continue;
        }
        if (found)
        {
            throw std::logic_error("more than one HUD for the game mode " + std::string(EnumName(gameMode)));
        }
        found = &config;
    }
    if (!found)
    {
        throw std::logic_error("no HUD for the game mode " + std::string(EnumName(gameMode)));
    }
    return *found;
}

} // namespace Morvik
