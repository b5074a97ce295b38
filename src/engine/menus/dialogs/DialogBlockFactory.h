#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/bundles/BundleLink.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <typeinfo>
#include <vector>

namespace OrvaneEngine
{

class IBundleManager;

namespace OrvaneFramework
{
class COrvaneInstantiator;
}

/// Makes one kind of dialog block (contents or button layouts) from its templates, one template per data class.
template <class TBlock>
class CDialogBlockFactory : public Platform::CComponent, public OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneFramework::COrvaneInstantiator& orvaneInstantiator, IBundleManager& bundleManager)
    {
        _orvaneInstantiator = &orvaneInstantiator;
        _bundleManager = &bundleManager;
    }
    /// A copy of the first template that shows exactly this data class, under the parent; throws
    /// std::invalid_argument with the missing-template message when none does.
    TBlock& Create(const std::type_info& type, Platform::CObject& parent);

protected:
    /// The message for a data class no template shows; {0} stands for the class.
    explicit CDialogBlockFactory(const char* missingTemplateFormat) : _missingTemplateFormat(missingTemplateFormat) {}

private:
    /// Templates in content bundles, each loaded once (the bundle manager keeps them) and tried in order.
    std::vector<CBundleLink> _templates;
    const char* _missingTemplateFormat;
    Platform::CServiceRef<OrvaneFramework::COrvaneInstantiator> _orvaneInstantiator;
    Platform::CServiceRef<IBundleManager> _bundleManager;

    AUTHORED_FIELDS(CDialogBlockFactory, _templates)
};

class CDialogButtonsBase;
class CDialogContentBase;
extern template class CDialogBlockFactory<CDialogButtonsBase>;
extern template class CDialogBlockFactory<CDialogContentBase>;

} // namespace OrvaneEngine
