/*
 * Provides the scene step of a restart by loading the connecting scene.
 */
#include "game/shell/lifecycle/RestartGameHandler.h"

#include "game/modes/scenes/SceneManager.h"

namespace Morvik
{

void CRestartGameHandler::LoadBaseScene()
{
    _sceneManager.LoadConnectingScene();
}

} // namespace Morvik
