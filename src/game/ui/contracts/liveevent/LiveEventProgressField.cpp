/*
 * Connects the player's owned event points to the counter widget through a bindable that this
 * component owns.
 */
#include "game/ui/contracts/liveevent/LiveEventProgressField.h"

#include "platform/content/Template.h"
#include "data/values/EValueEntity.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/topbar/BindableOwnedEntity.h"
#include "game/ui/widgets/entities/BinderOwnedEntityComponent.h"

namespace Morvik
{

REGISTER_COMPONENT(CLiveEventProgressField);

CLiveEventProgressField::CLiveEventProgressField() : _pointsBinder(std::make_unique<CBindableOwnedEntity>()) {}
CLiveEventProgressField::~CLiveEventProgressField() = default;

void CLiveEventProgressField::Initialize()
{
    // The source is bound first, so the widget is attached to a bindable that already has its
    // entity. Inject must have set the user.
    _pointsBinder->BindFrom(_user->OwnedValueEntities().GetOwnedEntity(ServerData::EValueEntity::EventPoint));
    _binder->BindTo(*_pointsBinder);
}

} // namespace Morvik
