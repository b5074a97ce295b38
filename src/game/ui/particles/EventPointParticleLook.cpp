/*
 * Swaps the sprite on the emitters when the active live event changes. Initialize subscribes to
 * the state signal and then refreshes once itself, which covers an event already running; Refresh
 * finds the icon and Show loads and applies it.
 */
#include "game/ui/particles/EventPointParticleLook.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/sheetparticles/UiSheetParticleModule.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/events/UserLiveEvents.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CEventPointParticleLook);

void CEventPointParticleLook::Inject(const CResourceConfigs& resourceConfigs, CUser& user, OrvaneEngine::IEventBus& eventBus)
{
    _resourceConfigs = &resourceConfigs;
    _user = &user;
    _eventBus = &eventBus;
}

void CEventPointParticleLook::Initialize()
{
    _eventBus->Subscribe<CLiveEventsStateChangedSignal>(*this, [this](const CLiveEventsStateChangedSignal&) { Refresh(); });
    Refresh();
}

void CEventPointParticleLook::Refresh()
{
    const auto active = _user->LiveEvents().ActiveEventId();
    const auto* config = active ? _resourceConfigs->LiveEvents.Find(static_cast<ServerData::ELiveEvent>(*active)) : nullptr;
    // Without an active event, or without a config for it, nothing is touched and the emitters
    // keep the sprite they last had.
    if (config)
    {
        Show(config->GetCurrencyIconBySize(_iconSize));
    }
}

void CEventPointParticleLook::Show(const std::string& sprite)
{
    if (sprite.empty() || sprite == _shownSprite)
    {
        return;
    }
    auto loaded = LoadSpriteOrDefault(sprite);
    if (!loaded)
    {
        return;
    }
    // Recorded only after a successful load, so a sprite that failed to load is tried again at the
    // next refresh.
    _shownSprite = sprite;
    // Points already in the air keep the look they took off with.
    for (const auto& emitter : _emitters)
    {
        emitter->SetSprite(loaded, false, false);
    }
}

} // namespace Morvik
