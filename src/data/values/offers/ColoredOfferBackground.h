#pragma once

#include "data/values/offers/IOfferBackground.h"

#include <string>

namespace ServerData
{

/// An offer background of one colour.
class CColoredOfferBackground final : public IOfferBackground
{
public:
    explicit CColoredOfferBackground(std::string hexColor) : _hexColor(std::move(hexColor)) {}

    const std::string& HexColor() const { return _hexColor; }

private:
    std::string _hexColor;
};

} // namespace ServerData
