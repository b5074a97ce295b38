#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform
{

/// Shared by an owner and every weak reference to it; false once the owner has ended.
struct SLifeToken
{
    bool Alive = true;
};

/// The span from an owner's start to its end. Subscriptions, ticks, tweens and tasks attach their
/// clean-up here and so end with their owner, without the owner writing a line for it.
class CLifetime final
{
public:
    using CHandle = std::uint64_t;

    CLifetime() = default;
    CLifetime(const CLifetime&) = delete;
    CLifetime& operator=(const CLifetime&) = delete;
    ~CLifetime() { End(); }

    /// Runs the clean-up when the lifetime ends (at once when it has ended already).
    CHandle OnEnd(std::function<void()> cleanup);
    /// Forgets a clean-up that is no longer needed, such as that of a finished task.
    void Detach(CHandle handle);
    /// Ends the lifetime: marks it dead, then runs the clean-ups newest first. Safe to call twice.
    void End();

    bool IsAlive() const { return _token->Alive; }
    const std::shared_ptr<SLifeToken>& Token() const { return _token; }

private:
    struct SEntry
    {
        CHandle Handle;
        std::function<void()> Cleanup;
    };

    std::shared_ptr<SLifeToken> _token = std::make_shared<SLifeToken>();
    std::vector<SEntry> _entries;
    CHandle _nextHandle = 1;
};

/// A base for anything that owns subscriptions and tasks: components, objects and services.
/// Whoever destroys an owner ends its lifetime first, while the derived object is still whole.
class CLifetimeOwner
{
public:
    CLifetime& Lifetime() const { return _lifetime; }
    bool IsAlive() const { return _lifetime.IsAlive(); }

protected:
    CLifetimeOwner() = default;
    CLifetimeOwner(const CLifetimeOwner&) = delete;
    CLifetimeOwner& operator=(const CLifetimeOwner&) = delete;
    ~CLifetimeOwner() = default;

private:
    mutable CLifetime _lifetime;
};

/// Attaches a clean-up to an owner and detaches it again when this guard goes first.
class CLifetimeLink final
{
public:
    CLifetimeLink() = default;
    CLifetimeLink(CLifetime& lifetime, std::function<void()> cleanup);
    CLifetimeLink(CLifetimeLink&& other) noexcept;
    CLifetimeLink& operator=(CLifetimeLink&& other) noexcept;
    ~CLifetimeLink() { Reset(); }
    void Reset();
    /// Whether the lifetime it is attached to has ended, even while its clean-up still waits its turn.
    bool HasEnded() const;

private:
    CLifetime* _lifetime = nullptr;
    std::weak_ptr<SLifeToken> _token;
    CLifetime::CHandle _handle = 0;
};

} // namespace Platform
