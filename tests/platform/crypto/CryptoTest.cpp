/*
 * Checks the enciphering of text with AES-128 in ECB mode, the making of a key from a pass phrase,
 * and the Base64 coding that turns cipher bytes into storable text. The cipher tests share the key
 * from appKey() and go from single known answers up to a whole record written as JSON, enciphered,
 * deciphered and read back. The Base64 tests take fixed pairs and refused texts as parameters, and
 * spelled() turns those texts into test names.
 */
#include "platform/crypto/Aes128Ecb.h"
#include "platform/crypto/Base64.h"
#include "platform/json/JsonRecord.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

namespace
{

using platform::Aes128Ecb;
using platform::Aes128Key;
using platform::Base64;

constexpr const char* kPassPhrase = "qwemnrtz??xxpp;hgfa8k2mzupwqeeyr#R#)R4pzmcwery27h5pqmx4k1b3";

// fromPassPhrase gives an empty optional for fewer than sixteen bytes, so this unchecked
// dereference relies on kPassPhrase staying at least that long.
Aes128Key appKey()
{
    return *Aes128Key::fromPassPhrase(kPassPhrase);
}

TEST(Aes128EcbTest, KnownAnswerOfTheAppKey)
{
    // The fixed answer ties key making, padding and Base64 together: two bytes of text pad to one
    // block of 16, which Base64 writes as 24 characters. A change in one of these steps makes
    // stored texts unreadable and shows up here.
    EXPECT_EQ(Aes128Ecb::encryptToBase64(appKey(), "{}"), "cUmqKBxrGAUhm4nHcYCRsZ==");
    const auto plain = Aes128Ecb::decryptFromBase64(appKey(), "cUmqKBxrGAUhm4nHcYCRsZ==");
    ASSERT_TRUE(plain.ok) << plain.error;
    EXPECT_EQ(plain.value, "{}");
}

TEST(Aes128EcbTest, PaddingAlwaysAddsUpToWholeBlocks)
{
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 32u})
    {
        const std::string text(length, 'x');
        const std::string cipher = Aes128Ecb::encrypt(appKey(), text);
        // A text that already fills its blocks gets a whole block of padding more, so there is
        // padding to remove in each case: 15 bytes give 16, but 16 give 32.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Aes128Ecb::decrypt(appKey(), cipher).value, text);
    }
    // No initial vector: the same text always gives the same cipher text.
    EXPECT_EQ(Aes128Ecb::encryptToBase64(appKey(), "LastScene"), Aes128Ecb::encryptToBase64(appKey(), "LastScene"));
}

struct Record
{
    int64_t lastTick = 638400000000000001;
    double idleCash = 1234.5678;
    std::string name = "Scene_A1 \u00e9";
    std::vector<int> floors = {1, 2, 3};
    bool operator==(const Record&) const = default;
    RAVELWICK_RECORD(Record, lastTick, idleCash, name, floors)
};

TEST(Aes128EcbTest, RecordRoundTripThroughTheEncipheredForm)
{
    Record record;
    record.floors.push_back(-7);
    const std::string stored = Aes128Ecb::encryptToBase64(appKey(), platform::JsonRecord::write(record));
    EXPECT_EQ(stored.find('\n'), std::string::npos);

    const auto plain = Aes128Ecb::decryptFromBase64(appKey(), stored);
    ASSERT_TRUE(plain.ok) << plain.error;
    Record back;
    // Drops the default {1, 2, 3}, so that all four numbers, -7 included, have to come from the
    // deciphered text.
    back.floors.clear();
    ASSERT_TRUE(platform::JsonRecord::read(plain.value, back).ok);
    EXPECT_EQ(back, record);
}

TEST(Aes128EcbTest, RefusesWhatDoesNotDecipher)
{
    const auto otherKey = *Aes128Key::fromPassPhrase("0123456789abcdefXYZ");
    const std::string cipher = Aes128Ecb::encrypt(appKey(), "{\"cash\": 5}");

    // ECB carries no check value, so a wrong key is noticed by the padding it leaves in the last
    // block. Another key or text could by chance leave padding that looks right, so the outcome
    // belongs to this fixed pair.
    const auto wrongKey = Aes128Ecb::decrypt(otherKey, cipher);
    EXPECT_FALSE(wrongKey.ok);
    EXPECT_NE(wrongKey.error.find("padding"), std::string::npos);
    // Fifteen bytes are not a whole block, and even an empty text enciphers to sixteen bytes, so
    // an empty cipher text is refused too.
    EXPECT_FALSE(Aes128Ecb::decrypt(appKey(), cipher.substr(0, 15)).ok);
    EXPECT_FALSE(Aes128Ecb::decrypt(appKey(), "").ok);
    EXPECT_FALSE(Aes128Ecb::decryptFromBase64(appKey(), "not base64!").ok);
    EXPECT_FALSE(Aes128Ecb::decryptFromBase64(appKey(), Base64::encode(std::string(16, '\0'))).ok);
}

