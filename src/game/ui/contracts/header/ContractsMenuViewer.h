#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"

namespace OrvaneEngine
{
class CUiSpriteSwapper;
}

namespace ServerData
{
enum class EContractType : int;
}

namespace Morvik
{

/// Dresses the contracts menu's board for the tab: its frame and its footer, a sprite each for daily, weekly and
/// live-event contracts.
class CContractsMenuViewer final : public Platform::CComponent
{
public:
    void Repaint(ServerData::EContractType type);
    /// The sprite both swappers show: the tab's type less one; -1 before the first repaint.
    int ShownIndex() const { return _shownIndex; }

private:
    Platform::CRef<OrvaneEngine::CUiSpriteSwapper> _frameSwapper;
    Platform::CRef<OrvaneEngine::CUiSpriteSwapper> _footerSwapper;
    int _shownIndex = -1;

    AUTHORED_FIELDS(CContractsMenuViewer, _frameSwapper, _footerSwapper)
};

} // namespace Morvik
