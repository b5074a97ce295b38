#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentImage;
} // namespace OrvaneEngine

namespace Morvik
{

class CRankInfoPanelButton;

/// Keeps at most one of the world ranking map's explanations open: opening one closes the other, and a touch
/// anywhere outside, on the full-screen background, closes it.
class CRankInfoPanelsManager final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Initialize() override;
    void RefreshActivity(CRankInfoPanelButton& panel, bool active);
    /// Closes the open explanation, if any.
    void ResetState();
    void SetActiveBackground(bool active);

    CRankInfoPanelButton* OpenPanel() const { return _openPanel.Get(); }

private:
    std::vector<Platform::CRef<CRankInfoPanelButton>> _panels;
    Platform::CRef<OrvaneEngine::CUiButton> _background;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _backgroundImage;

    Platform::CRef<CRankInfoPanelButton> _openPanel;

    AUTHORED_FIELDS(CRankInfoPanelsManager, _panels, _background, _backgroundImage)
};

} // namespace Morvik
