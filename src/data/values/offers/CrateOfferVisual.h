#pragma once

#include "platform/core/EnumNames.h"
#include "data/values/offers/IOfferBackground.h"

#include <memory>

namespace ServerData
{

enum class ECrateVisual : int
{
    None = 0,
};

ENUM_NAMES(ECrateVisual, None)

/// The look of a crate offer. It is not an offer visual and is not sent by the server.
class CCrateOfferVisual final
{
public:
    CCrateOfferVisual(ECrateVisual visualId, std::shared_ptr<IOfferBackground> background)
        : _visualId(visualId), _background(std::move(background))
    {
    }

    ECrateVisual VisualId() const { return _visualId; }
    const std::shared_ptr<IOfferBackground>& Background() const { return _background; }

private:
    ECrateVisual _visualId;
    std::shared_ptr<IOfferBackground> _background;
};

} // namespace ServerData
