#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/menus/MorvikMenu.h"

namespace OrvaneEngine
{
class CUiComponentImage;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CLiveEventMenuExclusiveContext;
class CResourceConfigs;
class CUserLiveEvents;
struct CLiveEventsStateChangedSignal;

/// The pop-up that presents the running live event's exclusive reward: a frame whose content comes from the event's
/// own template, kept across openings while the event stays the same. With no event, or none with content of its own,
/// it closes rather than stand empty, and it closes when the event ends under it.
class CLiveEventExclusiveRewardMenu final : public CMorvikMenu<CLiveEventExclusiveRewardMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                const CResourceConfigs& resourceConfigs, CUserLiveEvents& liveEvents);

    EMenuId MenuId() const override { return EMenuId::LiveEventExclusiveRewardMenu; }
    void Initialize() override;
    void OnMenuOpenStart() override;

    /// The content made for the event now active, or none.
    CLiveEventMenuExclusiveContext* Context() const { return _eventContext.Get(); }

private:
    /// Makes the active event's content under the holder; an event that names no template is logged and gets none.
    void InitializeNewContext();
    void ReplaceContext();
    void RepaintContext();
    /// Closes the pop-up when no content stands in its frame; says whether it did.
    bool CloseWithoutContext();
    void OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal& signal);

    Platform::CRef<Platform::CObject> _contextHolder;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _tableImage;

    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<CUserLiveEvents> _liveEvents;

    Platform::CRef<CLiveEventMenuExclusiveContext> _eventContext;

    AUTHORED_FIELDS_EXTEND(CLiveEventExclusiveRewardMenu, CMorvikMenuCore, _contextHolder, _tableImage)
};

} // namespace Morvik
