#pragma once

#include <string_view>

namespace ServerData
{

/// The game's entry in the Apple store.
class CApple final
{
public:
    /// The store's numeric id of the application.
    static constexpr std::string_view AppStoreId = "1623490715";

    CApple() = delete;
};

} // namespace ServerData
