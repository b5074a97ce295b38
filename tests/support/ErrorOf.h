#pragma once

#include <exception>
#include <string>
#include <utility>

namespace TestSupport
{

/// The message of what the call throws, when it is of that kind; "no error" when the call returns. Anything else it
/// throws goes on and fails the test.
template <class TError = std::exception, class F>
std::string ErrorOf(F&& call)
{
    try
    {
        std::forward<F>(call)();
    }
    catch (const TError& error)
    {
        return error.what();
    }
    return "no error";
}

} // namespace TestSupport
