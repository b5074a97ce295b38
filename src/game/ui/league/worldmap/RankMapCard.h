#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/Color.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/widgets/MonoPanel.h"

#include <memory>
#include <string>

namespace Platform
{
class CSprite;
}

namespace OrvaneEngine
{
class CUiSpriteSwapper;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
enum class ELeagueRankId : int;
}

namespace Morvik
{

/// A league's card on the world ranking map: its badge, its name on a strip in the league's colours, how many
/// players it holds, and the player's outline and marker when it is the player's league.
class CRankMapCard final : public CMonoPanel
{
public:
    /// How much larger the count is drawn than the word after it.
    static constexpr int CountSizePercent = 130;

    void Setup(OrvaneEngine::ITranslation& translation, ServerData::ELeagueRankId rankId, int playersCount, bool isPlayer,
               Platform::SColor headerColor, Platform::SColor textColor);
    /// Greyscale draws a league the player has not reached yet.
    void SetIcon(std::shared_ptr<const Platform::CSprite> sprite, bool greyscale);
    void RefreshCountPlayers();
    void RefreshRankName();

    ServerData::ELeagueRankId RankId() const { return _rankId; }
    const std::string& CountText() const;
    bool IsIconGreyscale() const;
    bool ShowsPlayer() const;

private:
    Platform::CRef<OrvaneEngine::CUiComponentText> _countPlayersText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rankText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _playerOutline;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _playerMarker;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _headerImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _rankImage;
    Platform::COptionalRef<OrvaneEngine::CUiSpriteSwapper> _arrowSwapper;

    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    ServerData::ELeagueRankId _rankId{};
    Platform::SColor _textColor = Platform::SColor::White();
    std::string _textColorHex = "FFFFFF";
    int _playersCount = 0;

    AUTHORED_FIELDS_EXTEND(CRankMapCard, CMonoPanel, _countPlayersText, _rankText, _playerOutline, _playerMarker, _headerImage, _rankImage,
                           _arrowSwapper)
};

} // namespace Morvik
