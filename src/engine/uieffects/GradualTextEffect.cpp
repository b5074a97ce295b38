/*
 * Types a text in ticks, using the field's own layout to decide where lines end. LayOut stores the
 * text and its lines, Animate consumes the text without tags by the lines' character counts, and
 * InsertTags puts tags back before each write to the field. Prepare has to run before playing,
 * since PlayAnimationAsync takes no text of its own. Playing, preparing and finishing share one
 * cancellation source, so a new run stops the one before it.
 */
#include "engine/uieffects/GradualTextEffect.h"

#include "platform/content/Template.h"
#include "platform/core/text/Utf8.h"
#include "platform/scene/Object.h"
#include "platform/ui/text/UiText.h"

#include <algorithm>

namespace OrvaneEngine
{

using namespace Platform;

namespace GradualTextDetail
{

constexpr char32_t LineBreak = U'\n';

struct SFoundTag
{
    int Position = 0;
    std::u32string Text;
};

/// Every "<...>" of the text, in order, where it stands.
std::vector<SFoundTag> FindTags(const std::u32string& text)
{
    std::vector<SFoundTag> tags;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        if (text[at] != U'<')
        {
            continue;
        }
        std::size_t close = text.find(U'>', at + 1);
        if (close == std::u32string::npos)
        {
            // No closing bracket is left, so the rest is plain text, later "<" included.
            break;
        }
        tags.push_back({static_cast<int>(at), text.substr(at, close - at + 1)});
        at = close;
    }
    return tags;
}

// Relies on tags in text order: each step copies from the end of the last tag to the start of the
// next, so "a<b>c</b>" gives "ac".
std::u32string WithoutTags(const std::u32string& text, const std::vector<SFoundTag>& tags)
{
    std::u32string plain;
    std::size_t from = 0;
    for (const auto& tag : tags)
    {
        plain.append(text, from, static_cast<std::size_t>(tag.Position) - from);
        from = static_cast<std::size_t>(tag.Position) + tag.Text.size();
    }
    plain.append(text, std::min(from, text.size()));
    return plain;
}

/// The length of the line breaks that start in the first n characters (never the last one) of the text.
int LineBreaksBefore(const std::u32string& text, int n)
{
    // For a text of 3 characters and n = 5, m is held to 2; an empty text makes m -1 and returns
    // 0.
    int m = std::min(n, static_cast<int>(text.size()) - 1);
    if (m <= 0)
    {
        return 0;
    }
    return static_cast<int>(std::count(text.begin(), text.begin() + m, LineBreak));
}

bool IsSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' || c == U'\u3000';
}

} // namespace GradualTextDetail

using namespace GradualTextDetail;

void CGradualTextEffect::Construct()
{
    _richText = &Object().RequireComponent<CUiComponentText>();
}

void CGradualTextEffect::Cancel()
{
    if (_cts)
    {
        _cts->Cancel();
        _cts.reset();
    }
}

void CGradualTextEffect::LayOut(const std::string& text)
{
    _richText->SetValue(text);
    _targetText = text;
    _targetTextBlock = _richText->Component().Layout().Lines;
}

void CGradualTextEffect::Prepare(const std::string& text)
{
    Cancel();
    LayOut(text);
    _richText->Clear();
}

CTask<> CGradualTextEffect::PlayAnimationAsync(CCancellationToken cancellationToken, std::optional<float> delayBetweenTicks)
{
    Cancel();
    _cts = CCancellationSource::CreateLinked({cancellationToken});
    co_await Animate(delayBetweenTicks.value_or(DelayBetweenTicks)).CancelledBy(_cts->Token());
}

