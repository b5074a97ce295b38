#pragma once

#include <string>

namespace ServerData
{

// PENDING: JSON reading and writing with the "$type" marker of the server protocol.

/// The wire form of an offer title.
class IOfferTitleDto
{
public:
    virtual ~IOfferTitleDto() = default;
};

/// A plain offer title on the wire.
class CStandardOfferTitleDto final : public IOfferTitleDto
{
public:
    CStandardOfferTitleDto(std::string title, std::string langKey) : Title(std::move(title)), LangKey(std::move(langKey)) {}

    std::string Title;
    std::string LangKey;
};

/// An offer title on a coloured band, on the wire.
class CColoredOfferTitleBackgroundDto final : public IOfferTitleDto
{
public:
    CColoredOfferTitleBackgroundDto(std::string title, std::string langKey, std::string colorHex)
        : Title(std::move(title)), LangKey(std::move(langKey)), ColorHex(std::move(colorHex))
    {
    }

    std::string Title;
    std::string LangKey;
    std::string ColorHex;
};

} // namespace ServerData
