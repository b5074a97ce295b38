#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/Color.h"
#include "game/ui/headshot/leaderboards/HeadshotEventMenuPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CObject;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class CSimpleEnginePool;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace ServerData
{
struct CHeadshotManiaLeaderboardTierConfig;
}

namespace Morvik
{

class CHeadshotTierCard;
class CHeadshotTierLeaderboardData;
class CHeadshotTierUserData;
class COpponentAvatarGenerator;
class CUserFakeEvents;

/// The headshot event's leaderboard by tiers while the event runs: one pooled card a tier, the highest on top, the
/// highest ones tinted, each with the avatars of its rows along its track.
class CHeadshotTierLeaderboardPanel final : public CHeadshotEventMenuPanel
{
public:
    CHeadshotTierLeaderboardPanel();
    ~CHeadshotTierLeaderboardPanel() override;

    void Inject(COpponentAvatarGenerator& avatars, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                CUserFakeEvents& fakeEvents);

    EHeadshotEventMenuPanelType Type() const override { return EHeadshotEventMenuPanelType::Tiers; }
    void SetVisible(bool visible) override;
    void Repaint() override;

    /// Every configured tier with its rows, lowest tier first.
    std::vector<std::shared_ptr<const CHeadshotTierLeaderboardData>> GetData() const;
    /// The rows whose headshots fall in the tier's band, in rank order; the last tier has no upper bound.
    std::vector<CHeadshotTierUserData> GetUsersForTier(const ServerData::CHeadshotManiaLeaderboardTierConfig& tier) const;
    /// The avatar's sprite; empty for a negative index.
    std::string GetAvatarSprite(int index, bool isUserAvatar) const;

    /// The tier cards shown, top first.
    std::vector<CHeadshotTierCard*> Cards() const;

private:
    void OnInitialize() override;

    Platform::CRef<CHeadshotTierCard> _cardTemplate;
    Platform::CRef<Platform::CRectTransform> _container;
    std::vector<Platform::SColor> _topTierColors;
    Platform::COptionalRef<Platform::CObject> _okButton;

    Platform::CServiceRef<COpponentAvatarGenerator> _avatars;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<CUserFakeEvents> _fakeEvents;
    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _cardsPool;

    AUTHORED_FIELDS_EXTEND(CHeadshotTierLeaderboardPanel, CHeadshotEventMenuPanel, _cardTemplate, _container, _topTierColors, _okButton)
};

} // namespace Morvik
