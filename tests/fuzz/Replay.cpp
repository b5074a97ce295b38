// Runs a fuzz target's entry point on files instead of under the fuzzer: each argument is a file or a folder of
// files (read in name order), and every file is fed once, as the fuzzer would feed it. The sanitizer build's tests
// run each target this way on its seeds and on the inputs that once made it fail, so a reader that breaks again on
// them fails the check without a fuzzing run.

#include "platform/device/Files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace
{

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& argument)
{
    if (!std::filesystem::is_directory(argument))
    {
        return {argument};
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argument))
    {
        if (entry.is_regular_file())
        {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i)
    {
        for (const std::filesystem::path& file : InputsOf(argv[i]))
        {
            const auto bytes = Platform::ReadFileBytes(file);
            if (!bytes)
            {
                std::cerr << "cannot read " << file << "\n";
                return 1;
            }
            // The fuzzer never passes a null pointer, even for an empty input.
            const std::uint8_t none = 0;
            LLVMFuzzerTestOneInput(bytes->empty() ? &none : bytes->data(), bytes->size());
            ++replayed;
        }
    }
    if (replayed == 0)
    {
        std::cerr << "no inputs to replay\n";
        return 1;
    }
    std::cout << "replayed " << replayed << " inputs\n";
    return 0;
}
