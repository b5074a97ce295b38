#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/items/IExtendedPooledViewObject.h"
#include "game/ui/league/cards/LeagueLeaderboardBaseCard.h"

#include <memory>

namespace Platform
{
class CCanvasGroup;
class CObject;
} // namespace Platform

namespace OrvaneEngine
{
class CTweener;
class CUiSpriteSwapper;
} // namespace OrvaneEngine

namespace Morvik
{

class CLeagueLeaderboardUserCardData;
class CWeaponGotoArmoryButton;

/// A row of the league table: place, avatar, flag, nickname, stars, kills, headshots and rifle; the player's own row
/// is highlighted with a badge. A card that is not static hides the player's row while the list says so.
class CLeagueLeaderboardNormalCard final : public CLeagueLeaderboardBaseCard, public OrvaneEngine::IExtendedPooledViewObject
{
public:
    void Use(const OrvaneEngine::TPooledViewDataItem& data) override;
    void Recycle(std::function<void()> onComplete) override;
    void ForceInstantRecycle() override {}
    void CancelRecycle() override {}
    void SetPosition(Platform::vec3 position) override;
    void SetParent(Platform::CObject& parent) override;

    Platform::vec3 ObjectPosition() const override;
    int DataIndex() const override;
    bool IsOwnedPlayerData() const override;

    void RepaintCardBackground();
    void RepaintPlayerImage();
    /// Alpha 1 or 0; the card keeps its place in the list.
    void SetVisible(bool isVisible);
    bool IsVisible() const;
    void ShowInfo() const;

    const std::shared_ptr<CLeagueLeaderboardUserCardData>& Data() const { return _data; }
    bool IsStatic() const { return _isStatic; }

private:
    void FitParentWidth() const;

    Platform::COptionalRef<OrvaneEngine::CUiSpriteSwapper> _cardBgSwapper;
    Platform::CRef<OrvaneEngine::CUiComponentText> _positionText;
    Platform::COptionalRef<OrvaneEngine::CTweener> _playerBadgeTweener;
    Platform::COptionalRef<Platform::CObject> _playerBadge;
    Platform::COptionalRef<Platform::CObject> _premiumBadge;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    bool _isStatic = false;
    Platform::COptionalRef<CWeaponGotoArmoryButton> _weaponGotoArmory;
    /// A row of a list takes the list's width, less this margin on each side, so that one row card fits a wide tab
    /// and a narrower pop-up alike; negative keeps the card's own width.
    float _sideMargin = -1;
    std::shared_ptr<CLeagueLeaderboardUserCardData> _data;

    AUTHORED_FIELDS_EXTEND(CLeagueLeaderboardNormalCard, CLeagueLeaderboardBaseCard, _cardBgSwapper, _positionText, _playerBadgeTweener,
                           _playerBadge, _premiumBadge, _canvasGroup, _isStatic, _weaponGotoArmory, _sideMargin)
};

} // namespace Morvik
