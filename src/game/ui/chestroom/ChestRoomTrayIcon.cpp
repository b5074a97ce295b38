/*
 * Keeps a tray icon in step with the player's chest-room keys. Both a change of keys and the start
 * of a game mode lead to Refresh, which shows or hides the icon and redraws its slots from the
 * current counts. Nothing is cached but the slot objects, so a repeated refresh does no harm.
 */
#include "game/ui/chestroom/ChestRoomTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/ui/hud/TweenExtensions.h"

namespace Morvik
{

void CChestRoomTrayIcon::Inject(CUser& user, OrvaneEngine::IEventBus& eventBus,
                                OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator)
{
    _user = &user;
    _eventBus = &eventBus;
    _instantiator = &instantiator;
}

CUserChestRoom& CChestRoomTrayIcon::ChestRoom() const
{
    return _user->ChestRoom();
}

void CChestRoomTrayIcon::Initialize()
{
    // The template only serves for copying; DrawKeys switches its copies on.
    _keyEntryTemplate->Object().SetActive(false);
    _button->SetAction([this] { OnClick(); });
    _eventBus->Subscribe<CGameModeActivatedSignal>(*this, [this](const CGameModeActivatedSignal&) { Refresh(); });
    _eventBus->Subscribe<CChestRoomKeysChangedSignal>(*this, [this](const CChestRoomKeysChangedSignal&) { Refresh(); });
    // Draws the present state at once, without waiting for the first signal.
    Refresh();
}

void CChestRoomTrayIcon::Refresh()
{
    const bool shown = ChestRoom().CollectedKeysCount() > 0;
    CCanvasGroupExtensions::SetEnableCanvasGroup(*_visual, shown);
    // The canvas group only hides the icon; the layout must ignore it too, or a gap would remain.
    _layoutElement->SetIgnoreLayout(!shown);
    if (shown)
    {
        DrawKeys();
    }
}

void CChestRoomTrayIcon::DrawKeys()
{
    const int required = ChestRoom().RequiredKeys();
    const int collected = ChestRoom().CollectedKeysCount();
    // Slots are added when short but never removed. If the requirement falls from 5 to 3, the last
    // two are only switched off; with 2 keys collected, slots 0 and 1 are filled and slot 2 is
    // empty.
    while (static_cast<int>(_keyEntries.size()) < required)
    {
        auto& entry = _instantiator->Instantiate(*_keyEntryTemplate, &_keysLayout->Object());
        _keyEntries.emplace_back(&entry);
    }
    for (int i = 0; i < static_cast<int>(_keyEntries.size()); ++i)
    {
        auto& entry = *_keyEntries[i];
        const bool shown = i < required;
        entry.Object().SetActive(shown);
        if (shown)
        {
            entry.SetOwnedInstant(i < collected);
        }
    }
}

void CChestRoomTrayIcon::OnClick()
{
    if (ChestRoom().HasAllRequiredKeys())
    {
        _eventBus->Send(COpenMenuSignal(EMenuId::ChestRoomMenu));
    }
    else
    {
        _eventBus->Send(OrvaneEngine::CSignalTooltip("ChestRoom.TrayIcon.Tooltip"));
    }
}

REGISTER_COMPONENT(CChestRoomTrayIcon);

} // namespace Morvik
