// A language file in each of the layouts the game reads, then every look-up the texts on screen make of it: the
// key's text through its aliases, the fitting marks, and the holes filled with arguments.

#include "platform/core/text/Format.h"
#include "engine/translation/TranslationData.h"
#include "FuzzSupport.h"

#include <array>

namespace
{

using OrvaneEngine::CTranslationData;

/// Looks up every text of the file as a key as well, since aliases name other keys by their text.
void LookUpAll(const CTranslationData& data)
{
    // The game fills holes with counts, names and measured values, and a measured value may be huge or not a number.
    static const std::array<std::string, 5> args{"7", "Kar98", "12.5", "1e300", "nan"};
    for (const std::string& text : data.GetAllValues())
    {
        (void)data.GetText(text);
        OrvaneEngine::SShowModifier modifier;
        (void)data.GetTextShowModifier(text, modifier);
        try
        {
            (void)Platform::FormatText(text, args);
        }
        catch (const std::invalid_argument&)
        {
            // A hole numbered past the arguments given.
        }
    }
}

template <class TParse>
void ParseAndLookUp(TParse&& parse)
{
    CTranslationData data;
    try
    {
        parse(data);
    }
    catch (const OrvaneEngine::CTranslationParseError&)
    {
        return;
    }
    LookUpAll(data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    MorvikFuzz::QuietLog();
    const std::string_view text = MorvikFuzz::TextOf(bytes, size);
    ParseAndLookUp([&](CTranslationData& data) { data.Parse(text, true); });
    ParseAndLookUp([&](CTranslationData& data) { data.Parse(text, false); });
    ParseAndLookUp([&](CTranslationData& data) { data.ParseOld(text); });
    ParseAndLookUp(
        [&](CTranslationData& data)
        {
            try
            {
                data.ParseJson(text, true);
            }
            catch (const std::exception&)
            {
                // Malformed text, or a document that is not one object of texts.
            }
        });
    return 0;
}
