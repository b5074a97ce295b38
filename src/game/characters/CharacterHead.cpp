#include "game/characters/CharacterHead.h"

#include "engine/events/EventBus.h"
#include "game/enemyhealth/GoreHeadshotValueProvider.h"
#include "game/hits/EImpactId.h"
#include "game/messages/GameplaySignals.h"
#include "platform/content/Template.h"

namespace Morvik
{

void CCharacterHead::TryActivateGoreHeadshot()
{
    if (!_goreHeadshotValueProvider || !_goreHeadshotValueProvider->AreGoreHeadshotEnabled())
    {
        return;
    }
    SetHeadRenderersActive(false);
    Platform::CObject* head = _headTransform.Get();
    if (head && _eventBus)
    {
        _eventBus->Send(CHitImpactSignal(head->Transform().Position(), Platform::Up, EImpactId::Headshot, 1.0f,
                                         Platform::CRef<Platform::CObject>(*head)));
    }
}

void CCharacterHead::SetHeadRenderersActive(bool active)
{
    if (_active == active)
    {
        return;
    }
    _active = active;
    for (const auto& object : _headRendererObjects)
    {
        if (object)
        {
            object->SetActive(active);
        }
    }
}

void CCharacterHead::OnReturnToPool()
{
    SetHeadRenderersActive(true);
}

REGISTER_COMPONENT(CCharacterHead);

} // namespace Morvik
