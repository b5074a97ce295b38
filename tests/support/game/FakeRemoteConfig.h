/*
 * Answers remote configuration lookups from the game's own key table, with a test's text in place
 * of a key's default where one is set, while fetching and activating change nothing.
 */
#pragma once

#include "game/config/remote/RemoteConfig.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace MorvikTest
{

/// The remote configuration as shipped, with the values a test sets in Overrides.
class CFakeRemoteConfig final : public Morvik::IRemoteConfig
{
public:
    Platform::CTask<> TryFetchAsync(float) override { co_return; }
    Platform::CTask<> TryActivateFetchedDataAsync() override { co_return; }
    Tessaro::SRemoteConfigValue GetValue(Morvik::ERemoteConfigKey key) const override
    {
        const auto table = Morvik::RemoteConfigKeyTable();
        const auto info = std::ranges::find(table, key, &Morvik::SRemoteConfigKeyInfo::Key);
        if (info == table.end())
        {
            // An unknown key throws even when it is overridden, as the table supplies its name.
            throw std::out_of_range("no remote configuration key " + std::to_string(static_cast<int>(key)));
        }
        // Presence decides, so an empty override still replaces the default.
        if (auto found = Overrides.find(key); found != Overrides.end())
        {
            return Tessaro::SRemoteConfigValue(info->StringKey, found->second);
        }
        return Tessaro::SRemoteConfigValue(info->StringKey, info->DefaultText);
    }

    std::map<Morvik::ERemoteConfigKey, std::string> Overrides;
};

} // namespace MorvikTest
