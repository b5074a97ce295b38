#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{

class IEventBus;
struct CResetGameSignal;

/// The cancellation scope of the whole running game, bound in the project container: its token is cancelled and
/// replaced on every game reset, and cancelled when the provider goes or the application quits.
class CGameCtsProvider final : public Platform::CComponent, public ICtsProvider, public OrvaneFramework::IInitializable
{
public:
    CGameCtsProvider();

    void Inject(IEventBus& eventBus);
    /// Starts following game resets on the bus.
    void Initialize() override;

    Platform::CCancellationToken Token() const override;
    std::unique_ptr<Platform::CCancellationSource> GetNewLinkedCts() override;

    /// Cancels the current source, so that everything holding its token stops, and starts a fresh one.
    void ResetToken();

protected:
    void OnDestroy() override { ResetToken(); }
    void OnApplicationQuit() override { ResetToken(); }

private:
    void OnResetGame(const CResetGameSignal& signal);

    Platform::CServiceRef<IEventBus> _eventBus;
    std::unique_ptr<Platform::CCancellationSource> _gameCts;
};

} // namespace OrvaneEngine
