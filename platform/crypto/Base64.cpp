#include "platform/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace platform
{

namespace
{

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

constexpr std::array<int8_t, 256> makeDecodeTable()
{
    std::array<int8_t, 256> table{};
    for (auto& entry : table)
        entry = kNotInAlphabet;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto kDecodeTable = makeDecodeTable();

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::string Base64::encode(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3)
    {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

CryptoResult Base64::decode(std::string_view text)
{
    std::string symbols;
    symbols.reserve(text.size());
    for (const char c : text)
        if (!isSpace(c))
            symbols += c;
    if (symbols.size() % 4 != 0)
        return CryptoResult::failure("Base64 text length is not a multiple of 4");

    size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=')
        ++padding;

    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    uint32_t group = 0;
    const size_t dataSymbols = symbols.size() - padding;
    for (size_t i = 0; i < dataSymbols; ++i)
    {
        const int8_t v = kDecodeTable[static_cast<unsigned char>(symbols[i])];
        if (v == kNotInAlphabet)
            return CryptoResult::failure("Base64 text has a character outside the alphabet at position " +
                                         std::to_string(i));
        group = (group << 6) | static_cast<uint32_t>(v);
        if (i % 4 == 3)
        {
            out += static_cast<char>((group >> 16) & 0xFF);
            out += static_cast<char>((group >> 8) & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
        }
    }
    if (padding > 0)
    {
        // The last group holds 4 - padding symbols: 2 symbols give one byte, 3 give two.
        group <<= 6 * padding;
        out += static_cast<char>((group >> 16) & 0xFF);
        if (padding == 1)
            out += static_cast<char>((group >> 8) & 0xFF);
    }
    return CryptoResult::success(std::move(out));
}

} // namespace platform
