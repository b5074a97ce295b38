#pragma once

#include "data/records/user/SpendInfoDto.h"

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The spending's part of the saved player: the amounts the server last reported.
class CSavedUserSpendData final : public ServerData::CSpendInfoValues
{
public:
    static constexpr const char* MemberName = "_spendInfoData";

    CSavedUserSpendData() = default;
    explicit CSavedUserSpendData(const ServerData::ISpendInfoData& data) : CSpendInfoValues(data) {}

    Platform::CJson ToJson() const;
    static CSavedUserSpendData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();
};

} // namespace Morvik
