#pragma once

#include "platform/core/lifetime/Signal.h"
#include "data/values/EValueEntity.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// The stored form of one holding, from the save file or the server: a count, an expiration time or an owned flag.
struct SOwnedEntityRecord
{
    enum class EKind
    {
        Consumable,
        Expirable,
        Tag,
    };

    static SOwnedEntityRecord Consumable(ServerData::EValueEntity id, int count) { return {id, EKind::Consumable, count, {}, false}; }
    static SOwnedEntityRecord Expirable(ServerData::EValueEntity id, std::optional<std::int64_t> expirationTimeInMs)
    {
        return {id, EKind::Expirable, 0, expirationTimeInMs, false};
    }
    static SOwnedEntityRecord Tag(ServerData::EValueEntity id, bool isOwned) { return {id, EKind::Tag, 0, {}, isOwned}; }

    ServerData::EValueEntity Id = ServerData::EValueEntity::None;
    EKind Kind = EKind::Consumable;
    int Count = 0;
    std::optional<std::int64_t> ExpirationTimeInMs;
    bool IsOwned = false;
};

/// One holding of the player: a count, a time-limited possession or an owned flag. The UI binds to it through
/// OnValueChanged.
class IOwnedValueEntity
{
public:
    virtual ~IOwnedValueEntity() = default;

    virtual ServerData::EValueEntity Id() const = 0;
    /// The holding as a value entity: the new value of change signals and what the mappers store.
    virtual std::shared_ptr<ServerData::IValueEntity> GetEntity() const = 0;
    /// Applies a change at a client time in Unix ms.
    virtual void Modify(const ServerData::IValueEntity& entity, std::int64_t clientTimeInMs) = 0;
    virtual bool HaveEntity(const ServerData::IValueEntity& entity, std::int64_t clientTimeInMs) const = 0;
    /// Takes the value of a stored record.
    virtual void Sync(const SOwnedEntityRecord& record) = 0;

    /// Raised with the holding after each change that the UI shows.
    Platform::CSignal<const IOwnedValueEntity&>& OnValueChanged() { return _onValueChanged; }
    const IOwnedValueEntity& Value() const { return *this; }

protected:
    void RaiseValueChanged() { _onValueChanged(*this); }

private:
    Platform::CSignal<const IOwnedValueEntity&> _onValueChanged;
};

/// A counted holding: currencies, energy, stars and the like.
class CConsumableOwnedValueEntity : public IOwnedValueEntity
{
public:
    CConsumableOwnedValueEntity(ServerData::EValueEntity id, int count) : _id(id), _count(count) {}

    ServerData::EValueEntity Id() const override { return _id; }
    int Count() const { return _count; }
    /// The cap of the count; none by default.
    virtual int GetMaxCount() const;

    std::shared_ptr<ServerData::IValueEntity> GetEntity() const override;
    void Modify(const ServerData::IValueEntity& entity, std::int64_t clientTimeInMs) override;
    bool HaveEntity(const ServerData::IValueEntity& entity, std::int64_t clientTimeInMs) const override;
    void Sync(const SOwnedEntityRecord& record) override;

private:
    ServerData::EValueEntity _id;
    int _count;
};

/// A holding that lasts until an absolute time.
class CExpirableOwnedValueEntity final : public IOwnedValueEntity
{
public:
    CExpirableOwnedValueEntity(ServerData::EValueEntity id, std::optional<std::int64_t> expirationTimeInMs)
        : _id(id), _expirationTimeInMs(expirationTimeInMs)
    {
    }

    ServerData::EValueEntity Id() const override { return _id; }
    std::optional<std::int64_t> ExpirationTimeInMs() const { return _expirationTimeInMs; }

    /// An expirable entity whose duration field carries the absolute expiration time (0 when none).
    std::shared_ptr<ServerData::IValueEntity> GetEntity() const override;
    void Modify(const ServerData::IValueEntity& entity, std::int64_t clientTimeInMs) override;
    bool HaveEntity(const ServerData::IValueEntity& entity, std::int64_t clientTimeInMs) const override;
    void Sync(const SOwnedEntityRecord& record) override;

private:
    ServerData::EValueEntity _id;
    std::optional<std::int64_t> _expirationTimeInMs;
};

/// An owned-or-not holding: the no-ads tag, offer tags, avatars, and the answer for weapons.
class CTagOwnedValueEntity final : public IOwnedValueEntity
{
public:
    CTagOwnedValueEntity(ServerData::EValueEntity id, bool isOwned) : _id(id), _isOwned(isOwned) {}

    ServerData::EValueEntity Id() const override { return _id; }
    bool IsOwned() const { return _isOwned; }

    std::shared_ptr<ServerData::IValueEntity> GetEntity() const override;
    void Modify(const ServerData::IValueEntity& entity, std::int64_t clientTimeInMs) override;
    bool HaveEntity(const ServerData::IValueEntity& entity, std::int64_t clientTimeInMs) const override;
    void Sync(const SOwnedEntityRecord& record) override;

private:
    ServerData::EValueEntity _id;
    bool _isOwned;
};

/// "Count: 5, Id: HardCurrency" and the like, for errors and logs.
std::string EntityText(const ServerData::IValueEntity& entity);

} // namespace Morvik
