/*
 * Brackets one frame after the main menu has loaded with a started and a completed signal, holding
 * an input lock around both. Initialize subscribes to the loaded signal, and its handler launches
 * RunStartup as a task of its own. The same lock object serves every run.
 */
#include "game/mission/MorvikStartupQueue.h"

#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

CMorvikStartupQueue::CMorvikStartupQueue(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus)
    : _ctsProvider(ctsProvider), _eventBus(eventBus), _inputLock(std::make_unique<CInputLock>(LockName, EInputLockLayer::Default, true))
{
}

CMorvikStartupQueue::~CMorvikStartupQueue() = default;

// The event system may be null; the signals are then sent without any input lock.
void CMorvikStartupQueue::Inject(OrvaneEngine::CEventSystem* eventSystem)
{
    _eventSystem = eventSystem;
}

void CMorvikStartupQueue::Initialize()
{
    _eventBus.Subscribe(this, &CMorvikStartupQueue::OnGameModeLoaded);
}

const OrvaneEngine::IInputLock& CMorvikStartupQueue::InputLock() const
{
    return *_inputLock;
}

void CMorvikStartupQueue::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        // Forget lets the signal handler return at once, while the provider's token can still
        // cancel the run.
        RunStartup(_ctsProvider.Token()).CancelledBy(_ctsProvider.Token()).Forget();
    }
}

Platform::CTask<> CMorvikStartupQueue::RunStartup(Platform::CCancellationToken)
{
    if (_eventSystem)
    {
        _eventSystem->AddInputLocker(*_inputLock);
    }
    // Sent after the lock is added, just as the completed signal goes out before it is removed, so
    // the whole bracket lies inside the lock.
    _eventBus.Send(CMorvikStartupQueueStartedSignal());
    // A cancelled wait leaves the lock: the game reset that cancels clears every lock.
    co_await Platform::EndOfFrame();
    _eventBus.Send(CMorvikStartupQueueCompletedSignal());
    if (_eventSystem)
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
    }
}

} // namespace Morvik
