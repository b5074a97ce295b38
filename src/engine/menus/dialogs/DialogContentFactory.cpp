#include "engine/menus/dialogs/DialogContentFactory.h"

#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "platform/content/Template.h"
#include "platform/core/Format.h"

#include <stdexcept>

namespace OrvaneEngine
{

CDialogContentBase& CDialogContentFactory::Create(const std::type_info& type, Platform::CObject& parent)
{
    for (const auto& link : _templates)
    {
        Platform::CRef<CDialogContentBase> candidate = _bundleManager->LoadItem<CDialogContentBase>(link, EBundleCacheType::Persistent);
        if (candidate && candidate->GetDataType() == type)
        {
            return _orvaneInstantiator->Instantiate(*candidate, &parent);
        }
    }
    throw std::invalid_argument(Platform::Format("No content fot data type {0} found", Platform::TypeName(type)));
}

REGISTER_COMPONENT(CDialogContentFactory);

} // namespace OrvaneEngine
