/*
 * Hides the head and shows a headshot impact, then undoes both when the model goes back to its
 * pool.
 */
#include "game/characters/CharacterHead.h"

#include "platform/content/Template.h"
#include "game/enemyhealth/GoreHeadshotValueProvider.h"
#include "game/impacts/Impact.h"
#include "game/impacts/ImpactCollection.h"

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
    // Without a head transform or impact collection the head still stays hidden; only the effect
    // is left out.
    if (head && _impactCollection)
    {
        _bloodVfx =
            Platform::CRef<CImpact>(_impactCollection->ShowHeadShotImpact(head->Transform().Position(), Platform::Up, head->Transform()));
    }
}

void CCharacterHead::SetHeadRenderersActive(bool active)
{
    // The flag mirrors the objects' state, so head objects should be switched through this method
    // alone.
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
    if (CImpact* blood = _bloodVfx.Get())
    {
        blood->ReturnToPool();
    }
    // Dropped so that a later return cannot give back an impact from an earlier use.
    _bloodVfx.Reset();
}

REGISTER_COMPONENT(CCharacterHead);

} // namespace Morvik
