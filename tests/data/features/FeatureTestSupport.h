#pragma once

#include "platform/core/lifetime/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ServerData::Testing
{

/// Runs the action and checks that it throws an E whose message is exactly the expected text.
template <class E>
::testing::AssertionResult ThrowsWithMessage(const std::function<void()>& action, const std::string& expected)
{
    try
    {
        action();
    }
    catch (const E& error)
    {
        if (expected == error.what())
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "message was \"" << error.what() << "\", expected \"" << expected << "\"";
    }
    catch (const std::exception& other)
    {
        return ::testing::AssertionFailure() << "threw another kind of error: " << other.what();
    }
    return ::testing::AssertionFailure() << "did not throw";
}

} // namespace ServerData::Testing
