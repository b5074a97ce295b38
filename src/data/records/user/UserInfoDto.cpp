/*
 * Defines the field list that CUserInfoDto's header declares as compiled once.
 */
#include "data/records/user/UserInfoDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CUserInfoDto)

} // namespace ServerData
