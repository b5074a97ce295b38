/*
 * Passes a button's presses on to a callback set in Initialize, after playing a sound that depends
 * on the selected and locked flags. The flags are changed from outside and do not block a press,
 * so whoever holds the callback decides what it leads to.
 */
#include "game/ui/tabs/TabButton.h"

#include "platform/content/Template.h"
#include "engine/audio/IAudioManager.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiSpriteSwapper.h"

namespace Morvik
{

REGISTER_COMPONENT(CTabButton);

void CTabButton::Initialize(int id, std::function<void(CTabButton&)> onClick)
{
    _id = id;
    _onClick = std::move(onClick);
    // The sound is chosen before the click changes the state: a press on the open tab stays silent.
    _button->SetAction([this] { OnClicked(); });
}

void CTabButton::OnClicked()
{
    PlayClickSound();
    ProcessClick();
}

void CTabButton::PlayClickSound()
{
    // -1 means silence; 0 takes the normal clip and 1 the locked one. A missing clip or audio
    // manager is silent too.
    const int index = GetButtonSoundIndex();
    auto& clip = index == 0 ? _clickSound : _lockedClickSound;
    if (index >= 0 && clip && _audioManager)
    {
        _audioManager->PlaySound2D(*clip, false);
    }
}

void CTabButton::Select()
{
    if (auto* swapper = _spriteSwapper.Get())
    {
        swapper->SetSprite(1);
    }
    _isSelected = true;
}

void CTabButton::UnSelect()
{
    if (auto* swapper = _spriteSwapper.Get())
    {
        swapper->SetSprite(0);
    }
    _isSelected = false;
}

// Sets the flag only: the sprite stays, and clicks still arrive, so that the bar can refuse them
// and call OnFailedOpenTab.
void CTabButton::Lock()
{
    _isLocked = true;
}

void CTabButton::Unlock()
{
    _isLocked = false;
}

void CTabButton::ProcessClick()
{
    if (_onClick)
    {
        _onClick(*this);
    }
}

// Selection is tested first, so a tab both selected and locked gives -1, not 1.
int CTabButton::GetButtonSoundIndex() const
{
    if (_isSelected)
    {
        return -1;
    }
    return _isLocked ? 1 : 0;
}

} // namespace Morvik
