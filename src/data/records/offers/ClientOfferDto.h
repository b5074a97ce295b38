#pragma once

#include "data/records/offers/EOfferTag.h"
#include "data/records/offers/StandardOfferVisualDto.h"
#include "data/records/values/ValueEntityDto.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ServerData
{

/// Where a dynamic offer may appear, as bit flags: Popup also covers the main-menu tray icon.
enum class EOfferPlacement : int
{
    None = 0,
    Popup = 1,
    Shop = 2,
    All = -1,
};
ENUM_NAMES(EOfferPlacement, None, Popup, Shop, All)

/// Which tray icon shows an offer.
enum class ETrayIcon : int
{
    None = 0,
    NoAds = 1,
    BankBundle = 2,
    ChristmasEvent = 3,
    Subscription = 4,
    HardCurrencyForAd = 5,
};
ENUM_NAMES(ETrayIcon, None, NoAds, BankBundle, ChristmasEvent, Subscription, HardCurrencyForAd)

/// A shop offer on the wire; its class travels as "$type".
class IClientOfferDto
{
public:
    virtual ~IClientOfferDto() = default;
    /// The offer's unique id; the player's offers are keyed by it.
    virtual const std::string& Guid() const = 0;
    /// The offer's name in analytics, and its order within a group.
    virtual const std::string& AnalyticsId() const = 0;
    /// Purchases still allowed; 0 is sold out, no value is unlimited.
    virtual std::optional<int> RemainingBuyCount() const = 0;
    virtual const std::shared_ptr<IValueEntityDto>& Price() const = 0;
    virtual const std::shared_ptr<IValueEntityDto>& FakePrice() const = 0;
    virtual const CNullableArray<std::shared_ptr<IValueEntityDto>>& Rewards() const = 0;
    virtual const CNullableArray<EOfferTag>& Tags() const = 0;
};

/// The group a dynamic offer belongs to.
class COfferGroupDto final
{
public:
    COfferGroupDto(std::string groupId, int orderPriority) : _groupId(std::move(groupId)), _orderPriority(orderPriority) {}

    const std::string& GroupId() const { return _groupId; }
    int OrderPriority() const { return _orderPriority; }

private:
    COfferGroupDto() = default;

    std::string _groupId;
    int _orderPriority = 0;

    WIRE_FIELDS(COfferGroupDto, _groupId, _orderPriority)
};

/// The terms behind IClientOfferDto that every kind of shop offer carries. Each kind lists them on the wire among its own
/// members, in the protocol's order for that kind.
class CClientOfferValues : public IClientOfferDto
{
public:
    CClientOfferValues(std::string guid, std::shared_ptr<IValueEntityDto> price, std::shared_ptr<IValueEntityDto> fakePrice,
                       CNullableArray<std::shared_ptr<IValueEntityDto>> rewards, std::string analyticsId, std::string countdownTitle,
                       std::optional<int> remainingBuyCount, std::optional<int> maxBuyCount, bool showBuyCount,
                       std::shared_ptr<IOfferVisualDto> visual, CNullableArray<EOfferTag> tags);

    const std::string& Guid() const override { return _guid; }
    const std::shared_ptr<IValueEntityDto>& Price() const override { return _price; }
    const std::shared_ptr<IValueEntityDto>& FakePrice() const override { return _fakePrice; }
    const CNullableArray<std::shared_ptr<IValueEntityDto>>& Rewards() const override { return _rewards; }
    const std::string& AnalyticsId() const override { return _analyticsId; }
    const std::string& CountdownTitle() const { return _countdownTitle; }
    std::optional<int> RemainingBuyCount() const override { return _remainingBuyCount; }
    std::optional<int> MaxBuyCount() const { return _maxBuyCount; }
    bool ShowBuyCount() const { return _showBuyCount; }
    const std::shared_ptr<IOfferVisualDto>& Visual() const { return _visual; }
    const CNullableArray<EOfferTag>& Tags() const override { return _tags; }

protected:
    CClientOfferValues() = default;

    std::string _guid;
    std::shared_ptr<IValueEntityDto> _price;
    std::shared_ptr<IValueEntityDto> _fakePrice;
    CNullableArray<std::shared_ptr<IValueEntityDto>> _rewards;
    std::string _analyticsId;
    std::string _countdownTitle;
    std::optional<int> _remainingBuyCount;
    std::optional<int> _maxBuyCount;
    bool _showBuyCount = false;
    std::shared_ptr<IOfferVisualDto> _visual;
    CNullableArray<EOfferTag> _tags;
};

/// A plain shop offer.
class CSimpleOfferDto final : public CClientOfferValues
{
public:
    using CClientOfferValues::CClientOfferValues;

private:
    CSimpleOfferDto() = default;

    WIRE_FIELDS(CSimpleOfferDto, _guid, _price, _fakePrice, _rewards, _analyticsId, _countdownTitle, _remainingBuyCount, _maxBuyCount,
                _showBuyCount, _visual, _tags)
};

/// An offer with a placement, a lifetime and a group.
class CDynamicOfferDto final : public CClientOfferValues
{
public:
    CDynamicOfferDto(std::string guid, std::shared_ptr<IValueEntityDto> price, std::shared_ptr<IValueEntityDto> fakePrice,
                     CNullableArray<std::shared_ptr<IValueEntityDto>> rewards, std::string analyticsId, std::string countdownTitle,
                     EOfferPlacement placement, ETrayIcon trayIcon, int frontendOrderPriority,
                     std::optional<std::int64_t> expirationTimeInMs, std::optional<int> remainingBuyCount, std::optional<int> maxBuyCount,
                     bool showBuyCount, std::optional<COfferGroupDto> group, std::shared_ptr<IOfferVisualDto> visual,
                     CNullableArray<EOfferTag> tags, std::optional<std::int64_t> fakeTimeDurationInMs);

    EOfferPlacement Placement() const { return _placement; }
    ETrayIcon TrayIcon() const { return _trayIcon; }
    /// Unix milliseconds at which the offer ends; no value: it does not expire.
    std::optional<std::int64_t> ExpirationTimeInMs() const { return _expirationTimeInMs; }
    int FrontendOrderPriority() const { return _frontendOrderPriority; }
    const std::optional<COfferGroupDto>& Group() const { return _group; }
    /// The length of the countdown shown on the offer; no value: none is shown.
    std::optional<std::int64_t> FakeTimeDurationInMs() const { return _fakeTimeDurationInMs; }

private:
    CDynamicOfferDto() = default;

    EOfferPlacement _placement{};
    ETrayIcon _trayIcon{};
    std::optional<std::int64_t> _expirationTimeInMs;
    int _frontendOrderPriority = 0;
    std::optional<COfferGroupDto> _group;
    std::optional<std::int64_t> _fakeTimeDurationInMs;

    // The protocol's order: the dynamic offer's own members stand among the shared ones.
    WIRE_FIELDS(CDynamicOfferDto, _guid, _price, _fakePrice, _rewards, _analyticsId, _countdownTitle, _placement, _trayIcon,
                _expirationTimeInMs, _frontendOrderPriority, _remainingBuyCount, _maxBuyCount, _showBuyCount, _group, _visual, _tags,
                _fakeTimeDurationInMs)
};

} // namespace ServerData
