/*
 * Works out how long a sound file plays from a few header fields. lengthSeconds() reads the whole
 * file into memory and picks the WAV or Ogg reader by its first bytes. The readers share two
 * helpers for tags and little-endian numbers, and return nothing when a needed field is absent.
 */
#include "engine/audio/AudioFileInfo.h"

#include "engine/core/AtomicFile.h"

#include <cstdint>
#include <string>

namespace engine
{
namespace
{
// The caller checks that the bytes exist. Each goes through uint8_t first, or a byte above 127
// could be sign-extended and spoil the higher bits. Bytes 44 AC 00 00 (hex) give 44100.
uint64_t littleEndian(const std::string& b, size_t at, size_t bytes)
{
    uint64_t v = 0;
    for (size_t i = 0; i < bytes; ++i)
        v |= static_cast<uint64_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
    return v;
}

bool startsWith(const std::string& b, size_t at, const char* tag, size_t n)
{
    return b.size() >= at + n && b.compare(at, n, tag) == 0;
}
} // namespace

std::optional<double> AudioFileInfo::lengthSeconds(const std::filesystem::path& file)
{
    auto bytes = AtomicFile::read(file);
    if (!bytes)
        return std::nullopt;
    if (startsWith(*bytes, 0, "RIFF", 4) && startsWith(*bytes, 8, "WAVE", 4))
        return wavLength(*bytes);
    if (startsWith(*bytes, 0, "OggS", 4))
        return oggLength(*bytes);
    return std::nullopt;
}

std::optional<double> AudioFileInfo::wavLength(const std::string& b)
{
    uint64_t byteRate = 0;
    // Chunks start after the 12 bytes of "RIFF", size and "WAVE"; each has a 4-byte tag and a
    // 4-byte size before its body.
    for (size_t at = 12; at + 8 <= b.size();)
    {
        const uint64_t size = littleEndian(b, at + 4, 4);
        if (startsWith(b, at, "fmt ", 4) && size >= 16 && at + 8 + 16 <= b.size())
            byteRate = littleEndian(b, at + 8 + 8, 4);
        else if (startsWith(b, at, "data", 4))
        {
            // The format chunk has to come before the data, since its byte rate is the divisor.
            // 352800 data bytes at 176400 per second give 2 seconds.
            if (byteRate == 0)
                return std::nullopt;
            // A truncated file plays what it holds.
            const uint64_t available = b.size() - (at + 8);
            return static_cast<double>(size < available ? size : available) / static_cast<double>(byteRate);
        }
        // Chunk bodies are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1u);
    }
    return std::nullopt;
}

std::optional<double> AudioFileInfo::oggLength(const std::string& b)
{
    // The first page carries the codec's identification header: Vorbis "\x01vorbis" with the sample
    // rate at offset 12, or "OpusHead" (always 48 kHz, with a pre-skip at offset 10).
    const size_t segments = b.size() > 26 ? static_cast<uint8_t>(b[26]) : 0;
    // A page header has 27 fixed bytes and one table byte per segment, so with one segment the
    // packet starts at 28.
    const size_t packet = 27 + segments;
    double rate = 0.0;
    uint64_t preSkip = 0;
    if (startsWith(b, packet, "\x01vorbis", 7) && b.size() >= packet + 16)
        rate = static_cast<double>(littleEndian(b, packet + 12, 4));
    else if (startsWith(b, packet, "OpusHead", 8) && b.size() >= packet + 12)
    {
        rate = 48000.0;
        preSkip = littleEndian(b, packet + 10, 2);
    }
    if (rate <= 0.0)
        return std::nullopt;
    // The last page's granule position counts the samples of the whole stream.
    for (size_t at = b.rfind("OggS"); at != std::string::npos && at > 0; at = b.rfind("OggS", at - 1))
        if (at + 14 <= b.size())
        {
            const uint64_t granule = littleEndian(b, at + 6, 8);
            // All bits set means that no packet ends on this page, so the search goes back to an
            // earlier one.
            if (granule == ~uint64_t{0})
                continue;
            // For Opus, a position of 96312 with a pre-skip of 312 leaves 96000 samples, or 2
            // seconds at 48000.
            return static_cast<double>(granule > preSkip ? granule - preSkip : 0) / rate;
        }
    return std::nullopt;
}

} // namespace engine
