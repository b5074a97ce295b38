#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/binding/BaseBinder.h"
#include "engine/binding/IBindableValue.h"

#include <memory>

namespace OrvaneEngine
{
class CUiComponentGraphicGroup;
class CUiComponentImage;
class CUiComponentText;
class IOrvaneTimeSpanProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CConsumableOwnedValueEntity;
class CEnergyManager;
class CExpirableOwnedValueEntity;
class CUiEntityVisual;
class IOwnedValueEntity;
class IServerTime;

using OwnedEntityPtr = std::shared_ptr<IOwnedValueEntity>;

/// An owned entity of the player as a bindable value: its listeners hear every change of the holding.
class COwnedEntityBindable final : public Platform::CLifetimeOwner, public OrvaneEngine::IBindableValue<OwnedEntityPtr>
{
public:
    explicit COwnedEntityBindable(OwnedEntityPtr entity);

    OrvaneEngine::BindingListenerId AddListener(Listener listener) override { return _listeners.Add(std::move(listener)); }
    void RemoveListener(OrvaneEngine::BindingListenerId id) override { _listeners.Remove(id); }
    const OwnedEntityPtr& Value() const override { return _entity; }

private:
    OwnedEntityPtr _entity;
    OrvaneEngine::CBindableListeners<OwnedEntityPtr> _listeners;
};

/// Draws an owned entity into a field of the top bar or an event widget: its icon and amount, or for a timed entity
/// the infinity icon and the time left. It redraws on every change unless paused, and every frame, so a timer runs.
class CBinderOwnedEntity : public OrvaneEngine::CBaseBinder<OwnedEntityPtr>
{
public:
    virtual ~CBinderOwnedEntity() = default;

    void Inject(IServerTime& serverTime, OrvaneEngine::ITranslation& translation);
    void SetValue(OwnedEntityPtr value) override;
    virtual void Tick();
    void SetOwnedAmount(int amount);
    virtual void SetExpirable(const CExpirableOwnedValueEntity& value);

    /// Draws the value only while the binding is paused.
    void TrySetValueUnbound(OwnedEntityPtr value);
    void RefreshValue() { SetValue(_value); }
    void TrySetConsumable(const CConsumableOwnedValueEntity& value);
    OrvaneEngine::CUiComponentText& AmountText() const;

protected:
    void HideTimer();
    /// How an amount reads on the field.
    virtual std::string AmountText(int amount) const;

    Platform::COptionalRef<CUiEntityVisual> _entityIcon;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _infinityIcon;
    Platform::CRef<OrvaneEngine::CUiComponentText> _amountText;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _timeLeftText;
    bool _ignoreNegativeAmount = true;
    Platform::COptionalRef<OrvaneEngine::CUiComponentGraphicGroup> _timerGroup;

    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormat;

public:
    AUTHORED_FIELDS(CBinderOwnedEntity, _entityIcon, _infinityIcon, _amountText, _timeLeftText, _ignoreNegativeAmount, _timerGroup)
};

/// An energy field: the amount, a slash and the most the player can hold.
class CEnergyOwnedBinder final : public CBinderOwnedEntity
{
public:
    void Inject(IServerTime& serverTime, OrvaneEngine::ITranslation& translation, CEnergyManager& energyManager);

protected:
    std::string AmountText(int amount) const override;

private:
    Platform::CServiceRef<CEnergyManager> _energyManager;
};

} // namespace Morvik
