/*
 * Escapes text byte by byte: a byte is either copied or written as "%" and two hex digits. The
 * three escape functions share one loop and differ only in the test that says which bytes to keep.
 * normalizeUrl has its own loop because its decision about "%" depends on the two bytes that
 * follow.
 */
#include "platform/net/UriEscape.h"

#include <cctype>
#include <cstring>

namespace platform
{
namespace
{
constexpr char kHexDigits[] = "0123456789ABCDEF";

void appendEscaped(std::string& out, unsigned char c)
{
    // A blank, 0x20, has the high half 2 and the low half 0, giving "%20". The unsigned type keeps
    // both indexes within 0 to 15.
    out.push_back('%');
    out.push_back(kHexDigits[c >> 4]);
    out.push_back(kHexDigits[c & 0x0F]);
}

template <class Keep> std::string escapeExcept(std::string_view text, Keep keep)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
    {
        auto c = static_cast<unsigned char>(ch);
        if (keep(c))
            out.push_back(ch);
        else
            appendEscaped(out, c);
    }
    return out;
}

bool isHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}
} // namespace

bool UriEscape::isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool UriEscape::isReserved(unsigned char c)
{
    // std::strchr also finds the terminating zero of its string, so without the first test a zero
    // byte would count as reserved.
    return c != 0 && std::strchr(":/?#[]@!$&'()*+,;=", c) != nullptr;
}

std::string UriEscape::escape(std::string_view text)
{
    return escapeExcept(text, isUnreserved);
}

std::string UriEscape::escapeUriString(std::string_view text)
{
    return escapeExcept(text, [](unsigned char c) { return isUnreserved(c) || isReserved(c); });
}

std::string UriEscape::escapeUriStringAndSlash(std::string_view text)
{
    return escapeExcept(text, [](unsigned char c) { return isUnreserved(c) || (isReserved(c) && c != '/'); });
}

std::string UriEscape::normalizeUrl(std::string_view url)
{
    std::string out;
    out.reserve(url.size());
    for (size_t i = 0; i < url.size(); ++i)
    {
        auto c = static_cast<unsigned char>(url[i]);
        // The bound on i + 2 keeps the look-ahead inside the view: a trailing "%2" becomes "%252".
        // For a complete "%2F" only the "%" is kept here; the digits pass as unreserved in the
        // next two rounds.
        bool escapeStart = c == '%' && i + 2 < url.size() && isHexDigit(url[i + 1]) && isHexDigit(url[i + 2]);
        if (isUnreserved(c) || isReserved(c) || escapeStart)
            out.push_back(url[i]);
        else
            appendEscaped(out, c);
    }
    return out;
}

} // namespace platform
