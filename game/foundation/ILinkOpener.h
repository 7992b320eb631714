#pragma once
// Opens a web or "mailto:" address in the system's browser or mail program. The default opens it
// on the desktop (platform::UrlOpener, which refuses anything but http:, https: and mailto:);
// tests install a recording opener through Service<ILinkOpener>.
#include "platform/device/UrlOpener.h"

#include <string>

class ILinkOpener
{
public:
    virtual ~ILinkOpener() = default;
    /// Whether the address was handed over.
    virtual bool open(const std::string& address) { return platform::UrlOpener::openInDesktop(address).ok; }
};
