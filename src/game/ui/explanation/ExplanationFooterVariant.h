#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/EnumNames.h"
#include "game/ui/widgets/MonoPanel.h"

#include <functional>

namespace OrvaneEngine
{
class CUiButton;
}

namespace Morvik
{

/// Which footer closes the explanation menu.
enum class EExplanationFooterVariant : int
{
    Default = 0,
    CrossPromo = 1,
};
ENUM_NAMES(EExplanationFooterVariant, Default, CrossPromo)

/// The explanation menu's footer: the continue button under the hint cards, which closes the menu.
class CExplanationFooterVariant : public CMonoPanel
{
public:
    EExplanationFooterVariant Variant() const { return _variant; }
    virtual void Setup(std::function<void()> onContinue);
    void SetActive(bool active);
    /// Called each time the menu picks this footer.
    virtual void OnActivated() {}
    OrvaneEngine::CUiButton& ContinueButton() const;

protected:
    EExplanationFooterVariant _variant = EExplanationFooterVariant::Default;
    Platform::CRef<OrvaneEngine::CUiButton> _continueButton;

    AUTHORED_FIELDS_EXTEND(CExplanationFooterVariant, CMonoPanel, _variant, _continueButton)
};

} // namespace Morvik
