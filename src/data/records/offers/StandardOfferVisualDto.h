#pragma once

#include "data/records/offers/OfferBackgroundDto.h"
#include "data/records/offers/OfferTitleDto.h"
#include "data/values/offers/EOfferRibbonType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ServerData
{

/// The wire form of an offer's look; its class travels as "$type".
class IOfferVisualDto
{
public:
    virtual ~IOfferVisualDto() = default;
};

/// The offer card: title, menu background colour, background and ribbon. With a pop-up interval the offer may pop up at
/// most once per that many milliseconds; without one it never pops up.
class CStandardOfferVisualDto final : public IOfferVisualDto
{
public:
    CStandardOfferVisualDto(std::shared_ptr<IOfferTitleDto> title, std::string backgroundMenuColorHex,
                            std::shared_ptr<IOfferBackgroundDto> background, std::optional<std::int64_t> popUpIntervalInMs,
                            EOfferRibbonType ribbonType)
        : _title(std::move(title)),
          _backgroundMenuColorHex(std::move(backgroundMenuColorHex)),
          _popUpIntervalInMs(popUpIntervalInMs),
          _background(std::move(background)),
          _ribbonType(ribbonType)
    {
    }

    const std::shared_ptr<IOfferTitleDto>& Title() const { return _title; }
    const std::string& BackgroundMenuColorHex() const { return _backgroundMenuColorHex; }
    std::optional<std::int64_t> PopUpIntervalInMs() const { return _popUpIntervalInMs; }
    const std::shared_ptr<IOfferBackgroundDto>& Background() const { return _background; }
    EOfferRibbonType RibbonType() const { return _ribbonType; }

private:
    CStandardOfferVisualDto() = default;

    std::shared_ptr<IOfferTitleDto> _title;
    std::string _backgroundMenuColorHex;
    std::optional<std::int64_t> _popUpIntervalInMs;
    std::shared_ptr<IOfferBackgroundDto> _background;
    EOfferRibbonType _ribbonType{};

    WIRE_FIELDS(CStandardOfferVisualDto, _title, _backgroundMenuColorHex, _popUpIntervalInMs, _background, _ribbonType)
};

} // namespace ServerData
