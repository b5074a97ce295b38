/*
 * Renders exceptions as text, with ToString and ExceptionText calling each other to follow a chain
 * of causes down to its root.
 */
#include "engine/logging/OrvaneException.h"

#include "platform/core/lifetime/Errors.h"

namespace OrvaneEngine
{

std::string COrvaneException::ToString() const
{
    // typeid of a polymorphic object gives its run-time class, so derived exceptions print their
    // own names.
    std::string text = Platform::TypeName(typeid(*this)) + ": " + what();
    if (_inner)
    {
        text += " ---> " + ExceptionText(_inner);
    }
    return text;
}

std::string ExceptionText(const std::exception& error)
{
    // Engine exceptions go through the virtual ToString so that overrides apply.
    if (const auto* own = dynamic_cast<const COrvaneException*>(&error))
    {
        return own->ToString();
    }
    return Platform::TypeName(typeid(error)) + ": " + error.what();
}

std::string ExceptionText(const std::exception_ptr& error)
{
    if (!error)
    {
        return {};
    }
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& caught)
    {
        return ExceptionText(caught);
    }
    catch (...)
    {
        return "unknown exception";
    }
}

} // namespace OrvaneEngine
