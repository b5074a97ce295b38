#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "engine/cancellation/CtsProvider.h"

#include <memory>
#include <utility>

namespace TestSupport
{

/// The game's cancellation scope, cancelled by hand as the game's end does; Reset starts a new one, as a reset of the
/// game does.
class CFakeCts final : public OrvaneEngine::ICtsProvider
{
public:
    CFakeCts() : _source(std::make_unique<Platform::CCancellationSource>()) {}
    Platform::CCancellationToken Token() const override { return _source->Token(); }
    std::unique_ptr<Platform::CCancellationSource> GetNewLinkedCts() override
    {
        return Platform::CCancellationSource::CreateLinked({Token()});
    }
    void Cancel() { _source->Cancel(); }
    /// Cancels the token and starts a new one, as a reset of the game would: the new one is in place before anyone
    /// hears of the cancellation, so a listener that asks for the token then gets the fresh one.
    void Reset()
    {
        auto cancelled = std::exchange(_source, std::make_unique<Platform::CCancellationSource>());
        cancelled->Cancel();
    }

private:
    std::unique_ptr<Platform::CCancellationSource> _source;
};

} // namespace TestSupport
