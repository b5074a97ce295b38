#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUserDailyRewards;

/// The map's way back to the daily rewards: an icon in the tray column, shown while the feature runs, with a badge
/// while today's reward waits; a tap opens the rewards, or says that they need the server.
class CDailyRewardsTrayIcon final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUserDailyRewards& dailyRewards, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

private:
    void Refresh();
    void OnClick();

    Platform::CRef<Platform::CCanvasGroup> _visual;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<Platform::CObject> _marker;
    Platform::CServiceRef<CUserDailyRewards> _dailyRewards;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CDailyRewardsTrayIcon, _visual, _button, _marker)
};

} // namespace Morvik
