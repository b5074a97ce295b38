#pragma once

#include <string_view>

namespace Morvik
{

/// The amount in a store's shown price, whatever stands around it: "$4.99" and "4,99 €" are 4.99, "¥120" is 120 and
/// a text without digits 0. A comma is the decimal mark when no point comes after it and at most two digits follow; the points
/// before it then group thousands.
float ParseLocalizedPrice(std::string_view text);

} // namespace Morvik
