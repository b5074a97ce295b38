#pragma once

namespace OrvaneEngine
{

// PENDING: the base menu that registers its parts and the part interfaces with operations (open and close
// starts and ends) come with the menus; only the markers that components already implement are here.

/// A component that a menu drives through its opening and closing.
class IMenuPart
{
public:
    virtual ~IMenuPart() = default;
};

/// A part that its menu enables at every open start and disables at every close end.
class IAutoEnableMenuPart : public IMenuPart
{
};

} // namespace OrvaneEngine
