/*
 * Demangles through the C++ ABI, whose buffer must be freed with free; on failure the raw name is
 * returned.
 */
#include "platform/core/lifetime/Errors.h"

#include <cxxabi.h>

namespace Platform
{

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace Platform
