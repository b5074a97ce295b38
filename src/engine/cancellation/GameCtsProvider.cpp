#include "engine/cancellation/GameCtsProvider.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/reset/ResetGameSignal.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CGameCtsProvider);

CGameCtsProvider::CGameCtsProvider() : _gameCts(std::make_unique<Platform::CCancellationSource>()) {}

void CGameCtsProvider::Inject(IEventBus& eventBus)
{
    _eventBus = &eventBus;
}

void CGameCtsProvider::Initialize()
{
    _eventBus->Subscribe(this, &CGameCtsProvider::OnResetGame);
}

void CGameCtsProvider::OnResetGame(const CResetGameSignal&)
{
    ResetToken();
}

void CGameCtsProvider::ResetToken()
{
    // The new source is in place before anyone is told: a listener that asks for a token gets the fresh one.
    auto cancelled = std::exchange(_gameCts, std::make_unique<Platform::CCancellationSource>());
    cancelled->Cancel();
}

Platform::CCancellationToken CGameCtsProvider::Token() const
{
    return _gameCts->Token();
}

std::unique_ptr<Platform::CCancellationSource> CGameCtsProvider::GetNewLinkedCts()
{
    return Platform::CCancellationSource::CreateLinked({_gameCts->Token()});
}

} // namespace OrvaneEngine
