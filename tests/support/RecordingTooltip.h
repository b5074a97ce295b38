#pragma once

#include "engine/infoviews/SimpleTooltip.h"

#include <string>
#include <vector>

namespace TestSupport
{

/// A tooltip view that keeps the texts and keys it was asked to show, in order.
class CRecordingTooltip final : public OrvaneEngine::ITooltip
{
public:
    void ShowTooltip(const std::string& content) override { Shown.push_back(content); }
    void ShowTooltipLocalized(const std::string& key, const std::vector<std::string>&) override { Shown.push_back(key); }

    std::vector<std::string> Shown;
};

} // namespace TestSupport
