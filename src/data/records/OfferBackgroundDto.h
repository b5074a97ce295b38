#pragma once

#include <string>

namespace ServerData
{

// PENDING: JSON reading and writing with the "$type" marker of the server protocol.

/// The wire form of an offer background.
class IOfferBackgroundDto
{
public:
    virtual ~IOfferBackgroundDto() = default;
};

/// A one-colour offer background on the wire.
class CColoredOfferBackgroundDto final : public IOfferBackgroundDto
{
public:
    explicit CColoredOfferBackgroundDto(std::string hexColor) : HexColor(std::move(hexColor)) {}

    std::string HexColor;
};

/// An image offer background on the wire.
class CImageOfferBackgroundDto final : public IOfferBackgroundDto
{
public:
    explicit CImageOfferBackgroundDto(std::string url) : Url(std::move(url)) {}

    std::string Url;
};

} // namespace ServerData
