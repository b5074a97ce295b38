#pragma once

#include "data/records/values/OwnedValueEntityDto.h"
#include "game/player/SavedEntityData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// A counted holding in the form earlier builds saved it.
class CSavedConsumableEntityData final : public ServerData::IConsumableOwnedValueEntity
{
public:
    CSavedConsumableEntityData() = default;
    CSavedConsumableEntityData(ServerData::EValueEntity id, int count) : _id(id), _count(count) {}

    ServerData::EValueEntity Id() const override { return _id; }
    int Count() const override { return _count; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EValueEntity _id{};
    int _count = 0;
};

/// An owned-or-not holding in the form earlier builds saved it.
class CSavedTagEntityData final : public ServerData::ITagOwnedValueEntity
{
public:
    CSavedTagEntityData() = default;
    CSavedTagEntityData(ServerData::EValueEntity id, bool isOwned) : _id(id), _isOwned(isOwned) {}

    ServerData::EValueEntity Id() const override { return _id; }
    bool IsOwned() const override { return _isOwned; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EValueEntity _id{};
    bool _isOwned = false;
};

/// A time-limited holding in the form earlier builds saved it.
class CSavedExpirableEntityData final : public ServerData::IExpirableOwnedValueEntity
{
public:
    CSavedExpirableEntityData() = default;
    CSavedExpirableEntityData(ServerData::EValueEntity id, std::optional<std::int64_t> expirationTimeInMs)
        : _id(id), _expirationTimeInMs(expirationTimeInMs)
    {
    }

    ServerData::EValueEntity Id() const override { return _id; }
    std::optional<std::int64_t> ExpirationTimeInMs() const override { return _expirationTimeInMs; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EValueEntity _id{};
    std::optional<std::int64_t> _expirationTimeInMs;
};

/// One holding in the current form: its kind says which of the other members count.
class CSavedOwnedEntityData final
{
public:
    CSavedOwnedEntityData() = default;
    CSavedOwnedEntityData(ServerData::EValueEntity id, EEntityType entityType, int count, std::optional<std::int64_t> expirationTimeInMs,
                          bool isOwned)
        : _id(id), _entityType(entityType), _count(count), _expirationTimeInMs(expirationTimeInMs), _isOwned(isOwned)
    {
    }

    ServerData::EValueEntity Id() const { return _id; }
    EEntityType EntityType() const { return _entityType; }
    int Count() const { return _count; }
    std::optional<std::int64_t> ExpirationTimeInMs() const { return _expirationTimeInMs; }
    bool IsOwned() const { return _isOwned; }

    /// The holding in the form of its kind. Throws std::invalid_argument for a kind that is not a holding.
    std::shared_ptr<ServerData::IOwnedValueEntityDto> ToOwnedEntity() const;

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EValueEntity _id{};
    EEntityType _entityType = EEntityType::None;
    int _count = 0;
    std::optional<std::int64_t> _expirationTimeInMs;
    bool _isOwned = false;
};

/// The holdings' part of the saved player. This build writes only the current list; files of earlier builds hold
/// the three older ones, and when any of them has entries they alone count.
class CSavedUserEntitiesData final : public ServerData::IOwnedValueEntitiesData
{
public:
    static constexpr const char* MemberName = "_valueEntitiesData";

    CSavedUserEntitiesData() : _entities(std::vector<std::shared_ptr<ServerData::IOwnedValueEntityDto>>{}) {}
    /// Throws std::invalid_argument for a holding of a kind that is not one.
    explicit CSavedUserEntitiesData(std::vector<CSavedOwnedEntityData> ownedEntities);

    /// Every holding as the player model reads it.
    const ServerData::CNullableArray<std::shared_ptr<ServerData::IOwnedValueEntityDto>>& Entities() const override { return _entities; }
    /// The older lists joined: consumables, then tags, then expirables.
    std::vector<std::shared_ptr<ServerData::IOwnedValueEntityDto>> OldEntities() const;
    /// The current list, each entry in the form of its kind.
    std::vector<std::shared_ptr<ServerData::IOwnedValueEntityDto>> NewEntities() const;
    const std::vector<CSavedOwnedEntityData>& OwnedEntities() const { return _ownedEntities; }

    Platform::CJson ToJson() const;
    /// Throws std::invalid_argument for a current entry of a kind that is not a holding.
    static CSavedUserEntitiesData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    void CollectEntities();

    std::vector<CSavedConsumableEntityData> _consumables;
    std::vector<CSavedTagEntityData> _tags;
    std::vector<CSavedExpirableEntityData> _expirable;
    std::vector<CSavedOwnedEntityData> _ownedEntities;
    ServerData::CNullableArray<std::shared_ptr<ServerData::IOwnedValueEntityDto>> _entities;
};

} // namespace Morvik
