#pragma once

#include "platform/ui/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace Morvik
{

/// A colour as the offer server writes it: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", or one of the common colour
/// names ("red", "white"...). Nothing for anything else, the number sign left out included.
std::optional<Platform::SColor> ParseOfferColor(std::string_view text);

/// The message logged for a colour text that does not parse: Invalid color code: "text".
std::string InvalidOfferColorMessage(std::string_view text);

} // namespace Morvik
