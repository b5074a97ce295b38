#pragma once

#include "data/records/user/UserInfoDto.h"

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The profile's part of the saved player.
class CSavedUserInfoData final : public ServerData::CUserInfoValues
{
public:
    static constexpr const char* MemberName = "_userInfoData";

    using CUserInfoValues::CUserInfoValues;

    Platform::CJson ToJson() const;
    static CSavedUserInfoData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();
};

} // namespace Morvik
