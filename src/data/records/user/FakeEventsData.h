#pragma once

#include "data/features/headshot/FakeEventConfig.h"
#include "data/net/WireFormat.h"
#include "data/records/ViewArray.h"

namespace ServerData
{

/// One fake event as the local save keeps it; the server's user never carries fake events. Each saved kind keeps
/// its prize pool in its own form, read by the event it belongs to.
class IFakeEventData
{
public:
    virtual ~IFakeEventData() = default;
    virtual EFakeEvent Id() const = 0;
    virtual int CycleIndex() const = 0;
};

/// The saved form of a fake event; it adds nothing to the view.
class IFakeEventSavedData : public IFakeEventData
{
};

/// The player's fake events, supplied only by the local save.
class IFakeEventsData
{
public:
    virtual ~IFakeEventsData() = default;
    virtual CViewArray<IFakeEventData> FakeEvents() const = 0;
};

} // namespace ServerData
