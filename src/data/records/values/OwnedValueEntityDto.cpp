/*
 * Registers the three concrete kinds of holding under IOwnedValueEntityDto and defines the field
 * list of the record that holds them.
 */
#include "data/records/values/OwnedValueEntityDto.h"

namespace ServerData
{

// A further kind of holding needs its own registration beside these.
REGISTER_WIRE_TYPE(IOwnedValueEntityDto, CConsumableOwnedValueEntityDto);
REGISTER_WIRE_TYPE(IOwnedValueEntityDto, CExpirableOwnedValueEntityDto);
REGISTER_WIRE_TYPE(IOwnedValueEntityDto, CTagOwnedValueEntityDto);

DEFINE_WIRE_FIELD_LIST(COwnedValueEntitiesDto)

} // namespace ServerData
