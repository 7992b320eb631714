#pragma once
// Stand-in of the native share sheet: the shared text goes to the clipboard and a short notice
// says so. Without a video subsystem (headless runs) there is no clipboard; the text is then kept
// here and logged.
#include "platform/sdk/SdkModule.h"

#include <string>

namespace platform
{

class ShareSheet : public SdkModule
{
public:
    static constexpr double kNoticeSeconds = 2.5;
    static constexpr const char* kNoticeText = "Copied to the clipboard";
    static constexpr const char* kSharedText = "Text shared";

    static ShareSheet& instance();

    /// Shares `text`; true when it reached the system clipboard.
    bool share(const std::string& text);
    const std::string& lastSharedText() const { return _lastText; }

    /// The notice the drawing layer shows while it is visible.
    bool isNoticeVisible() const { return realNow() < _noticeUntil; }
    const std::string& noticeText() const { return _notice; }
    /// Real seconds (since the engine started) until which the notice shows.
    double noticeUntil() const { return _noticeUntil; }

private:
    std::string _lastText;
    std::string _notice;
    double _noticeUntil = -1.0;
};

} // namespace platform
