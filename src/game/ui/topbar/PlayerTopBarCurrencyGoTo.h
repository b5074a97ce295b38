#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/EValueEntity.h"

namespace OrvaneEngine
{
class CUiButton;
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace Morvik
{

class CButtonSoundReactive;
class CGameModeHudManager;
class IGameModeManager;

/// A currency field of the top bar that leads to where that currency is had: energy opens the refills; cash goes to
/// the store's cash packs; gold goes to the store's gold packs on the main menu and, anywhere else, opens the gold
/// pack pop-up. Its click sound tells a press that changes the screen from one that only pulses what is already shown.
class CPlayerTopBarCurrencyGoTo final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CGameModeHudManager& hudManager, IGameModeManager& gameModeManager, OrvaneEngine::IMenuManager& menuManager,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    ServerData::EValueEntity Currency() const { return _currency; }
    void GoTo();
    /// The click's clip: negative plays none.
    int SoundIndex() const;

private:
    bool IsStoreTabActive() const;

    ServerData::EValueEntity _currency = ServerData::EValueEntity::None;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::COptionalRef<CButtonSoundReactive> _buttonSoundReactive;
    Platform::CServiceRef<CGameModeHudManager> _hudManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CPlayerTopBarCurrencyGoTo, _currency, _button, _buttonSoundReactive)
};

} // namespace Morvik
