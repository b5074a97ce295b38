#pragma once

#include <concepts>
#include <string_view>

namespace OrvaneEngine
{

/// Where a settings asset that exists once is loaded from: a folder inside the built-in resources and the asset's name
/// without extension. A settings class carries it as a static member, which the single-instance asset loader reads:
///     static constexpr AssetPathAttribute AssetPath{"Configs", "VersionConfig"};
struct AssetPathAttribute
{
    std::string_view Path;
    std::string_view FileName;
};

/// A class that carries an AssetPathAttribute.
template <class T>
concept CHasAssetPath = requires {
    { T::AssetPath } -> std::convertible_to<AssetPathAttribute>;
};

} // namespace OrvaneEngine
