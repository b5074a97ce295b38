// The save file as the boot reads it: deciphered, parsed, read into the player's record and brought up to this
// build's version. Each input is tried twice: as the file's bytes, and as a save text enciphered as the game writes
// it. A save that was read must write back to a text that reads the same, since every later save starts from it.

#include "platform/json/Json.h"
#include "engine/events/RootEventBus.h"
#include "game/save/SaveGameHandler.h"
#include "game/save/SaveVersionHandler.h"
#include "game/save/SavedGameData.h"
#include "support/TempFolder.h"
#include "FuzzSupport.h"

#include <cstdlib>

namespace
{

using namespace Morvik;

void Load(const CSaveGameHandler& handler, const CSaveVersionHandler& versions, std::span<const std::uint8_t> bytes)
{
    CSavedGameData data;
    try
    {
        data = handler.Decode(bytes);
    }
    catch (const std::exception&)
    {
        // The boot keeps an unreadable file aside and starts a new player.
        return;
    }
    versions.TryConvertSave(data);
    const std::string written = data.ToJson().Dump();
    const std::string rewritten = CSavedGameData::FromJson(Platform::CJson::Parse(written)).ToJson().Dump();
    if (written != rewritten)
    {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MorvikFuzz::QuietLog();
    static OrvaneEngine::CRootEventBus eventBus;
    static CSaveVersionHandler versions;
    static const TestSupport::CTempFolder temp("fuzz-save");
    static const CSaveFolder folder{temp.Path()};
    static const CSaveGameHandler handler(versions, MorvikFuzz::RecordedCrypter(), eventBus, folder);

    const std::span<const std::uint8_t> input(data, size);
    Load(handler, versions, input);
    Load(handler, versions, MorvikFuzz::Encipher(input));
    return 0;
}
