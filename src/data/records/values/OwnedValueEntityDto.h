#pragma once

#include "data/net/WireFormat.h"
#include "data/values/EValueEntity.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ServerData
{

/// One of the player's holdings on the wire. Its class travels as "$type".
class IOwnedValueEntityDto
{
public:
    virtual ~IOwnedValueEntityDto() = default;
    virtual EValueEntity Id() const = 0;
};

/// How many of a consumable the player holds.
class IConsumableOwnedValueEntity : public virtual IOwnedValueEntityDto
{
public:
    virtual int Count() const = 0;
};

/// An entity held until a time; no value when it does not expire.
class IExpirableOwnedValueEntity : public virtual IOwnedValueEntityDto
{
public:
    virtual std::optional<std::int64_t> ExpirationTimeInMs() const = 0;
};

/// Whether the player owns a tag entity (a weapon, an avatar and the like).
class ITagOwnedValueEntity : public virtual IOwnedValueEntityDto
{
public:
    virtual bool IsOwned() const = 0;
};

/// What the three kinds of holding share: the id of the entity held.
class COwnedValueEntityDto : public virtual IOwnedValueEntityDto
{
public:
    EValueEntity Id() const override { return _id; }

protected:
    COwnedValueEntityDto() = default;
    explicit COwnedValueEntityDto(EValueEntity id) : _id(id) {}

private:
    EValueEntity _id{};

    WIRE_FIELDS(COwnedValueEntityDto, _id)
};

class CConsumableOwnedValueEntityDto final : public COwnedValueEntityDto, public IConsumableOwnedValueEntity
{
public:
    CConsumableOwnedValueEntityDto(EValueEntity id, int count) : COwnedValueEntityDto(id), _count(count) {}

    int Count() const override { return _count; }

private:
    CConsumableOwnedValueEntityDto() = default;

    int _count = 0;

    WIRE_FIELDS_EXTEND(CConsumableOwnedValueEntityDto, COwnedValueEntityDto, _count)
};

class CExpirableOwnedValueEntityDto final : public COwnedValueEntityDto, public IExpirableOwnedValueEntity
{
public:
    CExpirableOwnedValueEntityDto(EValueEntity id, std::optional<std::int64_t> expirationTimeInMs)
        : COwnedValueEntityDto(id), _expirationTimeInMs(expirationTimeInMs)
    {
    }

    std::optional<std::int64_t> ExpirationTimeInMs() const override { return _expirationTimeInMs; }

private:
    CExpirableOwnedValueEntityDto() = default;

    std::optional<std::int64_t> _expirationTimeInMs;

    WIRE_FIELDS_EXTEND(CExpirableOwnedValueEntityDto, COwnedValueEntityDto, _expirationTimeInMs)
};

class CTagOwnedValueEntityDto final : public COwnedValueEntityDto, public ITagOwnedValueEntity
{
public:
    CTagOwnedValueEntityDto() = default;
    CTagOwnedValueEntityDto(EValueEntity id, bool isOwned) : COwnedValueEntityDto(id), _isOwned(isOwned) {}

    bool IsOwned() const override { return _isOwned; }

private:
    bool _isOwned = false;

    WIRE_FIELDS_EXTEND(CTagOwnedValueEntityDto, COwnedValueEntityDto, _isOwned)
};

/// Everything the player holds.
class IOwnedValueEntitiesData
{
public:
    virtual ~IOwnedValueEntitiesData() = default;
    virtual const CNullableArray<std::shared_ptr<IOwnedValueEntityDto>>& Entities() const = 0;
};

/// Everything the player holds: currencies, energy, tags, weapons, avatars.
class COwnedValueEntitiesDto final : public IOwnedValueEntitiesData
{
public:
    COwnedValueEntitiesDto() = default;
    explicit COwnedValueEntitiesDto(CNullableArray<std::shared_ptr<IOwnedValueEntityDto>> entities) : _entities(std::move(entities)) {}

    const CNullableArray<std::shared_ptr<IOwnedValueEntityDto>>& Entities() const override { return _entities; }

private:
    CNullableArray<std::shared_ptr<IOwnedValueEntityDto>> _entities;

    WIRE_FIELDS_COMPILED_ONCE(COwnedValueEntitiesDto, _entities)
};

} // namespace ServerData
