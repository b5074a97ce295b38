#pragma once

#include "platform/content/Fields.h"
#include "platform/core/text/EnumNames.h"

#include <string>

namespace Morvik
{

/// A country whose flag a player or a generated opponent shows; 0 shows none.
enum class ECountryFlagIcon : int
{
    None = 0,
    France = 1,
    Germany = 2,
    Italy = 3,
    Ireland = 4,
    Belgium = 5,
    Netherlands = 6,
    Austria = 7,
    Poland = 8,
    Ukraine = 9,
    Russia = 10,
    Spain = 11,
    Sweden = 12,
    Norway = 13,
    Denmark = 14,
    Finland = 15,
    Japan = 16,
    Indonesia = 17,
    Nigeria = 18,
    Romania = 19,
    Hungary = 20,
    Bulgaria = 21,
    Estonia = 22,
    Lithuania = 23,
    Mexico = 24,
    Peru = 25,
    Colombia = 26,
    Argentina = 27,
    Thailand = 28,
    India = 29,
    Brazil = 30,
};
ENUM_NAMES(ECountryFlagIcon, None, France, Germany, Italy, Ireland, Belgium, Netherlands, Austria, Poland, Ukraine, Russia, Spain, Sweden,
           Norway, Denmark, Finland, Japan, Indonesia, Nigeria, Romania, Hungary, Bulgaria, Estonia, Lithuania, Mexico, Peru, Colombia,
           Argentina, Thailand, India, Brazil)

/// A country's flag as the profile and league screens show it (an atlas sprite).
struct CCountryFlagConfig
{
    /// Countries numbered 1 to this.
    static constexpr int FlagCount = 30;

    ECountryFlagIcon Id = ECountryFlagIcon::None;
    std::string Icon;

    /// One of the countries, uniformly at random from the engine's generator.
    static ECountryFlagIcon GetRandomFlag();

    AUTHORED_FIELDS(CCountryFlagConfig, Id, Icon)
};

} // namespace Morvik
