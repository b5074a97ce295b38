#pragma once

#include <string_view>

namespace Morvik
{

/// Logs the error text the game server puts into an answer; the game does nothing else with it.
class CClientErrorProcessor final
{
public:
    static void HandleClientError(std::string_view message);
};

} // namespace Morvik
