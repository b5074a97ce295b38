#pragma once

#include "platform/core/lifetime/Signal.h"
#include "platform/ui/Color.h"
#include "platform/ui/events/Selectable.h"

#include <string>

namespace Platform
{

class CUiText;
class CUiImage;
class CUiGraphic;

/// A single line of editable text: tapping it starts editing (typed text and editing keys come to it), a caret
/// blinks where text goes in, and a placeholder shows while it is empty. Markup typed in is shown as it stands.
class CTextField final : public CSelectable, public ITextInputHandler
{
public:
    const std::string& Text() const { return _text; }
    /// Replaces the text (cut to the character limit); raises ValueChanged when it differs.
    void SetText(std::string text);
    bool IsEditing() const { return _editing; }
    /// The caret, as a count of characters before it.
    int CaretIndex() const { return _caret; }

    void OnPointerDown(SPointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& text) override;
    void OnKey(EWindowKey key) override;

    CSignal<const std::string&> ValueChanged;
    /// Editing ended: the field lost the selection or Return was pressed.
    CSignal<const std::string&> EditEnded;
    CSignal<const std::string&> Submitted;

protected:
    bool TakesFocusOnPress() const override { return true; }
    void Awake() override;
    void Update() override;

private:
    void Apply(std::u32string text, int caret);
    void ShowText();
    void PlaceCaret();

    CRef<CUiText> _textComponent;
    COptionalRef<CUiGraphic> _placeholder;
    std::string _text;
    int _characterLimit = 0;
    SColor _caretColor{0.949f, 0.961f, 0.973f, 1};
    float _caretWidth = 4;

    CRef<CUiImage> _caretImage;
    int _caret = 0;
    bool _editing = false;
    double _blinkStart = 0;
    float _scroll = 0;
    vec2 _textHome{0};

    AUTHORED_FIELDS_EXTEND(CTextField, CSelectable, _textComponent, _placeholder, _text, _characterLimit, _caretColor, _caretWidth)
};

} // namespace Platform
