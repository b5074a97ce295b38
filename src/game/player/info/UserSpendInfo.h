#pragma once

#include "data/records/user/SpendInfoDto.h"

#include <string>

namespace Morvik
{

/// What the player has spent with real money, in total and over recent days, as the server reports it.
class CUserSpendInfo final : public ServerData::ISpendInfoData
{
public:
    void Setup(const ServerData::ISpendInfoData* data) { Sync(data); }
    /// Takes the six amounts; without data nothing changes.
    void Sync(const ServerData::ISpendInfoData* data);

    float Total() const override { return _total; }
    float Past7Days() const override { return _past7Days; }
    float Past15Days() const override { return _past15Days; }
    float Past30Days() const override { return _past30Days; }
    float Past60Days() const override { return _past60Days; }
    float Past90Days() const override { return _past90Days; }

    /// The total and three of the periods, a line each, for a diagnostic view.
    std::string GetSpendTextFormattedLineByLine() const;

private:
    float _total = 0.0f;
    float _past7Days = 0.0f;
    float _past15Days = 0.0f;
    float _past30Days = 0.0f;
    float _past60Days = 0.0f;
    float _past90Days = 0.0f;
};

} // namespace Morvik
