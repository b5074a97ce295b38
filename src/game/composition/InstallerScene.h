#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/contexts/BaseDiInstaller.h"

#include <memory>

namespace OrvaneEngine
{
class CChildEventBus;
class CRootEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

/// The base of every scene installer: the scene's own child event bus and its source of cancellation tokens, which in
/// a game-mode scene is cancelled when its mode is left. The scene's bus is cleared when the installer goes, so no
/// subscription of a gone scene is called again.
class CInstallerScene : public OrvaneEngine::CBaseDiInstaller
{
public:
    void InstallBindings() override;
    /// The first parent of the scene's container; the project container when it has none.
    Platform::CContainer& GetParentContainer() const;

    void SetGameModeScene(bool isGameModeScene) { _isGameModeScene = isGameModeScene; }
    const std::shared_ptr<OrvaneEngine::CChildEventBus>& ChildEventBus() const { return _childEventBus; }

protected:
    void OnDestroy() override;

private:
    void BindChildEventBus();
    void BindChildCtsProvider();

    bool _isGameModeScene = false;
    std::shared_ptr<OrvaneEngine::CChildEventBus> _childEventBus;
    Platform::CServiceRef<OrvaneEngine::CRootEventBus> _rootEventBus;

    AUTHORED_FIELDS(CInstallerScene, _isGameModeScene)
};

} // namespace Morvik
