#pragma once

#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"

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

} // namespace Morvik
