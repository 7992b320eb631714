#pragma once
// Minimal sound files for tests: a PCM WAV of silence and the two pages of an Ogg Vorbis stream that
// carry what a length reader needs (identification header, last granule position).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace audiotest
{

inline void putLE(std::string& b, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

inline std::string wavBytes(double seconds, uint32_t rate = 8000, uint16_t channels = 1)
{
    const uint32_t byteRate = rate * channels * 2;
    const auto dataSize = static_cast<uint32_t>(seconds * byteRate);
    std::string b = "RIFF";
    putLE(b, 36 + dataSize, 4);
    b += "WAVEfmt ";
    putLE(b, 16, 4);
    putLE(b, 1, 2); // PCM
    putLE(b, channels, 2);
    putLE(b, rate, 4);
    putLE(b, byteRate, 4);
    putLE(b, channels * 2, 2);
    putLE(b, 16, 2);
    b += "data";
    putLE(b, dataSize, 4);
    b.append(dataSize, '\0');
    return b;
}

inline std::string oggPage(uint64_t granule, const std::string& packet)
{
    std::string b = "OggS";
    b.push_back('\0');
    b.push_back('\0');
    putLE(b, granule, 8);
    putLE(b, 1, 4); // serial
    putLE(b, 0, 4); // sequence
    putLE(b, 0, 4); // checksum (not checked)
    b.push_back(1); // one segment
    b.push_back(static_cast<char>(packet.size()));
    return b + packet;
}

inline std::string oggVorbisBytes(double seconds, uint32_t rate = 44100)
{
    std::string id = "\x01vorbis";
    putLE(id, 0, 4);
    id.push_back(2);
    putLE(id, rate, 4);
    id.append(14, '\0');
    return oggPage(0, id) + oggPage(static_cast<uint64_t>(seconds * rate), std::string(20, 'x'));
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace audiotest
