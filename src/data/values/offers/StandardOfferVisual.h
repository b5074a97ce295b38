#pragma once

#include "data/values/offers/EOfferRibbonType.h"
#include "data/values/offers/IOfferBackground.h"
#include "data/values/offers/IOfferTitle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ServerData
{

/// How an offer looks; the kinds are told apart by their class.
class IOfferVisual
{
public:
    virtual ~IOfferVisual() = default;
};

/// The usual offer look: a title, a background, the colour of the menu behind the offer, a ribbon, and how
/// often the offer may pop up (never without an interval).
class CStandardOfferVisual final : public IOfferVisual
{
public:
    CStandardOfferVisual(std::shared_ptr<IOfferTitle> title, std::string backgroundMenuColorHex,
                         std::shared_ptr<IOfferBackground> background, std::optional<std::int64_t> popUpIntervalInMs,
                         EOfferRibbonType ribbonType)
        : _title(std::move(title)),
          _backgroundMenuColorHex(std::move(backgroundMenuColorHex)),
          _background(std::move(background)),
          _popUpIntervalInMs(popUpIntervalInMs),
          _ribbonType(ribbonType)
    {
    }

    const std::shared_ptr<IOfferTitle>& Title() const { return _title; }
    const std::string& BackgroundMenuColorHex() const { return _backgroundMenuColorHex; }
    const std::shared_ptr<IOfferBackground>& Background() const { return _background; }
    std::optional<std::int64_t> PopUpIntervalInMs() const { return _popUpIntervalInMs; }
    EOfferRibbonType RibbonType() const { return _ribbonType; }

private:
    std::shared_ptr<IOfferTitle> _title;
    std::string _backgroundMenuColorHex;
    std::shared_ptr<IOfferBackground> _background;
    std::optional<std::int64_t> _popUpIntervalInMs;
    EOfferRibbonType _ribbonType;
};

} // namespace ServerData
