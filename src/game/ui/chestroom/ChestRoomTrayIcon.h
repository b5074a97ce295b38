#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/chestroom/ChestRoomKeyEntry.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Morvik
{

class CUser;
class CUserChestRoom;

/// The map's way into the chest room: an icon in the tray column with a slot for each key the room asks for, shown
/// from the first key on. Slots fill from the left. A tap opens the room once every key is held, and otherwise says
/// how to get the rest. A hidden icon takes no room in the column.
class CChestRoomTrayIcon final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUser& user, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator);
    void Initialize() override;

    const std::vector<Platform::CRef<CChestRoomKeyEntry>>& KeyEntries() const { return _keyEntries; }

private:
    void Refresh();
    void DrawKeys();
    void OnClick();

    Platform::CRef<CChestRoomKeyEntry> _keyEntryTemplate;
    Platform::CRef<Platform::CRectTransform> _keysLayout;
    Platform::CRef<Platform::CLayoutElement> _layoutElement;
    Platform::CRef<Platform::CCanvasGroup> _visual;
    Platform::CRef<OrvaneEngine::CUiButton> _button;

    std::vector<Platform::CRef<CChestRoomKeyEntry>> _keyEntries;
    CUserChestRoom& ChestRoom() const;

    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;

    AUTHORED_FIELDS(CChestRoomTrayIcon, _keyEntryTemplate, _keysLayout, _layoutElement, _visual, _button)
};

} // namespace Morvik
