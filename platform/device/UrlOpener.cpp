/*
 * Checks an address and passes it to a launcher, by default the one that calls SDL. In open() the
 * launcher runs only after isAllowed() has accepted the address, and a refusal or a failed launch
 * comes back as a result with a reason.
 */
#include "platform/device/UrlOpener.h"

#include <SDL.h>

#include <cctype>

namespace platform
{

namespace
{

// The prefix must be given in lower case, since only the text is lowered.
bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

bool sdlLaunch(const std::string& url, std::string& error)
{
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    error = std::string("the desktop could not open the address: ") + SDL_GetError();
    return false;
}

} // namespace

UrlOpener::UrlOpener() : _launcher(&sdlLaunch) {}

bool UrlOpener::isAllowed(std::string_view url)
{
    // Without the cast, UTF-8 bytes would be negative where char is signed and count as control
    // characters.
    for (const char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    // A scheme alone is refused: "mailto:" has 7 characters, so at least one more must follow.
    if (startsWithNoCase(url, "mailto:"))
        return url.size() > 7;
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWithNoCase(url, scheme))
            return url.size() > scheme.size();
    return false;
}

UrlOpenResult UrlOpener::open(std::string_view url) const
{
    if (!isAllowed(url))
        return {false, "only http:, https: and mailto: addresses are opened"};
    std::string error;
    if (!_launcher(std::string(url), error))
        return {false, error.empty() ? "the address could not be opened" : error};
    return {true, {}};
}

} // namespace platform
