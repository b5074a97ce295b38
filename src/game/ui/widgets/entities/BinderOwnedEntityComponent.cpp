/*
 * Ties scene components to the binders they hold: Inject hands over services from the container,
 * and BindTo attaches either an outside bindable or one made here from a holding. Both overloads
 * end in the same call, so _boundValue tells OnDestroy whether there is anything to unbind.
 */
#include "game/ui/widgets/entities/BinderOwnedEntityComponent.h"

#include "platform/content/Template.h"
#include "platform/di/Container.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentGraphicGroup.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/clock/ServerTime.h"
#include "game/player/holdings/EnergyManager.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

namespace Morvik
{

REGISTER_COMPONENT(CBinderOwnedEntityComponent);
REGISTER_COMPONENT(CEnergyBinderOwnedEntityComponent);

void CBaseBinderOwnedEntityComponent::BindTo(OrvaneEngine::IBindableValue<OwnedEntityPtr>& bindable)
{
    // Only the address is kept, so an outside bindable has to outlive the binding.
    _boundValue = &bindable;
    Binder().BindTo(bindable);
}

void CBaseBinderOwnedEntityComponent::BindTo(OwnedEntityPtr ownedEntity)
{
    auto bindable = std::make_unique<COwnedEntityBindable>(std::move(ownedEntity));
    BindTo(*bindable);
    // The old bindable goes only once the binder follows the new one.
    _ownedBindable = std::move(bindable);
}

void CBaseBinderOwnedEntityComponent::OnDestroy()
{
    // Unbinding happens here, while _ownedBindable still exists; members are destroyed only after
    // this call.
    if (_boundValue)
    {
        Binder().Unbind();
    }
}

void CBinderOwnedEntityComponent::Inject(Platform::CContainer& container)
{
    _binder.Inject(container.Resolve<IServerTime>(), container.Resolve<OrvaneEngine::ITranslation>());
}

void CEnergyBinderOwnedEntityComponent::Inject(Platform::CContainer& container)
{
    _binder.Inject(container.Resolve<IServerTime>(), container.Resolve<OrvaneEngine::ITranslation>(), container.Resolve<CEnergyManager>());
}

} // namespace Morvik
