#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentText;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CUiGraphic;
}

namespace Morvik
{

class IRemoteConfig;

/// The continue button that the multiplier footers share, with the looks the remote button-layout test asks for:
/// a text-only button, and in one layout a label that fades in late so the offer is seen first.
struct SFooterContinueButton
{
    Platform::CRef<OrvaneEngine::CUiButton> ContinueButton;
    Platform::CRef<Platform::CUiGraphic> ContinueButtonImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> ContinueButtonText;
    float AbVariant1TextDelaySeconds = 1;
    float AbVariant1TextFadeDuration = 0.5f;
    float AbVariant1TextScale = 1.5f;
    float AbVariant1TextOffsetY = -25;

    /// Applies the remote layout once; the label follows the remote text test.
    void ApplyLayout(const IRemoteConfig& remoteConfig) const;
    void PaintLabel(const IRemoteConfig& remoteConfig, const OrvaneEngine::ITranslation& translation) const;
    /// On every show: in the late-label layout the button waits for its label.
    Platform::CTask<> PlayDelayedLabel(const IRemoteConfig& remoteConfig) const;

    AUTHORED_FIELDS(SFooterContinueButton, ContinueButton, ContinueButtonImage, ContinueButtonText, AbVariant1TextDelaySeconds,
                    AbVariant1TextFadeDuration, AbVariant1TextScale, AbVariant1TextOffsetY)
};

} // namespace Morvik