TEST(Aes128EcbTest, KeyNeedsSixteenBytes)
{
    EXPECT_FALSE(Aes128Key::fromPassPhrase("fifteen bytes!!").has_value());
    const auto key = Aes128Key::fromPassPhrase("sixteen bytes!!!");
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->bytes[15], '!');
    // Only the first 16 bytes count.
    EXPECT_EQ(Aes128Ecb::encrypt(*Aes128Key::fromPassPhrase("qwemnrtz??xxpp;h"), "{}"),
              Aes128Ecb::encrypt(appKey(), "{}"));
}

// Both members are C strings and end at the first zero byte; EveryByteValueRoundTrips covers that
// byte instead.
struct Base64Case
{
    const char* bytes;
    const char* text;
};

class Base64VectorTest : public ::testing::TestWithParam<Base64Case>
{
};

// Encoded texts differ mostly in their symbols, so each symbol is spelled: "=" as "Pad", any other
// as its hexadecimal code ("Zm-_" -> "Zmx2Dx5F"); the empty text is "Empty".
std::string spelled(const char* text)
{
    std::string name;
    for (const char* c = text; *c; ++c)
    {
        // A plain char may be negative: isalnum is undefined for such a value, and %02X would
        // print it with leading FFs. As an unsigned char, 0x80 becomes "x80".
        const auto byte = static_cast<unsigned char>(*c);
        char code[8];
        std::snprintf(code, sizeof code, "x%02X", byte);
        // "Zg==" becomes "ZgPadPad". googletest takes letters, digits and underscores in parameter
        // names, and wants them unique within a suite.
        name += std::isalnum(byte) ? std::string(1, *c) : *c == '=' ? std::string("Pad") : std::string(code);
    }
    return name.empty() ? "Empty" : name;
}

// googletest finds this overload through the namespace of Base64Case, so the two have to stay in
// the same one.
void PrintTo(const Base64Case& c, std::ostream* out)
{
    testsupport::printCase(out, spelled(c.text), {{"bytes", c.bytes}, {"text", c.text}});
}

TEST_P(Base64VectorTest, EncodesAndDecodes)
{
    EXPECT_EQ(Base64::encode(GetParam().bytes), GetParam().text);
    const auto decoded = Base64::decode(GetParam().text);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.value, GetParam().bytes);
}

// The lengths leave zero, one or two bytes over after groups of three, which gives no, two or one
// "=". The last pair reaches the two symbols that are not letters or digits: FB FF splits into 62,
// 63 and 60, written "+/8".
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64VectorTest,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
                                           Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg=="},
                                           Base64Case{"fooba", "Zm9vYmE="}, Base64Case{"foobar", "Zm9vYmFy"},
                                           Base64Case{"\xfb\xff", "+/8="}),
                         [](const auto& c) { return spelled(c.param.text); });

TEST(Base64Test, EveryByteValueRoundTrips)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    // 256, 255 and 254 bytes leave 1, 0 and 2 over when divided by three, so each padding length
    // occurs.
    for (size_t cut = 0; cut < 3; ++cut)
    {
        const std::string part = bytes.substr(cut);
        EXPECT_EQ(Base64::decode(Base64::encode(part)).value, part);
    }
}

TEST(Base64Test, SkipsWhiteSpace)
{
    EXPECT_EQ(Base64::decode("Zm9v\nYmFy\r\n").value, "foobar");
}

class Base64RefusesTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(Base64RefusesTest, ReportsAnError)
{
    const auto decoded = Base64::decode(GetParam());
    EXPECT_FALSE(decoded.ok);
    EXPECT_FALSE(decoded.error.empty());
    EXPECT_TRUE(decoded.value.empty());
}

// Among these are padding that is short, misplaced or followed by more text, a lone last character
// that holds just six bits, the "-" and "_" of the URL alphabet, and a byte outside ASCII.
INSTANTIATE_TEST_SUITE_P(Cases, Base64RefusesTest,
                         ::testing::Values("Zg=", "Zm9vY", "Z===", "====", "=Zg=", "Zg==Zm8=", "Zm9v!A==", "Zm-_",
                                           "Zm9v\x80YmE="),
                         [](const auto& c) { return spelled(c.param); });

} // namespace
