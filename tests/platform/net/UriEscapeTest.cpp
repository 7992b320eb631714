/*
 * Checks percent-escaping at three levels of strictness, from a single path segment, where
 * reserved characters are escaped too, to a whole URL, whose structure must survive. Tables give
 * the exact results, and a sweep over all byte values covers what they leave out.
 */
#include "platform/net/UriEscape.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using platform::UriEscape;

struct EscapeCase
{
    std::string input;
    std::string segment;     // escape()
    std::string uriAndSlash; // escapeUriStringAndSlash()
};

TEST(UriEscapeTest, EscapesEachCaseAsTheTableSays)
{
    // The two results differ only for reserved characters such as ? # & = + : @, which the URI
    // form keeps; the slash is escaped in both.
    const EscapeCase cases[] = {
        {"a/b c", "a%2Fb%20c", "a%2Fb%20c"},
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
        {"", "", ""},
        {"Pixel 7/Pro", "Pixel%207%2FPro", "Pixel%207%2FPro"},
        {"Android OS 13 / API-33", "Android%20OS%2013%20%2F%20API-33", "Android%20OS%2013%20%2F%20API-33"},
        {"M\xC3\xBCller", "M%C3%BCller", "M%C3%BCller"},
        {"\xE2\x82\xAC", "%E2%82%AC", "%E2%82%AC"},
        {"100%", "100%25", "100%25"},
        {"a?b#c&d=e", "a%3Fb%23c%26d%3De", "a?b#c&d=e"},
        {"x+y:z@w", "x%2By%3Az%40w", "x+y:z@w"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {std::string("\t\n\x01\x7F", 4), "%09%0A%01%7F", "%09%0A%01%7F"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(UriEscape::escape(c.input), c.segment);
        EXPECT_EQ(UriEscape::escapeUriStringAndSlash(c.input), c.uriAndSlash);
    }
}

TEST(UriEscapeTest, EscapeUriStringKeepsTheSlash)
{
    EXPECT_EQ(UriEscape::escapeUriString("a/b c?d"), "a/b%20c?d");
}

TEST(UriEscapeTest, EveryByteOutsideTheUnreservedSetIsEscaped)
{
    for (int byte = 0; byte < 256; ++byte)
    {
        std::string one(1, static_cast<char>(byte));
        std::string escaped = UriEscape::escape(one);
        if (UriEscape::isUnreserved(static_cast<unsigned char>(byte)))
            EXPECT_EQ(escaped, one);
        else
            EXPECT_EQ(escaped.size(), 3u) << byte;
    }
}

TEST(UriEscapeTest, NormalizeUrlEscapesWhatAUrlCannotHoldAndKeepsEscapes)
{
    // A percent sign is kept only before two hex digits: %2F stays, while "100%/" becomes
    // "100%25/" and a final "%4" becomes "%254". Line breaks are escaped, so the URL cannot spill
    // into another header line.
    const std::pair<std::string, std::string> cases[] = {
        {"http://h:1/api/V1/create_user/Pixel 7/English", "http://h:1/api/V1/create_user/Pixel%207/English"},
        {"http://h/a%2Fb/c", "http://h/a%2Fb/c"},
        {"http://h/100%/x%4", "http://h/100%25/x%254"},
        {"http://h/M\xC3\xBCller?q=1#f", "http://h/M%C3%BCller?q=1#f"},
        {"http://h/a\r\nHost: evil", "http://h/a%0D%0AHost:%20evil"},
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(UriEscape::normalizeUrl(url), expected);
}

} // namespace
