#pragma once
// Opens a web or mail address in the desktop's handler (SDL_OpenURL). Only http:, https: and mailto:
// addresses are opened; anything else (file:, javascript:, a bare path, control characters) is
// refused, since addresses may come from settings or server answers. The address is never logged.
#include <functional>
#include <string>
#include <string_view>

namespace platform
{

struct UrlOpenResult
{
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

class UrlOpener
{
public:
    /// Hands the address to the desktop; returns false with the reason when that failed.
    using Launcher = std::function<bool(const std::string& url, std::string& error)>;

    /// The desktop's handler through SDL.
    UrlOpener();
    explicit UrlOpener(Launcher launcher) : _launcher(std::move(launcher)) {}

    UrlOpenResult open(std::string_view url) const;
    static bool isAllowed(std::string_view url);

    /// Opens with the desktop's handler.
    static UrlOpenResult openInDesktop(std::string_view url) { return UrlOpener().open(url); }

private:
    Launcher _launcher;
};

} // namespace platform
