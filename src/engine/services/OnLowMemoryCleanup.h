#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/services/Crashlytics.h"

#include <optional>

namespace OrvaneEngine
{

/// Answers the system's low-memory warnings by unloading assets that nothing uses, at most once a minute, and
/// notes each cleanup in the crash log. Warnings in the first minute after start-up are ignored.
class COnLowMemoryCleanup final
{
public:
    explicit COnLowMemoryCleanup(ICrashlytics& crashlytics) : _crashlytics(crashlytics) {}

    void Initialize();
    void OnObjectDestroy();

private:
    struct SListening final : Platform::CLifetimeOwner
    {
    };

    void OnLowMemory();

    ICrashlytics& _crashlytics;
    float _lastResourcesUnloadTime = 0;
    std::optional<SListening> _listening;
};

} // namespace OrvaneEngine
