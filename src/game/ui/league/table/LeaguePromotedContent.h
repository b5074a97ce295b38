/*
 * Declares the preview of the next league, split into a data step and a layout step. Repaint runs
 * both, while the league table calls them itself and then reads the height for its own padding.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>
#include <vector>

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Morvik
{

class CLeagueLeaderboardPromotedCard;
class CLeagueLeaderboardUserCardData;
class CUserLeagues;

/// The first players of the next league, stacked above the league table so that each shows only its top strip.
class CLeaguePromotedContent final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, const CUserLeagues& userLeagues);
    void Initialize() override;

    // Only the rows change here; the cards and the height stay as they were until UpdateView.
    void UpdateData();
    void UpdateView();
    void Repaint()
    {
        UpdateData();
        UpdateView();
    }
    /// The root's height, truncated.
    int Height() const;

    // The contents are replaced by each UpdateView, so a caller should not hold on to an element's
    // place.
    const std::vector<Platform::CRef<CLeagueLeaderboardPromotedCard>>& CardsInUse() const { return _cardsInUse; }
    const std::vector<std::shared_ptr<CLeagueLeaderboardUserCardData>>& Rows() const { return _rows; }

private:
    CLeagueLeaderboardPromotedCard& GetInstance();

    Platform::CRef<CLeagueLeaderboardPromotedCard> _cardTemplate;
    // Encloses the whole preview: the card stack plus the height of _bottom. Height reads this
    // one, not _content.
    Platform::CRef<Platform::CRectTransform> _root;
    Platform::CRef<Platform::CRectTransform> _content;
    Platform::CRef<Platform::CRectTransform> _bottom;
    Platform::CRef<Platform::CCanvasGroup> _captionGroup;
    float _topPadding = 20;
    // The distance between the tops of neighbouring cards, not a gap: 55 against a height of 180
    // makes them overlap.
    float _cardSpacing = 55;
    float _cardHeight = 180;

    std::vector<Platform::CRef<CLeagueLeaderboardPromotedCard>> _cardsInUse;
    // Hidden cards waiting for reuse; a card is in this list or in _cardsInUse, not in both.
    std::vector<Platform::CRef<CLeagueLeaderboardPromotedCard>> _freeCards;
    std::vector<std::shared_ptr<CLeagueLeaderboardUserCardData>> _rows;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<const CUserLeagues> _userLeagues;

    AUTHORED_FIELDS(CLeaguePromotedContent, _cardTemplate, _root, _content, _bottom, _captionGroup, _topPadding, _cardSpacing, _cardHeight)
};

} // namespace Morvik
