#include "platform/sdk/Invites.h"

#include "engine/core/Log.h"

#include <algorithm>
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
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const int high = i + 2 < text.size() && text[i] == '%' ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low >= 0)
        {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
        else
            out += text[i] == '+' ? ' ' : text[i];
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

LinkParameters Invites::parametersOf(const std::string& url)
{
    LinkParameters parameters;
    const size_t question = url.find('?');
    if (question == std::string::npos)
        return parameters;
    std::string_view query(url);
    query = query.substr(question + 1, url.find('#', question) - question - 1);
    while (!query.empty())
    {
        const size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        const size_t equals = std::min(pair.find('='), pair.size());
        if (equals > 0)
            parameters[percentDecoded(pair.substr(0, equals))] =
                percentDecoded(pair.substr(std::min(equals + 1, pair.size())));
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return parameters;
}

void Invites::openedThroughLink(const std::string& url)
{
    scriptOpenedFromLink(parametersOf(url));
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
