#pragma once

namespace Morvik
{

/// A country whose flag a player or a generated opponent shows; 0 shows none.
enum class ECountryFlagIcon : int
{
    None = 0,
};

/// The country flags of the profile and league screens.
// PENDING: the flags' icons and their countries' names come with the league screens; until then a flag is its
// number alone.
class CCountryFlagConfig final
{
public:
    /// Countries numbered 1 to this.
    static constexpr int FlagCount = 30;

    /// One of the countries, uniformly at random from the engine's generator.
    static ECountryFlagIcon GetRandomFlag();
};

} // namespace Morvik