CTask<> CGradualTextEffect::Animate(float delay)
{
    _eventBus->Send(CGradualTextEffectStartedSignal());
    const std::u32string target = DecodeUtf8(_targetText);
    const std::u32string plain = WithoutTags(target, FindTags(target));
    // A copy: Prepare may lay out another text while this one types.
    const auto lines = _targetTextBlock;
    // Counts characters taken from plain, including the spaces dropped below, but not the breaks
    // added to output.
    int printed = 0;
    std::u32string output;
    for (std::size_t k = 0; k < lines.size(); ++k)
    {
        const int count = lines[k].CharacterCount;
        // A line the text breaks itself already ends with its break; only wrapped lines need one.
        if (count > 0 && k > 0 && (output.empty() || output.back() != LineBreak))
        {
            output.push_back(LineBreak);
        }
        for (int remaining = count; remaining > 0;)
        {
            // A line of 5 characters takes three ticks: 2, 2 and 1.
            int chunk = std::min(CharactersPerTick, remaining);
            bool firstOfLine = remaining == count;
            remaining -= chunk;
            std::u32string piece = static_cast<std::size_t>(printed) < plain.size()
                                       ? plain.substr(static_cast<std::size_t>(printed), static_cast<std::size_t>(chunk))
                                       : std::u32string();
            if (firstOfLine)
            {
                piece.erase(piece.begin(), std::find_if_not(piece.begin(), piece.end(), IsSpace));
            }
            printed += chunk;
            output += piece;
            _richText->SetValue(InsertTags(output, target, printed));
            co_await Delay(delay);
        }
    }
    _eventBus->Send(CGradualTextEffectEndedSignal());
}

// Works in two passes: the first widens printed to a length that includes the tags passed, the
// second inserts the tags that lie below it. For target "ab<b>cd</b>" and typed "abc", limit grows
// from 3 to 6, so "<b>" at 2 goes in and "</b>" at 7 waits, giving "ab<b>c".
std::string CGradualTextEffect::InsertTags(const std::u32string& typed, const std::u32string& target, int printed)
{
    auto tags = FindTags(target);
    int limit = printed;
    int removed = 0;
    for (const auto& tag : tags)
    {
        if (limit > tag.Position + LineBreaksBefore(typed, tag.Position - removed))
        {
            limit += static_cast<int>(tag.Text.size());
        }
        removed += static_cast<int>(tag.Text.size());
    }
    std::u32string shown = typed;
    removed = 0;
    for (const auto& tag : tags)
    {
        int breaks = LineBreaksBefore(typed, tag.Position - removed);
        int at = tag.Position + LineBreaksBefore(typed, breaks + tag.Position - removed);
        if (at < limit)
        {
            // Position counts the earlier tags, so they have to be in shown already: tags go in
            // from left to right.
            shown.insert(std::min(static_cast<std::size_t>(at), shown.size()), tag.Text);
        }
        removed += static_cast<int>(tag.Text.size());
    }
    return EncodeUtf8(shown);
}

void CGradualTextEffect::FinishAnimation()
{
    // Stops the typing first, so that a later tick does not overwrite the full text.
    Cancel();
    _richText->SetValue(_targetText);
    _eventBus->Send(CGradualTextEffectEndedSignal());
}

// Looks from the end, so empty lines between others still count: word counts 3, 0, 2, 0 give 3.
int CGradualTextEffect::ValidLines(const std::vector<STextLine>& lines)
{
    for (std::size_t k = lines.size(); k-- > 0;)
    {
        if (lines[k].WordCount >= 1)
        {
            return static_cast<int>(k) + 1;
        }
    }
    return 0;
}

int CGradualTextEffect::GetValidLinesCount(const std::string& text)
{
    LayOut(text);
    int count = ValidLines(_targetTextBlock);
    _richText->Clear();
    // _targetTextBlock stays filled, so GetTargetTextHeight answers for this text, but playing
    // needs a new Prepare.
    _targetText.clear();
    _richText->SetValue(std::string());
    return count;
}

// Takes the first line's height for every line: height 20, margins 4 and 6 and three valid lines
// give 70.
float CGradualTextEffect::GetTargetTextHeight() const
{
    vec4 margins = _richText->Component().Margins();
    float lineHeight = _targetTextBlock.empty() ? 0 : _targetTextBlock.front().Height;
    return margins.y + margins.w + lineHeight * static_cast<float>(ValidLines(_targetTextBlock));
}

REGISTER_COMPONENT(CGradualTextEffect);

} // namespace OrvaneEngine
