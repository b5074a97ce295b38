#pragma once

#include "data/records/user/SpendInfoDto.h"

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The spending's part of the saved player: the amounts the server last reported.
class CSavedUserSpendData final : public ServerData::ISpendInfoData
{
public:
    static constexpr const char* MemberName = "_spendInfoData";

    CSavedUserSpendData() = default;
    explicit CSavedUserSpendData(const ServerData::ISpendInfoData& data)
        : _total(data.Total()),
          _past7Days(data.Past7Days()),
          _past15Days(data.Past15Days()),
          _past30Days(data.Past30Days()),
          _past60Days(data.Past60Days()),
          _past90Days(data.Past90Days())
    {
    }

    float Total() const override { return _total; }
    float Past7Days() const override { return _past7Days; }
    float Past15Days() const override { return _past15Days; }
    float Past30Days() const override { return _past30Days; }
    float Past60Days() const override { return _past60Days; }
    float Past90Days() const override { return _past90Days; }

    Platform::CJson ToJson() const;
    static CSavedUserSpendData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    float _total = 0.0f;
    float _past7Days = 0.0f;
    float _past15Days = 0.0f;
    float _past30Days = 0.0f;
    float _past60Days = 0.0f;
    float _past90Days = 0.0f;
};

} // namespace Morvik
