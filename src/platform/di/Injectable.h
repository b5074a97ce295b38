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
};

} // namespace Platform
