#pragma once

#include "game/ui/menus/MorvikMenu.h"

#include <functional>

namespace Morvik
{

/// Asks which account keeps the player's progress.
// PENDING: the account buttons and their sign-ins come with the account menus; until then it keeps what it was opened with.
class CChooseSaveAuthMenu final : public CMorvikMenu<CChooseSaveAuthMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::ChooseSaveAuth; }
    /// Opened from the avatar menu: the choice then hands back to it.
    void SetAsAvatarMenuProvided(std::function<void()> onComplete)
    {
        _onComplete = std::move(onComplete);
        _avatarMenuProvided = true;
    }

private:
    std::function<void()> _onComplete;
    bool _avatarMenuProvided = false;
};

} // namespace Morvik
