/*
 * Holds one holding and passes it on to listeners. Both forms of BindFrom hook up a source first
 * and then push its current value through SetValue, so listeners hear the present state at once
 * and later changes by the same path.
 */
#include "game/ui/topbar/BindableOwnedEntity.h"

namespace Morvik
{

void CBindableOwnedEntity::SetValue(COwnedEntityValue value)
{
    _value = std::move(value);
    _listeners.Invoke(_value);
}

void CBindableOwnedEntity::BindFrom(const COwnedEntityValue& holding)
{
    if (!holding)
    {
        SetValue(nullptr);
        return;
    }
    // The callback sits on the holding's own event, so capturing a shared pointer there would let
    // the holding keep itself alive.
    std::weak_ptr<IOwnedValueEntity> weak = holding;
    holding->OnValueChanged().Connect(*this,
                                      [this, weak](const IOwnedValueEntity&)
                                      {
                                          if (auto alive = weak.lock())
                                          {
                                              SetValue(alive);
                                          }
                                      });
    SetValue(holding);
}

void CBindableOwnedEntity::BindFrom(OrvaneEngine::IBindableValue<COwnedEntityValue>& source)
{
    source.AddListener(
        [this, alive = _alive](const COwnedEntityValue& value)
        {
            if (*alive)
            {
                SetValue(value);
            }
        });
    SetValue(source.Value());
}

} // namespace Morvik
