#include "data/records/user/UserDto.h"

namespace ServerData
{

// Apart from the constructor and the wire list, since each of them compiles every part of the player once.
CUserDto::CUserDto(const CUserDto& other) = default;
CUserDto::CUserDto(CUserDto&& other) noexcept = default;
CUserDto& CUserDto::operator=(const CUserDto& other) = default;
CUserDto& CUserDto::operator=(CUserDto&& other) noexcept = default;
CUserDto::~CUserDto() = default;

} // namespace ServerData
