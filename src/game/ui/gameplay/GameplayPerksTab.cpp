/*
 * Picks the icons that match the current mission's bonuses and animates the strip that holds them.
 * Refresh chooses the icons and hands over to SetCollapsedState, which lets the layout components
 * measure the strip once, stores the resulting places and folds it to zero width. The expand
 * sequence then widens the container and moves the icons by hand towards those stored places,
 * giving control back to the layout at the end. The icon, canvas group and position vectors run in
 * parallel, one index for one icon.
 */
#include "game/ui/gameplay/GameplayPerksTab.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/unlocks/UnlockConditionManager.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CGameplayPerksTab);

void CGameplayPerksTab::Inject(IUnlockConditionManager& unlockConditionManager, IGameModeManager& gameModeManager,
                               OrvaneEngine::IEventBus& eventBus)
{
    _unlockConditionManager = &unlockConditionManager;
    _gameModeManager = &gameModeManager;
    _eventBus = &eventBus;
}

void CGameplayPerksTab::Initialize()
{
    _containerCsf = _iconsContainer->Object().GetComponent<CContentSizeFitter>();
    _containerLayout = _iconsContainer->Object().GetComponent<CHorizontalLayoutGroup>();
    _eventBus->Subscribe(this, &CGameplayPerksTab::OnLoadingScreenHidden);
    _eventBus->Subscribe(this, &CGameplayPerksTab::OnMissionRetry);
    _eventBus->Subscribe(this, &CGameplayPerksTab::OnMissionLeft);
    // Runs once without waiting for a signal, so the strip is already hidden or folded before the
    // loading screen goes away.
    Refresh();
}

void CGameplayPerksTab::Refresh()
{
    // Either of the two unlock conditions is enough to show the strip.
    const bool unlocked = _unlockConditionManager->IsUnlocked(EUnlockConditionId::PerkUnlock) ||
                          _unlockConditionManager->IsUnlocked(EUnlockConditionId::ShopPerkUnlock);
    const CGamePlayMode* mission = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    if (!unlocked || !mission || mission->GameplayBonuses().empty())
    {
        _iconsContainer->Object().SetActive(false);
        return;
    }
    // All icons go off first, so one lit for an earlier mission does not linger when its bonus is
    // absent from this one.
    for (const CPerksTabBonusIcon& icon : _bonusIcons)
    {
        icon.Icon().SetActive(false);
    }
    bool anyShown = false;
    for (const auto& bonus : mission->GameplayBonuses())
    {
        for (const CPerksTabBonusIcon& icon : _bonusIcons)
        {
            // Empty bonus entries are skipped, and a bonus listed twice merely activates its icon
            // again.
            if (bonus && icon.Id() == bonus->Id())
            {
                icon.Icon().SetActive(true);
                anyShown = true;
            }
        }
    }
    _iconsContainer->Object().SetActive(anyShown);
    if (anyShown)
    {
        SetCollapsedState();
    }
}

void CGameplayPerksTab::SetLayoutEnabled(bool enabled)
{
    if (_containerCsf)
    {
        _containerCsf->SetEnabled(enabled);
    }
    if (_containerLayout)
    {
        _containerLayout->SetEnabled(enabled);
    }
}

void CGameplayPerksTab::SetCollapsedState()
{
    // Layout has to be on for the rebuild, as the icon sizes read below come from it. It goes off
    // again before icons are moved by hand, or it would pull them back into its own arrangement.
    SetLayoutEnabled(true);
    CLayoutRebuilder::ForceRebuildImmediate(*_iconsContainer);
    CUiSystem::Current().UpdateCanvases();

    _activeIcons.clear();
    _activeIconCanvasGroups.clear();
    _targetPositions.clear();
    const float spacing = _containerLayout ? _containerLayout->Spacing() : 0.0f;
    const float left = _containerLayout ? _containerLayout->Padding()._left : 0.0f;
    const float right = _containerLayout ? _containerLayout->Padding()._right : 0.0f;
    for (CObject* child : _iconsContainer->Object().Children())
    {
        if (!child->ActiveSelf())
        {
            continue;
        }
        _activeIcons.emplace_back(CRectTransform::Of(*child));
        auto* group = child->GetComponent<CCanvasGroup>();
        // An icon without a canvas group gets one here, since the fade needs one for each index.
        _activeIconCanvasGroups.emplace_back(group ? *group : child->AddComponent<CCanvasGroup>());
    }
    SetLayoutEnabled(false);

    // Repeats the horizontal layout's arithmetic. With padding 10 on both sides, spacing 5 and two
    // icons 40 wide, the targets are 10 and 55, x ends at 95 and the full width is 105.
    float x = left;
    for (std::size_t i = 0; i < _activeIcons.size(); ++i)
    {
        CRectTransform& icon = *_activeIcons[i];
        const float width = icon.Size().x;
        // Anchor and pivot both sit at the left middle, so the anchored x is the distance from the
        // container's left edge to the icon's left edge.
        icon.SetAnchorMin(vec2(0, 0.5f));
        icon.SetAnchorMax(vec2(0, 0.5f));
        icon.SetPivot(vec2(0, 0.5f));
        _targetPositions.emplace_back(x, 0.0f);
        x += width + (i + 1 < _activeIcons.size() ? spacing : 0.0f);
    }
    _targetContainerWidth = x + right;

    // With both horizontal anchors at 0 the size delta's x is the container's real width, which is
    // what SetContainerWidth and UpdateIconPositions rely on. Vertically it stretches with its
    // parent.
    _iconsContainer->SetAnchorMin(vec2(0, 0));
    _iconsContainer->SetAnchorMax(vec2(0, 1));
    _iconsContainer->SetPivot(vec2(0, 0.5f));
    for (std::size_t i = 0; i < _activeIcons.size(); ++i)
    {
        _activeIcons[i]->SetAnchoredPosition(vec2(0));
        _activeIconCanvasGroups[i]->SetAlpha(0);
    }
    SetContainerWidth(0);
}

