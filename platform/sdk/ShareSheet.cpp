/*
 * Puts the shared text on the SDL clipboard when video is up, and starts a timed notice whose
 * wording tells whether that worked.
 */
#include "platform/sdk/ShareSheet.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace platform
{

ShareSheet& ShareSheet::instance()
{
    return instanceOf<ShareSheet>();
}

bool ShareSheet::share(const std::string& text)
{
    _lastText = text;
    bool onClipboard = false;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        engine::Log::info("share: no clipboard without a display; shared text: " + text);
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        engine::Log::warning(std::string("share: clipboard refused the text: ") + SDL_GetError());
    else
        onClipboard = true;
    _notice = onClipboard ? kNoticeText : kSharedText;
    // Each share restarts the period: one at 10.0 shows until 12.5.
    _noticeUntil = realNow() + kNoticeSeconds;
    return onClipboard;
}

} // namespace platform
