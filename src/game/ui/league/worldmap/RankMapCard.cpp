/*
 * Setup stores the card's data and paints everything but the badge, which arrives separately
 * through SetIcon. The two Refresh methods rebuild their texts from the stored values, so they can
 * run again later without Setup's arguments. CountText, IsIconGreyscale and ShowsPlayer read their
 * answers back from the widgets, not from fields.
 */
#include "game/ui/league/worldmap/RankMapCard.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

namespace RankMapCardDetail
{

std::string Translated(OrvaneEngine::ITranslation& translation, const std::string& key)
{
    // A key with no translation is shown as it is, so a missing text can be seen on the card.
    return translation.GetText(key).value_or(key);
}

} // namespace RankMapCardDetail

void CRankMapCard::Setup(OrvaneEngine::ITranslation& translation, ServerData::ELeagueRankId rankId, int playersCount, bool isPlayer,
                         Platform::SColor headerColor, Platform::SColor textColor)
{
    _translation = &translation;
    _rankId = rankId;
    _playersCount = playersCount;
    _textColor = textColor;
    // The count is coloured inside the text, which takes the colour without its alpha.
    _textColorHex = textColor.ToHex().substr(1, 6);
    if (auto* swapper = _arrowSwapper.Get())
    {
        swapper->SetSprite(isPlayer ? 1 : 0);
    }
    _playerOutline->SceneObject().SetActive(isPlayer);
    _playerMarker->SceneObject().SetActive(isPlayer);
    _headerImage->SetColor(headerColor, false);
    _rankText->SetColor(textColor, false);
    // The texts come last because they read the fields and the colour hex stored above.
    RefreshCountPlayers();
    RefreshRankName();
}

void CRankMapCard::SetIcon(std::shared_ptr<const Platform::CSprite> sprite, bool greyscale)
{
    _rankImage->SetSprite(std::move(sprite));
    _rankImage->Component().SetGreyscale(greyscale);
}

void CRankMapCard::RefreshCountPlayers()
{
    // Before Setup there is no translation to draw from, so a refresh leaves the text alone.
    if (!_translation)
    {
        return;
    }
    const std::string players = Platform::ToLower(RankMapCardDetail::Translated(*_translation, "Generic.Players"));
    // For white text the tags carry FFFFFF and 130, so the count alone is coloured and enlarged;
    // the lower-cased word keeps the widget's own style.
    _countPlayersText->SetValue(Platform::Format("<color=#{0}><size={1}%>{2}</size></color> {3}", _textColorHex, CountSizePercent,
                                                 CValueFormatter::GetValueShort(_playersCount), players));
}

void CRankMapCard::RefreshRankName()
{
    if (!_translation)
    {
        return;
    }
    // Rank id 3 asks for the key Duel.RankName.3.
    _rankText->SetValue(RankMapCardDetail::Translated(*_translation, Platform::Format("Duel.RankName.{0}", static_cast<int>(_rankId))));
}

const std::string& CRankMapCard::CountText() const
{
    return _countPlayersText->Text();
}

bool CRankMapCard::IsIconGreyscale() const
{
    return _rankImage->Component().Greyscale();
}

bool CRankMapCard::ShowsPlayer() const
{
    return _playerMarker->SceneObject().ActiveSelf();
}

REGISTER_COMPONENT(CRankMapCard);

} // namespace Morvik
