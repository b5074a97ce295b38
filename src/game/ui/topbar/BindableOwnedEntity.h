#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/binding/IBindableValue.h"
#include "engine/events/Event.h"
#include "game/player/holdings/OwnedValueEntity.h"

#include <memory>

namespace Morvik
{

/// What the currency fields show: one of the player's holdings, shared with the player model.
using COwnedEntityValue = std::shared_ptr<IOwnedValueEntity>;

/// A holder of one of the player's holdings that display fields bind to. It follows what it is bound from (the
/// player's holding itself, or another holder) and tells its listeners every value it is given.
class CBindableOwnedEntity final : public Platform::CLifetimeOwner, public OrvaneEngine::IBindableValue<COwnedEntityValue>
{
public:
    CBindableOwnedEntity() = default;
    ~CBindableOwnedEntity() override { *_alive = false; }
    CBindableOwnedEntity(const CBindableOwnedEntity&) = delete;
    CBindableOwnedEntity& operator=(const CBindableOwnedEntity&) = delete;

    OrvaneEngine::BindingListenerId AddListener(Listener listener) override { return _listeners.Add(std::move(listener)); }
    void RemoveListener(OrvaneEngine::BindingListenerId id) override { _listeners.Remove(id); }
    const COwnedEntityValue& Value() const override { return _value; }
    /// Stores the value and tells every listener, also when it is the same holding again.
    void SetValue(COwnedEntityValue value);

    /// Follows the holding's changes from now on and takes it as the value. Earlier bindings stay.
    void BindFrom(const COwnedEntityValue& holding);
    /// Follows another bindable value from now on and takes its current value. Earlier bindings stay.
    void BindFrom(OrvaneEngine::IBindableValue<COwnedEntityValue>& source);
    /// Tells the listeners the current value again.
    void InvokeChange() { _listeners.Invoke(_value); }

private:
    COwnedEntityValue _value;
    OrvaneEngine::CBindableListeners<COwnedEntityValue> _listeners;
    // A source may outlive this holder; its listener then does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Morvik
