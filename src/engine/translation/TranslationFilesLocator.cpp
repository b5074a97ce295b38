/*
 * Reads the list file line by line, fetches each named file from the given resources and returns
 * them with English in front. A missing list gives an empty result and no error.
 */
#include "engine/translation/TranslationFilesLocator.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/TextAssetReader.h"

#include <algorithm>

namespace OrvaneEngine
{

std::vector<STranslationFile> CTranslationFilesLocator::Locate()
{
    // Starts afresh so that a second call does not add to the first one's count.
    _missingFiles = 0;
    std::vector<STranslationFile> files;
    const auto list = CLanguageFiles::Find(_resources, CLanguageFiles::ListName);
    if (!list)
    {
        return files;
    }
    CTextAssetReader reader(list->Text);
    for (std::string line; reader.Next(line);)
    {
        STranslationFile file{Platform::Trim(line), {}};
        if (auto found = CLanguageFiles::Find(_resources, file.Name))
        {
            file.Text = found->Text;
        }
        else
        {
            Platform::LogError("{}", "Text asset file not found at: " + file.Name);
            ++_missingFiles;
        }
        files.push_back(std::move(file));
    }
    if (auto english = std::ranges::find(files, "en", &STranslationFile::Name); english != files.end())
    {
        // A swap, so the first file takes English's old place: cs, de, en becomes en, de, cs.
        std::iter_swap(files.begin(), english);
    }
    return files;
}

} // namespace OrvaneEngine
