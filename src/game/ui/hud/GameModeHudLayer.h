#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class CGameModeHudManager;

/// The base scene's HUD layer: where the HUD manager makes the game modes' HUDs, and the group it fades out under
/// full-screen menus.
class CGameModeHudLayer final : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(CGameModeHudManager& gameModeHudManager);

private:
    Platform::CRef<Platform::CRectTransform> _holder;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;

    AUTHORED_FIELDS(CGameModeHudLayer, _holder, _canvasGroup)
};

} // namespace Morvik
