#pragma once

#include "data/records/user/AuthDataDto.h"

#include <set>
#include <span>

namespace Tessaro
{

/// The sign-in services the server reports as linked to this account.
class CLoggedAuthServices final
{
public:
    /// Forgets what was linked and takes the server's list.
    void Replace(std::span<const ServerData::EAuthType> types) { _types = {types.begin(), types.end()}; }
    bool Contains(ServerData::EAuthType type) const { return _types.contains(type); }

private:
    std::set<ServerData::EAuthType> _types;
};

} // namespace Tessaro
