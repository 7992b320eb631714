#include "platform/sdk/Invites.h"

#include "engine/core/Log.h"

#include <cctype>
#include <cstdio>

namespace platform
{
namespace
{
std::string percentEncoded(const std::string& text)
{
    std::string out;
    for (unsigned char c : text)
    {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
        {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}
} // namespace

Invites::Invites()
{
    post(kInitializeSeconds,
         [this]
         {
             _initialized = true;
             deliverToListener();
         });
}

Invites& Invites::instance()
{
    return instanceOf<Invites>();
}

void Invites::setReferralListener(std::function<void(const LinkParameters&)> listener)
{
    _listener = std::move(listener);
    if (_initialized)
        post(0.0, [this] { deliverToListener(); });
}

void Invites::deliverToListener()
{
    // Copy: the listener may replace itself.
    if (auto listener = _listener)
        listener(_session);
}

void Invites::scriptOpenedFromLink(LinkParameters parameters)
{
    _session = std::move(parameters);
    if (_initialized)
        post(0.0, [this] { deliverToListener(); });
}

std::string Invites::linkFor(const LinkParameters& parameters)
{
    std::string link = kLinkBase;
    char separator = '?';
    for (const auto& [key, value] : parameters)
    {
        link += separator + percentEncoded(key) + "=" + percentEncoded(value);
        separator = '&';
    }
    return link;
}

void Invites::showInviteView(const InviteContent& content, std::function<void(InviteViewResult)> done)
{
    InviteViewResult result = InviteViewResult::NotInitialized;
    if (_initialized)
    {
        result = _viewScripts.empty() ? InviteViewResult::Shown : _viewScripts.front();
        if (!_viewScripts.empty())
            _viewScripts.pop_front();
    }
    if (result == InviteViewResult::Shown)
    {
        std::string text = content.text;
        const std::string placeholder = kLinkPlaceholder;
        if (size_t at = text.find(placeholder); at != std::string::npos)
            text.replace(at, placeholder.size(), linkFor(content.linkParameters));
        _lastInviteText = text;
        engine::Log::info("invite: " + text);
    }
    post(0.0,
         [result, done = std::move(done)]
         {
             if (done)
                 done(result);
         });
}

} // namespace platform
