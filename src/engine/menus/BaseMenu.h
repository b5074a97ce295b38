#pragma once

#include "engine/menus/BaseMenuCore.h"

namespace OrvaneEngine
{

/// The base of every menu. T is the menu's own class, which the typed events hand out; a menu supplies its id and
/// its name for analytics. TCore is what the menu is made of below the typed events (the dialog menu's core for
/// dialogs):
///
///     class CSettingsMenu final : public CBaseMenu<CSettingsMenu>
///     {
///     public:
///         std::int32_t Id() const override { return 7; }
///         std::string GetMenuName() const override { return "Settings"; }
///     };
template <class T, class TCore = CBaseMenuCore>
class CBaseMenu : public TCore
{
public:
    CEvent<T*> FirstMenuOpenStartEvent{"OnFirstMenuOpenStart", *this};
    CEvent<T*> MenuOpenStartEvent{"OnMenuOpenStart", *this};
    CEvent<T*> MenuOpenEndEvent{"OnMenuOpenEnd", *this};
    CEvent<T*> MenuCloseStartEvent{"OnMenuCloseStart", *this};
    CEvent<T*> MenuCloseEndEvent{"OnMenuCloseEnd", *this};

protected:
    using ETypedEvent = CBaseMenuCore::ETypedEvent;

    void SubscribeTyped(ETypedEvent event, const Platform::CLifetimeOwner* owner, std::function<void()> listener) override
    {
        auto call = [listener = std::move(listener)](T*) { listener(); };
        CEvent<T*>& target = Typed(event);
        if (owner)
        {
            target.Subscribe(*owner, std::move(call));
        }
        else
        {
            target.Subscribe(std::move(call));
        }
    }

    void InvokeTyped(ETypedEvent event) override
    {
        T* self = static_cast<T*>(this);
        Typed(event).Invoke(self);
    }

    void ClearTyped() override
    {
        MenuOpenStartEvent.Clear();
        MenuOpenEndEvent.Clear();
        MenuCloseStartEvent.Clear();
        MenuCloseEndEvent.Clear();
    }

private:
    CEvent<T*>& Typed(ETypedEvent event)
    {
        switch (event)
        {
        case ETypedEvent::FirstMenuOpenStart:
            return FirstMenuOpenStartEvent;
        case ETypedEvent::MenuOpenStart:
            return MenuOpenStartEvent;
        case ETypedEvent::MenuOpenEnd:
            return MenuOpenEndEvent;
        case ETypedEvent::MenuCloseStart:
            return MenuCloseStartEvent;
        case ETypedEvent::MenuCloseEnd:
            break;
        }
        return MenuCloseEndEvent;
    }
};

} // namespace OrvaneEngine
