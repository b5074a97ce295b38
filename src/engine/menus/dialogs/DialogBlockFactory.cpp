#include "engine/menus/dialogs/DialogBlockFactory.h"

#include "platform/core/text/Format.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/menus/dialogs/DialogButtonsBase.h"
#include "engine/menus/dialogs/DialogContentBase.h"

#include <stdexcept>

namespace OrvaneEngine
{

template <class TBlock>
TBlock& CDialogBlockFactory<TBlock>::Create(const std::type_info& type, Platform::CObject& parent)
{
    for (const auto& link : _templates)
    {
        Platform::CRef<TBlock> candidate = _bundleManager->LoadItem<TBlock>(link, EBundleCacheType::Persistent);
        if (candidate && candidate->GetDataType() == type)
        {
            return _orvaneInstantiator->Instantiate(*candidate, &parent);
        }
    }
    throw std::invalid_argument(Platform::Format(_missingTemplateFormat, Platform::TypeName(type)));
}

template class CDialogBlockFactory<CDialogButtonsBase>;
template class CDialogBlockFactory<CDialogContentBase>;

} // namespace OrvaneEngine
