/*
 * Registers the concrete look, title and background classes under their interfaces, since
 * CStandardOfferVisualDto holds its title and background through base pointers.
 */
#include "data/records/offers/StandardOfferVisualDto.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IOfferVisualDto, CStandardOfferVisualDto);
REGISTER_WIRE_TYPE(IOfferTitleDto, CStandardOfferTitleDto);
REGISTER_WIRE_TYPE(IOfferTitleDto, CColoredOfferTitleBackgroundDto);
REGISTER_WIRE_TYPE(IOfferBackgroundDto, CColoredOfferBackgroundDto);
REGISTER_WIRE_TYPE(IOfferBackgroundDto, CImageOfferBackgroundDto);

} // namespace ServerData
