#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--version") == 0)
        {
            std::printf("morvik-drive %s\n", MORVIK_VERSION);
            return 0;
        }
    }
    std::fprintf(stderr, "morvik-drive: not built yet\n");
    return 1;
}
