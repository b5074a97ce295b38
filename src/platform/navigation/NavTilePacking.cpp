/*
 * Packs bytes by run length and unpacks them again. The packed form is a chain of blocks, each led
 * by a control byte: below MaxLiteral it announces control + 1 plain bytes, otherwise one byte to
 * be repeated control - 126 times. Both methods must agree on these numbers, and both fail before
 * writing past the given size.
 */
#include "platform/navigation/NavMeshState.h"

#include <cstring>

namespace Platform::Detail
{

// The bytes 7 7 7 5 6 6 become 129 7, 0 5, 128 6: a run of three, one plain byte, a run of two.
dtStatus SPackedTiles::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed, const int maxCompressedSize,
                                int* compressedSize)
{
    int in = 0;
    int out = 0;
    while (in < bufferSize)
    {
        int run = 1;
        while (in + run < bufferSize && run < MaxRepeat && buffer[in + run] == buffer[in])
        {
            ++run;
        }
        if (run >= 2)
        {
            if (out + 2 > maxCompressedSize)
            {
                return DT_FAILURE | DT_BUFFER_TOO_SMALL;
            }
            // A run of 2 gives 128; the longest that still fits the byte is 129, giving 255.
            compressed[out++] = static_cast<unsigned char>(run + 126);
            compressed[out++] = buffer[in];
            in += run;
            continue;
        }
        // Bytes as they are, up to the next pair that repeats.
        int literal = 1;
        // Stopping before a pair leaves it to the run branch in the next round. The buffer's last
        // byte has no successor and is taken as plain.
        while (in + literal < bufferSize && literal < MaxLiteral &&
               !(in + literal + 1 < bufferSize && buffer[in + literal] == buffer[in + literal + 1]))
        {
            ++literal;
        }
        if (out + 1 + literal > maxCompressedSize)
        {
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
        compressed[out++] = static_cast<unsigned char>(literal - 1);
        std::memcpy(compressed + out, buffer + in, static_cast<std::size_t>(literal));
        out += literal;
        in += literal;
    }
    *compressedSize = out;
    return DT_SUCCESS;
}

dtStatus SPackedTiles::decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer, const int maxBufferSize,
                                  int* bufferSize)
{
    int in = 0;
    int out = 0;
    while (in < compressedSize)
    {
        int control = compressed[in++];
        if (control < MaxLiteral)
        {
            int literal = control + 1;
            // Checked against both buffers, so a block that was cut off fails instead of reading
            // past the end.
            if (in + literal > compressedSize || out + literal > maxBufferSize)
            {
                return DT_FAILURE | DT_BUFFER_TOO_SMALL;
            }
            std::memcpy(buffer + out, compressed + in, static_cast<std::size_t>(literal));
            in += literal;
            out += literal;
            continue;
        }
        int run = control - 126;
        if (in >= compressedSize || out + run > maxBufferSize)
        {
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
        std::memset(buffer + out, compressed[in++], static_cast<std::size_t>(run));
        out += run;
    }
    *bufferSize = out;
    return DT_SUCCESS;
}

} // namespace Platform::Detail
