#pragma once

#include "platform/scene/Component.h"

namespace OrvaneEngine
{

/// Shows and hides a menu as a whole, and lets it take touches or not. It sits on the menu's own object.
class CBaseMenuActivator : public Platform::CComponent
{
public:
    virtual void SetActive(bool state) = 0;
};

} // namespace OrvaneEngine
