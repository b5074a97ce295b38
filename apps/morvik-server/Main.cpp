#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--version") == 0)
        {
            std::printf("morvik-server %s\n", MORVIK_VERSION);
            return 0;
        }
    }
    std::fprintf(stderr, "morvik-server: not built yet\n");
    return 1;
}
