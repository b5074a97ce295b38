#pragma once

#include "data/net/WireFormat.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EValueEntity.h"
#include "data/values/store/EInAppPrice.h"
#include "data/values/store/ESubscription.h"

#include <cstdint>

namespace ServerData
{

/// A value entity on the wire: a price, a reward or an amount. Its class travels as "$type"; the Id never picks it.
class IValueEntityDto
{
public:
    virtual ~IValueEntityDto() = default;
    virtual EValueEntity Id() const = 0;
};

/// A price paid in real money at a store price point.
class CRealMoneyValueEntityDto final : public IValueEntityDto
{
public:
    explicit CRealMoneyValueEntityDto(EInAppPrice price) : _price(price) {}

    /// Always RealMoney; written all the same, and ignored when read.
    EValueEntity Id() const override { return EValueEntity::RealMoney; }
    EInAppPrice Price() const { return _price; }

private:
    CRealMoneyValueEntityDto() = default;

    EInAppPrice _price{};

    WIRE_FIELDS(CRealMoneyValueEntityDto, Id, _price)
};

/// A price of nothing.
class CFreeValueEntityDto final : public IValueEntityDto
{
public:
    CFreeValueEntityDto() = default;

    /// Always Free; written all the same, and ignored when read.
    EValueEntity Id() const override { return EValueEntity::Free; }

    WIRE_FIELDS(CFreeValueEntityDto, Id)
};

/// A price of watching one rewarded advertisement at a placement.
class CAdvertisementValueEntityDto final : public IValueEntityDto
{
public:
    explicit CAdvertisementValueEntityDto(EAdPlacement placement) : _placement(placement) {}

    /// Always Advertisement; written all the same, and ignored when read.
    EValueEntity Id() const override { return EValueEntity::Advertisement; }
    EAdPlacement Placement() const { return _placement; }

private:
    CAdvertisementValueEntityDto() = default;

    EAdPlacement _placement{};

    WIRE_FIELDS(CAdvertisementValueEntityDto, Id, _placement)
};

/// The price of an offer that sells a subscription.
class CSubscriptionValueEntityDto final : public IValueEntityDto
{
public:
    explicit CSubscriptionValueEntityDto(ESubscription subscription) : _subscription(subscription) {}

    /// Always Subscription; written all the same, and ignored when read.
    EValueEntity Id() const override { return EValueEntity::Subscription; }
    ESubscription Subscription() const { return _subscription; }

private:
    CSubscriptionValueEntityDto() = default;

    ESubscription _subscription{};

    WIRE_FIELDS(CSubscriptionValueEntityDto, Id, _subscription)
};

/// An amount of a consumable.
class CConsumableValueEntityDto final : public IValueEntityDto
{
public:
    CConsumableValueEntityDto(EValueEntity id, int count) : _id(id), _count(count) {}

    EValueEntity Id() const override { return _id; }
    int Count() const { return _count; }

private:
    CConsumableValueEntityDto() = default;

    EValueEntity _id{};
    int _count = 0;

    WIRE_FIELDS(CConsumableValueEntityDto, _id, _count)
};

/// An entity granted for a duration.
class CExpirableValueEntityDto final : public IValueEntityDto
{
public:
    CExpirableValueEntityDto(EValueEntity id, std::int64_t durationInMs) : _id(id), _durationInMs(durationInMs) {}

    EValueEntity Id() const override { return _id; }
    std::int64_t DurationInMs() const { return _durationInMs; }

private:
    CExpirableValueEntityDto() = default;

    EValueEntity _id{};
    std::int64_t _durationInMs = 0;

    WIRE_FIELDS(CExpirableValueEntityDto, _id, _durationInMs)
};

/// A tag entity: a weapon, an avatar, a no-ads pack.
class CTagValueEntityDto final : public IValueEntityDto
{
public:
    explicit CTagValueEntityDto(EValueEntity id) : _id(id) {}

    EValueEntity Id() const override { return _id; }

private:
    CTagValueEntityDto() = default;

    EValueEntity _id{};

    WIRE_FIELDS(CTagValueEntityDto, _id)
};

} // namespace ServerData
