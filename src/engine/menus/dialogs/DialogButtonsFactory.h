#pragma once

#include "engine/bundles/BundleLink.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/dialogs/DialogButtonsBase.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

#include <typeinfo>
#include <vector>

namespace OrvaneEngine
{

class IBundleManager;

namespace OrvaneFramework
{
class COrvaneInstantiator;
}

/// Makes the dialog's button layouts from their templates, one template per data class.
class CDialogButtonsFactory final : public Platform::CComponent, public OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneFramework::COrvaneInstantiator& orvaneInstantiator, IBundleManager& bundleManager)
    {
        _orvaneInstantiator = &orvaneInstantiator;
        _bundleManager = &bundleManager;
    }
    /// A copy of the first template that shows exactly this data class, under the parent; throws
    /// "No button layout for data type {0} found" when none does.
    CDialogButtonsBase& Create(const std::type_info& type, Platform::CObject& parent);

private:
    /// Templates in content bundles, each loaded once (the bundle manager keeps them) and tried in order.
    std::vector<CBundleLink> _templates;
    OrvaneFramework::COrvaneInstantiator* _orvaneInstantiator = nullptr;
    IBundleManager* _bundleManager = nullptr;

    AUTHORED_FIELDS(CDialogButtonsFactory, _templates)
};

} // namespace OrvaneEngine
