#pragma once

namespace Platform
{

class CContainer;

/// A base for classes whose injection other code hooks into (framework components, scene components).
/// The container hands the hooks this base, from which they test for their own interfaces.
class CInjectable
{
public:
    virtual ~CInjectable() = default;

private:
    friend class CContainer;
    bool _injected = false;
    /// Injects the object as its own class. Set where that class is known (adding a component), so that a
    /// container handed only a base, as when a tree is walked, still calls the class's own Inject.
    void (*_injectAsOwnClass)(CContainer&, CInjectable&) = nullptr;
};

} // namespace Platform