void CGameplayPerksTab::SetContainerWidth(float width)
{
    _iconsContainer->SetSizeDelta(vec2(width, _iconsContainer->SizeDelta().y));
}

void CGameplayPerksTab::PlayExpandAnimation()
{
    // Two live sequences would both write the container's width, so the earlier one has to end
    // first.
    if (_expandSequence)
    {
        _expandSequence->Kill();
    }
    CSequence sequence = MakeSequence(*this);
    sequence.AppendInterval(_expandDelay);
    sequence.Append(TweenFloat(*this, _iconsContainer->SizeDelta().x, _targetContainerWidth, _expandDuration,
                               [this](float width)
                               {
                                   // The width is written before the icons are placed, because
                                   // UpdateIconPositions reads it back from the container.
                                   SetContainerWidth(width);
                                   UpdateIconPositions();
                               })
                        .SetEase(EEase::OutCubic));
    sequence.OnComplete(
        [this]
        {
            // Sets the exact end values first, so handing the icons back to the layout causes no
            // jump.
            for (std::size_t i = 0; i < _activeIcons.size(); ++i)
            {
                _activeIcons[i]->SetAnchoredPosition(_targetPositions[i]);
                _activeIconCanvasGroups[i]->SetAlpha(1);
            }
            SetLayoutEnabled(true);
        });
    _expandSequence = sequence;
}

bool CGameplayPerksTab::IsExpanding() const
{
    return _expandSequence && _expandSequence->IsActive();
}

void CGameplayPerksTab::UpdateIconPositions()
{
    const float width = _iconsContainer->SizeDelta().x;
    const float progress = _targetContainerWidth > 0 ? width / _targetContainerWidth : 0.0f;
    const float count = static_cast<float>(_activeIcons.size());
    for (std::size_t i = 0; i < _activeIcons.size(); ++i)
    {
        // Take the 105-wide strip above at width 60: the second icon may go no further than 60 -
        // 40 = 20, short of its target 55. Its alpha is 60 / 105 * 2 / 2, about 0.57, while the
        // first icon's is clamped to 1.
        CRectTransform& icon = *_activeIcons[i];
        const vec2 target = _targetPositions[i];
        // Each icon rides the strip's growing edge until it reaches its own place.
        icon.SetAnchoredPosition(vec2(std::max(0.0f, std::min(width - icon.Size().x, target.x)), target.y));
        _activeIconCanvasGroups[i]->SetAlpha(std::clamp(progress * count / static_cast<float>(i + 1), 0.0f, 1.0f));
    }
}

void CGameplayPerksTab::OnLoadingScreenHidden(const CLoadingScreenHiddenSignal&)
{
    Refresh();
    PlayExpandAnimation();
}

void CGameplayPerksTab::OnMissionRetry(const CMissionRetrySignal&)
{
    ResetToCollapsed();
}

void CGameplayPerksTab::OnMissionLeft(const CMissionLeftSignal&)
{
    ResetToCollapsed();
}

void CGameplayPerksTab::ResetToCollapsed()
{
    // The sequence must stop before Refresh folds the strip, or its next step would widen it
    // again. Clearing it also makes IsExpanding answer false.
    if (_expandSequence)
    {
        _expandSequence->Kill();
        _expandSequence.reset();
    }
    Refresh();
}

} // namespace Morvik
