/*
 * Supplies the out-of-line wire field list that CDeviceDataDto's header declares.
 */
#include "data/records/user/DeviceDataDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CDeviceDataDto)

} // namespace ServerData
