#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace Platform
{
class CCanvasGroup;
}

namespace OrvaneEngine
{
class CUiButton;
}

namespace Morvik
{

class CRankInfoPanelsManager;

/// An info button of the world ranking map with the small explanation it opens; its manager keeps one open at most.
class CRankInfoPanelButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Initialize() override;
    void Setup(CRankInfoPanelsManager& manager);
    void OnClick();
    /// Shows or hides the explanation.
    void SetVisible(bool visible);
    /// Whether the button itself can be pressed.
    void SetActive(bool active);
    bool IsActive() const;

private:
    Platform::CRef<Platform::CCanvasGroup> _content;
    Platform::CRef<OrvaneEngine::CUiButton> _button;

    Platform::CRef<CRankInfoPanelsManager> _manager;

    AUTHORED_FIELDS(CRankInfoPanelButton, _content, _button)
};

} // namespace Morvik
