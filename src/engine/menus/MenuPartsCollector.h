#pragma once

#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{

/// Put on a piece of UI that is made inside a menu after the menu was built (a list row, a late panel): it hands
/// the active parts on its object and below to the nearest menu above it.
class CMenuPartsCollector final : public Platform::CComponent, public OrvaneFramework::IInitializable
{
public:
    /// Throws CReferenceError outside a menu.
    void Initialize() override;
};

} // namespace OrvaneEngine
