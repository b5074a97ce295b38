#include "services/cloud/BaseFirebaseRemoteConfig.h"

#include <stdexcept>
#include <string>

namespace Tessaro::Detail
{

void CRemoteConfigCache::Add(std::int64_t key, std::string_view keyName, std::string_view stringKey, std::string_view defaultText)
{
    if (!_values.TryAdd(key, SRemoteConfigValue(stringKey, defaultText)))
    {
        throw std::invalid_argument("remote config key " + std::string(keyName) + " is registered twice");
    }
}

const SRemoteConfigValue* CRemoteConfigCache::Find(std::int64_t key) const
{
    return _values.Find(key);
}

std::vector<SRemoteConfigValue> CRemoteConfigCache::Values() const
{
    std::vector<SRemoteConfigValue> values;
    values.reserve(_values.Size());
    for (const auto& [key, value] : _values)
    {
        values.push_back(value);
    }
    return values;
}

} // namespace Tessaro::Detail
