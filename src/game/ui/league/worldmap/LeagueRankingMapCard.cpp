/*
 * Shows one pooled row of the ranking map through one of two child cards. Use picks the side,
 * fills that card and makes the row active; Recycle hides both cards and makes it inactive until
 * the next Use. The card in use also marks whether the row is live, which decides if a language
 * change touches it.
 */
#include "game/ui/league/worldmap/LeagueRankingMapCard.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/translation/ITranslation.h"
#include "game/config/LeagueResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/ui/league/worldmap/LeagueMapRankData.h"
#include "game/ui/league/worldmap/RankMapCard.h"

#include <typeinfo>

namespace Morvik
{

void CLeagueRankingMapCard::Inject(CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation)
{
    _resourceConfigs = &resourceConfigs;
    _translation = &translation;
}

void CLeagueRankingMapCard::Initialize()
{
    HideCards();
    // Subscribed once here and not in Use, which runs again each time the row is reused and would
    // add another handler.
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { OnLanguageChanged(); });
}

void CLeagueRankingMapCard::Use(const OrvaneEngine::TPooledViewDataItem& data)
{
    // The cast gives null both for an empty pointer and for another item type. Either way the row
    // keeps what it showed before.
    auto row = std::dynamic_pointer_cast<CLeagueMapRankData>(data);
    if (!row)
    {
        // Checked for null below because typeid on a dereferenced null pointer throws.
        const OrvaneEngine::IPooledViewDataItem* item = data.get();
        Platform::LogError("Invalid data type: {}. Expected: CLeagueMapRankData", item ? typeid(*item).name() : "null");
        return;
    }
    _data = std::move(row);
    // The opposite card is hidden as well, since the last use of this row may have been on that
    // side.
    CRankMapCard& card = _data->IsLeftSide ? *_leftCard : *_rightCard;
    (_data->IsLeftSide ? *_rightCard : *_leftCard).SetVisible(false);
    _cardInUse = &card;
    const CLeagueResourceConfig* config = _resourceConfigs->GetLeagueConfig(_data->RankId);
    if (!config)
    {
        // A league without looks still shows its name and count, on the plain card.
        Platform::LogWarning("League map: no resource config for league {}", static_cast<int>(_data->RankId));
    }
    card.Setup(*_translation, _data->RankId, _data->PlayersCount, _data->IsPlayer,
               config ? config->TitleBgColor : Platform::SColor::White(), config ? config->NameColor : Platform::SColor::White());
    card.SetIcon(config ? Platform::CUiSystem::Current().Sprites().Find(config->Icon) : nullptr, _data->IsLock);
    card.SetVisible(true);
    SetActive(true);
}

void CLeagueRankingMapCard::Recycle(std::function<void()> onComplete)
{
    // _data keeps the last row, so this null is what stops OnLanguageChanged from refreshing a
    // recycled card.
    _cardInUse = nullptr;
    HideCards();
    SetActive(false);
    // Runs last, when the row is already hidden and inactive. An empty function is skipped, as
    // calling it would throw.
    if (onComplete)
    {
        onComplete();
    }
}

void CLeagueRankingMapCard::SetPosition(Platform::vec3 position)
{
    Object().Transform().SetLocalPosition(position);
}

void CLeagueRankingMapCard::SetParent(Platform::CObject& parent)
{
    Object().SetParent(&parent);
}

void CLeagueRankingMapCard::SetActive(bool active)
{
    Object().SetActive(active);
}

void CLeagueRankingMapCard::OnLanguageChanged()
{
    if (_data && _cardInUse)
    {
        _cardInUse->RefreshCountPlayers();
        _cardInUse->RefreshRankName();
    }
}

void CLeagueRankingMapCard::HideCards()
{
    _leftCard->SetVisible(false);
    _rightCard->SetVisible(false);
}

REGISTER_COMPONENT(CLeagueRankingMapCard);

} // namespace Morvik
