/*
 * Supplies the out-of-line wire field list that CPurchasesDto's header declares.
 */
#include "data/records/purchases/PurchasesDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CPurchasesDto)

} // namespace ServerData
