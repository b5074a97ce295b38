/*
 * Holds the text as UTF-8 but edits it as UTF-32, so the caret counts code points and not bytes.
 * SetText, typing, Backspace and Delete all end in Apply, which enforces the limit, stores the
 * text and raises ValueChanged on a real change. Being selected turns editing on and being
 * deselected turns it off, and only while editing do keys and typed text act. PlaceCaret, run from
 * Update, slides the text and positions the caret image that Awake found or created.
 */
#include "platform/ui/events/TextField.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Utf8.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"

namespace Platform
{

namespace
{

// The caret shows for the first half of each period and hides for the second: 0.53 on, 0.53 off.
constexpr double CaretBlinkPeriod = 1.06;

double FieldClock()
{
    // Without a current scheduler the clock stands at 0, so the field can still be changed then.
    return CScheduler::HasCurrent() ? CScheduler::Current().UnscaledTime() : 0.0;
}

} // namespace

void CTextField::SetText(std::string text)
{
    std::u32string decoded = DecodeUtf8(text);
    // The caret keeps its place unless the new text is shorter: a caret at 5 moves to 3 for "abc".
    int caret = std::min(_caret, static_cast<int>(decoded.size()));
    Apply(std::move(decoded), caret);
}

// Line breaks go before the cut, so they use up none of the limit: with a limit of 3, "a\nbcd"
// becomes "abcd" and then "abc". The caret is clamped last, against the final length.
void CTextField::Apply(std::u32string text, int caret)
{
    // One line only, within the limit.
    std::erase_if(text, [](char32_t c) { return c == U'\n' || c == U'\r'; });
    // A limit of 0 or less means no limit.
    if (_characterLimit > 0 && text.size() > static_cast<std::size_t>(_characterLimit))
    {
        text.resize(static_cast<std::size_t>(_characterLimit));
    }
    _caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    std::string encoded = EncodeUtf8(text);
    // Restarting the blink keeps the caret visible right after an edit or a move.
    _blinkStart = FieldClock();
    // The same text refreshes the components but raises no signal, so a listener that sets the
    // text already held does not loop.
    if (encoded == _text)
    {
        ShowText();
        return;
    }
    // Stored and shown before the signal, so a listener that calls Text() reads the new value.
    _text = std::move(encoded);
    ShowText();
    ValueChanged(_text);
}

void CTextField::ShowText()
{
    if (auto* text = _textComponent.Get())
    {
        text->SetText(_text);
    }
    if (auto* placeholder = _placeholder.Get())
    {
        placeholder->Object().SetActive(_text.empty());
    }
}

void CTextField::OnPointerDown(SPointerEventData& data)
{
    CSelectable::OnPointerDown(data);
    if (!IsInteractable() || !_textComponent)
    {
        return;
    }
    CUiText& text = *_textComponent;
    CCanvas* canvas = text.Canvas();
    vec2 point = canvas ? canvas->ScreenToCanvas(data.Position) : data.Position;
    // The press goes from screen to canvas to the text's own space. PlaceCaret scrolls by moving
    // that rectangle, so the index also comes out right for scrolled text.
    _caret = text.CaretIndexAt(text.RectTransform().CanvasToLocal(point));
    _blinkStart = FieldClock();
}

void CTextField::OnSelect()
{
    CSelectable::OnSelect();
    _editing = true;
    _blinkStart = FieldClock();
    if (auto* system = CUiSystem::TryCurrent())
    {
        system->Events().SetTextInputActive(true);
    }
}

void CTextField::OnDeselect()
{
    CSelectable::OnDeselect();
    // A deselection without editing raises no EditEnded.
    if (!_editing)
    {
        return;
    }
    // Cleared before PlaceCaret, which then hides the caret instead of positioning it.
    _editing = false;
    if (auto* system = CUiSystem::TryCurrent())
    {
        system->Events().SetTextInputActive(false);
    }
    PlaceCaret();
    EditEnded(_text);
}

void CTextField::OnTextInput(const std::string& typed)
{
    if (!_editing || !IsInteractable())
    {
        return;
    }
    std::u32string text = DecodeUtf8(_text);
    std::u32string insert = DecodeUtf8(typed);
    auto at = static_cast<std::size_t>(std::clamp(_caret, 0, static_cast<int>(text.size())));
    if (_characterLimit > 0)
    {
        // The typed part is cut, not the end of the text, so characters after the caret survive:
        // with a limit of 10 and 8 present, "abcd" adds only "ab". Text already over the limit
        // leaves room 0, where a plain unsigned subtraction would wrap.
        std::size_t room =
            static_cast<std::size_t>(_characterLimit) > text.size() ? static_cast<std::size_t>(_characterLimit) - text.size() : 0;
        insert.resize(std::min(insert.size(), room));
    }
    text.insert(at, insert);
    Apply(std::move(text), static_cast<int>(at + insert.size()));
}

void CTextField::OnKey(EWindowKey key)
{
    if (!_editing)
    {
        return;
    }
    std::u32string text = DecodeUtf8(_text);
    int size = static_cast<int>(text.size());
    int caret = std::clamp(_caret, 0, size);
    switch (key)
    {
    case EWindowKey::Backspace:
        if (caret > 0)
        {
            // With the caret at 2 in "abc", this removes "b" and leaves the caret at 1.
            text.erase(static_cast<std::size_t>(caret - 1), 1);
            Apply(std::move(text), caret - 1);
        }
        break;
    case EWindowKey::Delete:
        if (caret < size)
        {
            text.erase(static_cast<std::size_t>(caret), 1);
            Apply(std::move(text), caret);
        }
        break;
    case EWindowKey::Left:
        // Caret moves leave the text alone, so they skip Apply and restart the blink themselves.
        _caret = std::max(0, caret - 1);
        _blinkStart = FieldClock();
        break;
    case EWindowKey::Right:
        _caret = std::min(size, caret + 1);
        _blinkStart = FieldClock();
        break;
    case EWindowKey::Home:
        _caret = 0;
        _blinkStart = FieldClock();
        break;
    case EWindowKey::End:
        _caret = size;
        _blinkStart = FieldClock();
        break;
    case EWindowKey::Return:
        // Submitted comes first; clearing the selection then leads through OnDeselect to
        // EditEnded. The selection is checked after the signal, so one that a listener moved
        // elsewhere is kept.
        Submitted(_text);
        if (auto* system = CUiSystem::TryCurrent(); system && system->Events().Selected() == &Object())
        {
            system->Events().SetSelected(nullptr);
        }
        break;
    case EWindowKey::None:
        break;
    }
}

void CTextField::Awake()
{
    CSelectable::Awake();
    if (!_textComponent)
    {
        return;
    }
    CUiText& text = *_textComponent;
    text.SetRichText(false);
    text.SetWrap(false);
    // The unscrolled position, which PlaceCaret subtracts the scroll from each time so that
    // offsets do not add up.
    _textHome = text.RectTransform().AnchoredPosition();
    // An existing child of this name is reused, so no second caret appears.
    CObject* caret = text.Object().FindChild("Caret");
    if (!caret)
    {
        caret = &text.Object().CreateChild("Caret");
    }
    auto& rect = CRectTransform::Of(*caret);
    rect.SetPivot(vec2(0));
    _caretImage = CRef<CUiImage>(caret->GetComponent<CUiImage>() ? caret->GetComponent<CUiImage>() : &caret->AddComponent<CUiImage>());
    // The caret must not take presses meant for the field.
    _caretImage->SetRaycastTarget(false);
    _caretImage->SetColor(_caretColor);
    caret->SetActive(false);
    // Editing starts after the last character until a press or a key moves the caret.
    _caret = static_cast<int>(DecodeUtf8(_text).size());
    ShowText();
}

void CTextField::Update()
{
    CSelectable::Update();
    PlaceCaret();
}

void CTextField::PlaceCaret()
{
    if (!_caretImage || !_textComponent)
    {
        return;
    }
    CObject& caret = _caretImage->Object();
    if (!_editing)
    {
        caret.SetActive(false);
        return;
    }
    CUiText& text = *_textComponent;
    auto [position, height] = text.CaretAt(_caret);
    SRect box = text.RectTransform().Rect();
    // Keep the caret in view: the text slides left when the caret passes the right edge.
    float along = position.x - box.Min.x;
    // With a box 200 wide, a caret 4 wide and the caret 230 along, the limit is 196, so the scroll
    // becomes 34 and the caret stands at 196.
    if (along - _scroll > box.Size.x - _caretWidth)
    {
        _scroll = along - box.Size.x + _caretWidth;
    }
    else if (along - _scroll < 0)
    {
        // Past the left edge the text slides back just far enough: at 20 along with a scroll of
        // 34, the scroll becomes 20.
        _scroll = along;
    }
    _scroll = std::max(0.0f, _scroll);
    text.RectTransform().SetAnchoredPosition(_textHome - vec2(_scroll, 0));
    auto& rect = CRectTransform::Of(caret);
    vec2 pivot = text.RectTransform().Pivot();
    // Equal anchors at the text's pivot let the caret use positions in the text's own space, and
    // make the size delta its whole size.
    rect.SetAnchors(pivot, pivot);
    // Centred on the insertion point and starting below the reported position: for a height of 50
    // it begins 11 lower and is 46 tall.
    rect.SetAnchoredPosition(vec2(position.x - _caretWidth * 0.5f, position.y - height * 0.22f));
    rect.SetSizeDelta(vec2(_caretWidth, height * 0.92f));
    bool visible = std::fmod(FieldClock() - _blinkStart, CaretBlinkPeriod) < CaretBlinkPeriod * 0.5;
    caret.SetActive(visible);
}

REGISTER_COMPONENT(CTextField);

} // namespace Platform
