#pragma once

#include "engine/input/IInputLock.h"

#include <limits>

namespace OrvaneEngine
{

/// The engine's own lock, above every layer the game uses: it blocks the back key, and allows only the objects it
/// is given (none with the name-only constructor). Menus hold one while they open or close.
class CDefaultInputLock final : public IInputLock
{
public:
    static constexpr std::int32_t TopLayer = std::numeric_limits<std::int32_t>::max();

    explicit CDefaultInputLock(std::string name) : _name(std::move(name)) {}
    CDefaultInputLock(std::string name, std::vector<Platform::CRef<Platform::CObject>> allowedObjects)
        : _name(std::move(name)), _allowedObjects(std::move(allowedObjects))
    {
    }

    const std::string& Name() const override { return _name; }
    std::int32_t Layer() const override { return TopLayer; }
    const std::vector<Platform::CRef<Platform::CObject>>& AllowedObjects() const override { return _allowedObjects; }
    bool BlockBackButton() const override { return true; }

private:
    std::string _name;
    std::vector<Platform::CRef<Platform::CObject>> _allowedObjects;
};

} // namespace OrvaneEngine
