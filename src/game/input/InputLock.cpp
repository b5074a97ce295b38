/*
 * Builds input locks; the constructors differ in how the allowed objects are given, and the other
 * two delegate to the one that takes a shared list.
 */
#include "game/input/InputLock.h"

#include "platform/scene/Object.h"

namespace Morvik
{

CInputLock::CInputLock(std::string name, EInputLockLayer layer, std::shared_ptr<const CAllowedObjects> allowedObjects, bool blockBackButton)
    : _name(std::move(name)), _layer(layer), _allowedObjects(std::move(allowedObjects)), _blockBackButton(blockBackButton)
{
    // AllowedObjects dereferences this pointer, so a null list becomes an empty one. The
    // constructor that takes no objects relies on this.
    if (!_allowedObjects)
    {
        _allowedObjects = std::make_shared<const CAllowedObjects>();
    }
}

CInputLock::CInputLock(std::string name, EInputLockLayer layer, Platform::CObject& allowedObject, bool blockBackButton)
    : CInputLock(std::move(name), layer,
                 std::make_shared<const CAllowedObjects>(CAllowedObjects{Platform::CRef<Platform::CObject>(&allowedObject)}),
                 blockBackButton)
{
}

CInputLock::CInputLock(std::string name, EInputLockLayer layer, bool blockBackButton)
    : CInputLock(std::move(name), layer, std::shared_ptr<const CAllowedObjects>(), blockBackButton)
{
}

} // namespace Morvik
