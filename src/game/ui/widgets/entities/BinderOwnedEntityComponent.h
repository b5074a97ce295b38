#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "game/ui/widgets/entities/BinderOwnedEntity.h"

#include <memory>

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// A field of the screen bound to one of the player's holdings through the binder it carries.
class CBaseBinderOwnedEntityComponent : public Platform::CComponent
{
public:
    /// Gives the binder what it needs from the container.
    virtual void Inject(Platform::CContainer& container) = 0;
    virtual CBinderOwnedEntity& Binder() = 0;

    void BindTo(OrvaneEngine::IBindableValue<OwnedEntityPtr>& bindable);
    /// Binds to a holding of the player, which keeps its bindable here.
    void BindTo(OwnedEntityPtr ownedEntity);
    void PauseBinding() { Binder().PauseBinding(); }
    void ResumeBinding() { Binder().ResumeBinding(); }
    /// Draws a chosen value while paused (reward particles arriving one by one).
    void SetValueUnbound(OwnedEntityPtr value) { Binder().TrySetValueUnbound(std::move(value)); }

protected:
    void Update() override { Binder().Tick(); }
    void OnDestroy() override;

private:
    OrvaneEngine::IBindableValue<OwnedEntityPtr>* _boundValue = nullptr;
    std::unique_ptr<COwnedEntityBindable> _ownedBindable;
};

/// A currency, skip-it or event-point field.
class CBinderOwnedEntityComponent final : public CBaseBinderOwnedEntityComponent
{
public:
    void Inject(Platform::CContainer& container) override;
    CBinderOwnedEntity& Binder() override { return _binder; }
    void Refresh() { ResumeBinding(); }

private:
    CBinderOwnedEntity _binder;

    AUTHORED_FIELDS(CBinderOwnedEntityComponent, _binder)
};

/// The energy field: amount over the maximum.
class CEnergyBinderOwnedEntityComponent final : public CBaseBinderOwnedEntityComponent
{
public:
    void Inject(Platform::CContainer& container) override;
    CBinderOwnedEntity& Binder() override { return _binder; }

private:
    CEnergyOwnedBinder _binder;

    AUTHORED_FIELDS(CEnergyBinderOwnedEntityComponent, _binder)
};

} // namespace Morvik
