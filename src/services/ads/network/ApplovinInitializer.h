/*
 * Puts the one-time start of the mediation network, and the wait for it, behind an interface.
 */
#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

#include <string>
#include <vector>

namespace Tessaro
{

class IMediationSdk;

/// Starts the mediation network once.
class IApplovinInitializer
{
public:
    virtual ~IApplovinInitializer() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
    /// Ends once the network reports that it is up.
    virtual Platform::CTask<> WaitForInitializationAsync(Platform::CCancellationToken token) = 0;
};

class CApplovinInitializer final : public IApplovinInitializer
{
public:
    explicit CApplovinInitializer(IMediationSdk& sdk) : _sdk(sdk) {}

    bool IsInitialized() const override { return _isInitialized; }
    // Later calls are ignored together with their ids, so the first list must name every ad unit
    // to be served.
    void Initialize(const std::vector<std::string>& adUnitIds) override;
    Platform::CTask<> WaitForInitializationAsync(Platform::CCancellationToken token) override;

private:
    IMediationSdk& _sdk;
    // Differs from _isInitialized from the request until the network's report, when a second start
    // must already be refused.
    bool _initializationRequested = false;
    bool _isInitialized = false;
};

} // namespace Tessaro
