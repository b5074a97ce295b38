/*
 * Defines the field list that CWeaponsDto declares with WIRE_FIELDS_COMPILED_ONCE.
 */
#include "data/records/weapons/WeaponsDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CWeaponsDto)

} // namespace ServerData
