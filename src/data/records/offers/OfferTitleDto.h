#pragma once

#include "data/net/WireFormat.h"

#include <string>

namespace ServerData
{

/// The wire form of an offer title; its class travels as "$type".
class IOfferTitleDto
{
public:
    virtual ~IOfferTitleDto() = default;
};

/// A title text, or a translation key for it.
class CStandardOfferTitleDto final : public IOfferTitleDto
{
public:
    CStandardOfferTitleDto(std::string title, std::string langKey) : _title(std::move(title)), _langKey(std::move(langKey)) {}

    const std::string& Title() const { return _title; }
    const std::string& LangKey() const { return _langKey; }

private:
    CStandardOfferTitleDto() = default;

    std::string _title;
    std::string _langKey;

    WIRE_FIELDS(CStandardOfferTitleDto, _title, _langKey)
};

/// A title drawn on a coloured band, the colour as a hex text.
class CColoredOfferTitleBackgroundDto final : public IOfferTitleDto
{
public:
    CColoredOfferTitleBackgroundDto(std::string title, std::string langKey, std::string colorHex)
        : _title(std::move(title)), _langKey(std::move(langKey)), _colorHex(std::move(colorHex))
    {
    }

    const std::string& Title() const { return _title; }
    const std::string& LangKey() const { return _langKey; }
    const std::string& ColorHex() const { return _colorHex; }

private:
    CColoredOfferTitleBackgroundDto() = default;

    std::string _title;
    std::string _langKey;
    std::string _colorHex;

    WIRE_FIELDS(CColoredOfferTitleBackgroundDto, _title, _langKey, _colorHex)
};

} // namespace ServerData
