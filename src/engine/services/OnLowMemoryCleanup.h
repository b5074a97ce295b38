#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/services/Crashlytics.h"

#include <optional>

namespace OrvaneEngine
{

/// Answers the system's low-memory warnings by unloading assets that nothing uses, and what can be read again but for
/// what is on screen, at most once a minute, and notes each cleanup in the crash log. Warnings in the first minute after start-up are
/// ignored.
class COnLowMemoryCleanup final : public OrvaneFramework::IInitializable, public OrvaneFramework::IDestroyable
{
public:
    explicit COnLowMemoryCleanup(ICrashlytics& crashlytics) : _crashlytics(crashlytics) {}

    void Initialize() override;
    void OnObjectDestroy() override;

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
