#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"

#include <stdexcept>
#include <typeinfo>

namespace OrvaneEngine
{

/// What a dialog's content block shows; its class picks the content template.
class IDialogContentData
{
public:
    virtual ~IDialogContentData() = default;
};

/// What a dialog's button block shows and does; its class picks the button layout.
class IDialogButtonsData
{
public:
    virtual ~IDialogButtonsData() = default;
};

/// The data as the class a dialog part shows (or one derived from it); anything else throws
/// "Incorrect data type {0} for {1}".
template <class TData, class TBase, class TPart>
const TData& DialogDataAs(const TBase& data, const TPart& part)
{
    if (const auto* typed = dynamic_cast<const TData*>(&data))
    {
        return *typed;
    }
    throw std::invalid_argument(
        Platform::Format("Incorrect data type {0} for {1}", Platform::TypeName(typeid(data)), Platform::TypeName(typeid(part))));
}

} // namespace OrvaneEngine
