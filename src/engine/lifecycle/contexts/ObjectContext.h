#pragma once

#include "engine/lifecycle/contexts/Context.h"

namespace OrvaneEngine
{

/// An object's own dependency context: a component on a created copy whose container, a child of the container
/// that creates the copy and with no scene name, serves the copy's components.
class CObjectContext final : public CContext
{
public:
    /// Makes the object's container under the parent.
    void Install(Platform::CContainer& parent);
    /// Installs the object's bindings, builds the non-lazy objects and performs the queued injections.
    void Run();
};

} // namespace OrvaneEngine
