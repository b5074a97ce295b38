/*
 * Supplies the out-of-line wire field list that CPurchaseDto's header declares.
 */
#include "data/records/purchases/PurchaseDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CPurchaseDto)

} // namespace ServerData
