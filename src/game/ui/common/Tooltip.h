#pragma once

#include "engine/infoviews/SimpleTooltip.h"

namespace Morvik
{

struct CGameModeDeactivatedSignal;

/// The game's floating tooltip: the kit's tooltip, which also goes at once when a game mode ends.
class CTooltip final : public OrvaneEngine::CSimpleTooltip
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation);
    void Initialize() override;

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    OrvaneEngine::IEventBus* _eventBus = nullptr;
};

} // namespace Morvik
