#pragma once

#include "data/net/WireFormat.h"

#include <string>

namespace ServerData
{

/// The wire form of an offer background; its class travels as "$type".
class IOfferBackgroundDto
{
public:
    virtual ~IOfferBackgroundDto() = default;
};

/// A plain colour background, the colour as a hex text.
class CColoredOfferBackgroundDto final : public IOfferBackgroundDto
{
public:
    explicit CColoredOfferBackgroundDto(std::string hexColor) : _hexColor(std::move(hexColor)) {}

    const std::string& HexColor() const { return _hexColor; }

private:
    CColoredOfferBackgroundDto() = default;

    std::string _hexColor;

    WIRE_FIELDS(CColoredOfferBackgroundDto, _hexColor)
};

/// A background picture downloaded from an address.
class CImageOfferBackgroundDto final : public IOfferBackgroundDto
{
public:
    explicit CImageOfferBackgroundDto(std::string url) : _url(std::move(url)) {}

    const std::string& Url() const { return _url; }

private:
    CImageOfferBackgroundDto() = default;

    std::string _url;

    WIRE_FIELDS(CImageOfferBackgroundDto, _url)
};

} // namespace ServerData
