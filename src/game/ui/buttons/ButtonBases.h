#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"
#include "data/values/EValueEntity.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

/// The base of the game's own buttons: the click runs ProcessOnClick.
class MonoButton : public OrvaneEngine::CUiButton, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Initialize() override
    {
        SetAction([this] { ProcessOnClick(); });
    }

protected:
    virtual void ProcessOnClick() = 0;
};

/// Says whether the button it sits beside is locked (a feature not reached yet).
class CButtonLocker : public Platform::CComponent
{
public:
    virtual bool IsLocked() const = 0;
};

/// Shows or hides the details of a reward.
class CUiRewardInfoButton final : public Platform::CComponent
{
public:
    void Toggle(bool active) { _visual->SetActive(active); }

private:
    Platform::CRef<Platform::CObject> _visual;

    AUTHORED_FIELDS(CUiRewardInfoButton, _visual)
};

/// A debugging button that would add a currency; the shipped game adds nothing.
class CAddTestCurrencyButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;
    void AddTestCurrency() {}

private:
    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    ServerData::EValueEntity _currency = ServerData::EValueEntity::SoftCurrency;
    int _count = 0;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CAddTestCurrencyButton, _rectTransform, _button, _currency, _count)
};

} // namespace Morvik
