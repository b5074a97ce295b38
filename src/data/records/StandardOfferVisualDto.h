#pragma once

#include "data/records/OfferBackgroundDto.h"
#include "data/records/OfferTitleDto.h"
#include "data/values/offers/EOfferRibbonType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ServerData
{

// PENDING: JSON reading and writing with the "$type" marker of the server protocol.

/// The wire form of an offer's look.
class IOfferVisualDto
{
public:
    virtual ~IOfferVisualDto() = default;
};

/// The usual offer look on the wire.
class CStandardOfferVisualDto final : public IOfferVisualDto
{
public:
    CStandardOfferVisualDto(std::shared_ptr<IOfferTitleDto> title, std::string backgroundMenuColorHex,
                            std::shared_ptr<IOfferBackgroundDto> background, std::optional<std::int64_t> popUpIntervalInMs,
                            EOfferRibbonType ribbonType)
        : Title(std::move(title)),
          BackgroundMenuColorHex(std::move(backgroundMenuColorHex)),
          Background(std::move(background)),
          PopUpIntervalInMs(popUpIntervalInMs),
          RibbonType(ribbonType)
    {
    }

    std::shared_ptr<IOfferTitleDto> Title;
    std::string BackgroundMenuColorHex;
    std::shared_ptr<IOfferBackgroundDto> Background;
    std::optional<std::int64_t> PopUpIntervalInMs;
    EOfferRibbonType RibbonType;
};

} // namespace ServerData
