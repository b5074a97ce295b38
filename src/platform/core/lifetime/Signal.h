#pragma once

#include "platform/core/Log.h"
#include "platform/core/lifetime/Lifetime.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{

/// A multicast callback list for the platform's own notifications (scene loaded, window resized).
/// A listener connected with an owner is removed when the owner ends. Delivery walks a snapshot, so
/// listeners may connect or disconnect others while it runs; a listener that throws is logged and the rest go on.
template <class... Args>
class CSignal final
{
public:
    CSignal() = default;
    CSignal(const CSignal&) = delete;
    CSignal& operator=(const CSignal&) = delete;

    void Connect(const CLifetimeOwner& owner, std::function<void(Args...)> listener)
    {
        auto entry = std::make_shared<SEntry>(SEntry{std::move(listener), true});
        _entries.push_back(entry);
        std::weak_ptr<SEntry> weak = entry;
        owner.Lifetime().OnEnd(
            [weak]
            {
                if (auto alive = weak.lock())
                {
                    alive->Connected = false;
                }
            });
    }

    template <class TOwner>
    void Connect(TOwner* owner, void (TOwner::*method)(Args...))
    {
        Connect(*owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void operator()(Args... args)
    {
        std::erase_if(_entries, [](const auto& entry) { return !entry->Connected; });
        auto snapshot = _entries;
        for (const auto& entry : snapshot)
        {
            if (!entry->Connected)
            {
                continue;
            }
            try
            {
                entry->Listener(args...);
            }
            catch (...)
            {
                LogCurrentException("signal listener");
            }
        }
    }

    std::size_t ListenerCount() const
    {
        return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->Connected; }));
    }

private:
    struct SEntry
    {
        std::function<void(Args...)> Listener;
        bool Connected;
    };
    std::vector<std::shared_ptr<SEntry>> _entries;
};

} // namespace Platform
