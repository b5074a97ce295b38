/*
 * Runs clean-ups when an owner ends, and lets a link withdraw its own clean-up earlier. Both sides
 * share a token, which End marks dead before it runs anything. A link's Reset follows its lifetime
 * pointer only after finding that token alive.
 */
#include "platform/core/lifetime/Lifetime.h"

#include "platform/core/Log.h"

namespace Platform
{

CLifetime::CHandle CLifetime::OnEnd(std::function<void()> cleanup)
{
    if (!_token->Alive)
    {
        cleanup();
        // Real handles start at 1, so 0 means nothing is attached and Reset has nothing to detach.
        return 0;
    }
    CHandle handle = _nextHandle++;
    _entries.push_back({handle, std::move(cleanup)});
    return handle;
}

void CLifetime::Detach(CHandle handle)
{
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
    {
        if (it->Handle == handle)
        {
            _entries.erase(it);
            return;
        }
    }
}

void CLifetime::End()
{
    _token->Alive = false;
    // A clean-up may attach or detach others, so take them one at a time from the back.
    while (!_entries.empty())
    {
        // Moved out and popped before the call: the clean-up may detach others, and a nested End
        // must not run this one again.
        auto cleanup = std::move(_entries.back().Cleanup);
        _entries.pop_back();
        try
        {
            cleanup();
        }
        catch (...)
        {
            LogCurrentException("clean-up at the end of a lifetime");
        }
    }
}

CLifetimeLink::CLifetimeLink(CLifetime& lifetime, std::function<void()> cleanup) : _lifetime(&lifetime), _token(lifetime.Token())
{
    _handle = lifetime.OnEnd(std::move(cleanup));
}

CLifetimeLink::CLifetimeLink(CLifetimeLink&& other) noexcept
    : _lifetime(other._lifetime), _token(std::move(other._token)), _handle(other._handle)
{
    other._lifetime = nullptr;
    other._handle = 0;
}

CLifetimeLink& CLifetimeLink::operator=(CLifetimeLink&& other) noexcept
{
    if (this != &other)
    {
        Reset();
        _lifetime = other._lifetime;
        _token = std::move(other._token);
        _handle = other._handle;
        other._lifetime = nullptr;
        other._handle = 0;
    }
    return *this;
}

bool CLifetimeLink::HasEnded() const
{
    if (!_lifetime)
    {
        return false;
    }
    auto token = _token.lock();
    return !token || !token->Alive;
}

void CLifetimeLink::Reset()
{
    if (_lifetime && _handle != 0)
    {
        // A missing token means the lifetime may be gone. During End the token is already dead, so
        // the entry stays queued and its clean-up still runs.
        if (auto token = _token.lock(); token && token->Alive)
        {
            _lifetime->Detach(_handle);
        }
    }
    _lifetime = nullptr;
    _handle = 0;
}

} // namespace Platform
