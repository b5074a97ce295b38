#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "game/ui/headshot/leaderboards/HeadshotEventMenuPanel.h"

namespace Platform
{
class CObject;
}

namespace Morvik
{

/// The headshot event menu's panel while the device is offline: it says so, and its button leaves the menu.
class CHeadshotNoWifiLayoutPanel final : public CHeadshotEventMenuPanel
{
public:
    EHeadshotEventMenuPanelType Type() const override { return EHeadshotEventMenuPanelType::Offline; }
    /// Nothing in it depends on the event.
    void Repaint() override {}
    void SetVisible(bool visible) override;

private:
    Platform::COptionalRef<Platform::CObject> _okButton;

    AUTHORED_FIELDS_EXTEND(CHeadshotNoWifiLayoutPanel, CHeadshotEventMenuPanel, _okButton)
};

} // namespace Morvik
