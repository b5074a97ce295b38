#pragma once

#include "platform/core/tasks/Task.h"

#include <functional>

namespace Morvik
{

/// What a buy button does when pressed: play an ad, spend an owned amount, or claim an offer.
class IBuyButtonHandler
{
public:
    virtual ~IBuyButtonHandler() = default;
    virtual Platform::CTask<> OnClick(std::function<void()> success, std::function<void()> fail, Platform::CCancellationToken token) = 0;
};

} // namespace Morvik
