#pragma once

#include "game/ui/menus/MorvikMenu.h"

#include <string>

namespace Morvik
{

enum class ETutorialCommentatorType : int;

/// A tutorial's speaker with a line of text, over the game.
// PENDING: the speakers' pictures, the typed-out text, the background and tap to continue come with the tutorials;
// until then it keeps what it was asked to show.
class CTutorialCommentatorMenu final : public CMorvikMenu<CTutorialCommentatorMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::TutorialCommentator; }
    void SetCommentator(ETutorialCommentatorType type, std::string textLocalizationKey, bool useBackground, float tapToContinueDelay,
                        bool useBlacklistCharacter)
    {
        _type = type;
        _textKey = std::move(textLocalizationKey);
        _useBackground = useBackground;
        _tapToContinueDelay = tapToContinueDelay;
        _useBlacklistCharacter = useBlacklistCharacter;
    }
    const std::string& TextKey() const { return _textKey; }

private:
    ETutorialCommentatorType _type{};
    std::string _textKey;
    bool _useBackground = false;
    float _tapToContinueDelay = 0;
    bool _useBlacklistCharacter = false;
};

} // namespace Morvik
