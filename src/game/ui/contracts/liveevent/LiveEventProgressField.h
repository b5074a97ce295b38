/*
 * Declares the event points counter, which holds the bindable between the player's points and the
 * authored widget.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace Morvik
{

class CBaseBinderOwnedEntityComponent;
class CBindableOwnedEntity;
class CUser;

/// The event points counter above the live event's track: it follows the player's event points.
class CLiveEventProgressField final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Constructor and destructor are defined in the source file, because the unique_ptr to a
    // forward-declared type needs the complete type there.
    CLiveEventProgressField();
    ~CLiveEventProgressField() override;

    void Inject(CUser& user) { _user = &user; }
    void Initialize() override;

private:
    Platform::CRef<CBaseBinderOwnedEntityComponent> _binder;

    Platform::CServiceRef<CUser> _user;
    // Created in the constructor, so it exists before Initialize binds it.
    std::unique_ptr<CBindableOwnedEntity> _pointsBinder;

    AUTHORED_FIELDS(CLiveEventProgressField, _binder)
};

} // namespace Morvik
