#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Errors.h"
#include "data/features/headshot/FakeEventConfig.h"

#include <functional>
#include <memory>
#include <vector>

namespace ServerData
{

/// The registry of simulated events: a config class per event id, and the configs made from them, at most one per
/// id, handed to every caller and owned here.
class CFakeEventsConfigBase
{
public:
    virtual ~CFakeEventsConfigBase() = default;

    /// Records the class of an event. Throws std::invalid_argument for an id registered before.
    template <class T>
    void RegisterEvent(EFakeEvent fakeEvent)
    {
        _eventTypes.Add(fakeEvent, [] { return std::unique_ptr<IFakeEventConfig>(std::make_unique<T>()); });
    }

    /// The config of an id, made on first use. Throws CCastError when it is not a T.
    template <class T>
    T& GetOrCreateEvent(EFakeEvent id)
    {
        if (auto* existing = FindCreated(id))
        {
            return Platform::Cast<T>(*existing);
        }
        return static_cast<T&>(*_db.emplace_back(CreateEvent<T>(id)));
    }

    /// A new config of the class registered for an id. Throws std::out_of_range for an id never registered and
    /// CCastError when the registered class is not a T.
    template <class T>
    std::unique_ptr<T> CreateEvent(EFakeEvent id) const
    {
        auto created = CreateRegistered(id);
        Platform::Cast<T>(*created);
        return std::unique_ptr<T>(static_cast<T*>(created.release()));
    }

private:
    IFakeEventConfig* FindCreated(EFakeEvent id) const;
    std::unique_ptr<IFakeEventConfig> CreateRegistered(EFakeEvent id) const;

    Platform::COrderedMap<EFakeEvent, std::function<std::unique_ptr<IFakeEventConfig>()>> _eventTypes;
    std::vector<std::unique_ptr<IFakeEventConfig>> _db;
};

} // namespace ServerData
