#include "data/records/user/ServerUserDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CServerUserDto)

} // namespace ServerData
