#include "game/composition/InstallerScene.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/ChildEventBus.h"
#include "engine/events/RootEventBus.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "game/modes/GameModeCts.h"
#include "game/modes/GameModeManager.h"

namespace Morvik
{

REGISTER_COMPONENT(CInstallerScene);

Platform::CContainer& CInstallerScene::GetParentContainer() const
{
    if (auto* parent = Container().Parent())
    {
        return *parent;
    }
    return Container();
}

void CInstallerScene::InstallBindings()
{
    BindChildEventBus();
    BindChildCtsProvider();
}

void CInstallerScene::BindChildEventBus()
{
    _rootEventBus = &Container().Resolve<OrvaneEngine::CRootEventBus>();
    _childEventBus = OrvaneEngine::CChildEventBus::Create(*_rootEventBus);
    Container().Bind<OrvaneEngine::IEventBus>().FromInstance(*_childEventBus);
}

void CInstallerScene::BindChildCtsProvider()
{
    auto& parent = GetParentContainer().Resolve<OrvaneEngine::ICtsProvider>();
    if (!_isGameModeScene)
    {
        Container().Bind<OrvaneEngine::ICtsProvider>().FromInstance(parent);
        return;
    }
    // Made on first resolve, so that the scene's game-mode manager (bound in the base scene) is there by then.
    Container().Bind<OrvaneEngine::ICtsProvider>().FromFactory(
        [&parent](Platform::CContainer& own)
        { return std::make_unique<CGameModeCts>(own.TryResolve<IGameModeManager>(), parent, own.Resolve<OrvaneEngine::IEventBus>()); });
}

void CInstallerScene::OnDestroy()
{
    if (_childEventBus)
    {
        _childEventBus->Clear();
        // The root forgets it too, so that no bus of a gone scene is left behind. Not now: a send may be walking
        // the root's children at this moment.
        Platform::CScheduler::Current().Post([root = _rootEventBus, child = std::move(_childEventBus)] { root->RemoveChild(*child); });
    }
}

} // namespace Morvik
