#pragma once

#include <string>

namespace OrvaneEngine
{

/// A named token that a feature keeps while it holds something back.
class CLockObject
{
public:
    explicit CLockObject(std::string name) : Name(std::move(name)) {}

    std::string Name;
};

} // namespace OrvaneEngine
