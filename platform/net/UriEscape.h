#pragma once
// Percent-escaping of texts that go into a URL path (RFC 3986). Works on bytes: a UTF-8 character
// becomes the escapes of each of its bytes, upper-case hex ("é" -> "%C3%A9").
#include <string>
#include <string_view>

namespace platform
{

class UriEscape
{
public:
    /// Keeps only the unreserved characters (A-Z a-z 0-9 - . _ ~) and escapes every other byte,
    /// "/" included ("a/b c" -> "a%2Fb%20c"). The result is always one path segment: use this for
    /// any value that can come from input or from the device.
    static std::string escape(std::string_view text);
    /// Keeps the unreserved and the reserved characters (: / ? # [ ] @ ! $ & ' ( ) * + , ; =) and
    /// escapes the rest (blanks, "%", non-ASCII bytes, ...): the escaping of a whole URI text.
    static std::string escapeUriString(std::string_view text);
    /// escapeUriString(text), then every "/" written as "%2F". A "?" or "#" stays as it is.
    static std::string escapeUriStringAndSlash(std::string_view text);
    /// Makes a URL text valid for sending without changing what it names: blanks, control and
    /// non-ASCII bytes and other characters a URL cannot hold are escaped; escapes already present
    /// ("%2F") are kept, and a "%" not followed by two hex digits becomes "%25".
    static std::string normalizeUrl(std::string_view url);

    static bool isUnreserved(unsigned char c);
    static bool isReserved(unsigned char c);
};

} // namespace platform
