#pragma once

#include "data/net/WireFormat.h"

namespace ServerData::Ads
{

/// The revenue the ad network reported for one impression.
class CAdImpressionDto final
{
public:
    CAdImpressionDto() = default;
    explicit CAdImpressionDto(double revenue) : _revenue(revenue) {}

    double Revenue() const { return _revenue; }

private:
    double _revenue = 0.0;

    WIRE_FIELDS(CAdImpressionDto, _revenue)
};

/// The ad impressions since the last report.
class CAdImpressionsDto final
{
public:
    CAdImpressionsDto() = default;
    explicit CAdImpressionsDto(CNullableArray<CAdImpressionDto> impressions) : _impressions(std::move(impressions)) {}

    const CNullableArray<CAdImpressionDto>& Impressions() const { return _impressions; }

private:
    CNullableArray<CAdImpressionDto> _impressions;

    WIRE_FIELDS(CAdImpressionsDto, _impressions)
};

} // namespace ServerData::Ads
