/*
 * Defines the field list that CPerksDto declares with WIRE_FIELDS_COMPILED_ONCE.
 */
#include "data/records/weapons/PerksDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CPerksDto)

} // namespace ServerData
