#include "game/ui/goto/GoToManager.h"

#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "platform/core/Format.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

CGoToManager::CGoToManager(CContainer& container, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::CEventSystem& eventSystem)
    : _container(container),
      _eventBus(eventBus),
      _eventSystem(eventSystem),
      _inputLock(std::make_unique<CInputLock>("CGoToManager", EInputLockLayer::GoTo, true))
{
}

CGoToManager::~CGoToManager() = default;

void CGoToManager::Initialize() {}

void CGoToManager::AddHandler(std::type_index signalType, std::unique_ptr<IGoToHandler> handler)
{
    if (!_handlers.emplace(signalType, std::move(handler)).second)
    {
        throw std::logic_error(Format("A go-to handler for {0} is registered already", signalType.name()));
    }
}

void CGoToManager::ProcessGoTo(const IGoToSignal& signal)
{
    auto found = _handlers.find(typeid(signal));
    if (found == _handlers.end())
    {
        return;
    }
    found->second->ProcessAction(signal, nullptr, {}).OwnedBy(*this).Forget();
}

void CGoToManager::LockInput()
{
    _eventSystem.AddInputLocker(*_inputLock);
}

void CGoToManager::UnlockInput()
{
    _eventSystem.RemoveInputLocker(*_inputLock);
}

} // namespace Morvik
