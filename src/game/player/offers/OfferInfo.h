#pragma once

#include "data/records/offers/ClientOfferDto.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ServerData
{
class IOfferVisual;
}

namespace Morvik
{

using ServerData::EOfferPlacement;
using ServerData::ETrayIcon;

/// The group a dynamic offer belongs to; offers of one group are ordered among themselves by analytics id.
class COfferGroup final
{
public:
    COfferGroup(std::string groupId, int orderPriority) : _groupId(std::move(groupId)), _orderPriority(orderPriority) {}

    const std::string& GroupId() const { return _groupId; }
    int OrderPriority() const { return _orderPriority; }

private:
    std::string _groupId;
    int _orderPriority;
};

/// What the offers of one group share: their expiry, their look and their place in the store's order.
class COfferGroupPayload final
{
public:
    COfferGroupPayload(std::string groupId, std::optional<std::int64_t> expirationTime,
                       std::shared_ptr<const ServerData::IOfferVisual> visual, int frontendOrderPriority)
        : _expirationTime(expirationTime),
          _groupId(std::move(groupId)),
          _visual(std::move(visual)),
          _frontendOrderPriority(frontendOrderPriority)
    {
    }

    /// Unix milliseconds; kept as the server sends it.
    std::optional<std::int64_t> ExpirationTime() const { return _expirationTime; }
    const std::string& GroupId() const { return _groupId; }
    const std::shared_ptr<const ServerData::IOfferVisual>& Visual() const { return _visual; }
    int FrontendOrderPriority() const { return _frontendOrderPriority; }

private:
    std::optional<std::int64_t> _expirationTime;
    std::string _groupId;
    std::shared_ptr<const ServerData::IOfferVisual> _visual;
    int _frontendOrderPriority;
};

/// The moment an offer's validity is judged at.
class CUserOfferInfo final
{
public:
    explicit CUserOfferInfo(std::int64_t currentTimeInMs) : _currentTimeInMs(currentTimeInMs) {}

    /// Unix milliseconds.
    std::int64_t CurrentTimeInMs() const { return _currentTimeInMs; }

private:
    std::int64_t _currentTimeInMs;
};

/// Builds the validity context from the game clock (the device clock with its offset, not the server's).
class CUserOfferInfoProvider final
{
public:
    static CUserOfferInfo GetInfo();
};

} // namespace Morvik
