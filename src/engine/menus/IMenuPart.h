#pragma once

namespace OrvaneEngine
{

/// A component that its menu drives through its opening and closing. Parts anywhere below a menu are found when
/// the menu is built; parts made later register themselves (CMenuPartsCollector, or the menu's AddSubmenuParts).
class IMenuPart
{
public:
    virtual ~IMenuPart() = default;
};

/// Told when its menu starts to open.
class IMenuOpenStart : public virtual IMenuPart
{
public:
    virtual void OnMenuOpenStart() = 0;
};

/// Told when its menu has finished opening.
class IMenuOpenEnd : public virtual IMenuPart
{
public:
    virtual void OnMenuOpenEnd() = 0;
};

/// Told when its menu starts to close.
class IMenuCloseStart : public virtual IMenuPart
{
public:
    virtual void OnMenuCloseStart() = 0;
};

/// Told when its menu has finished closing.
class IMenuCloseEnd : public virtual IMenuPart
{
public:
    virtual void OnMenuCloseEnd() = 0;
};

/// Told once, when its menu starts to open for the first time.
class IFirstMenuOpenStart : public virtual IMenuPart
{
public:
    virtual void OnFirstMenuOpenStart() = 0;
};

/// A part that its menu enables at every open start and disables at every close end.
class IAutoEnableMenuPart : public virtual IMenuPart
{
};

} // namespace OrvaneEngine
