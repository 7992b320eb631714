#pragma once
// Stand-in of the social-invites SDK. It initialises itself shortly after first use; a referral
// listener then receives the link parameters of the link that opened the app (an empty map when
// none did), once per registration, and again whenever a link opens the running app. The app hands
// it the opening link as a phone does (openedThroughLink): the link's query parameters are its
// parameters. The invite view reports whether it was shown or cancelled.
#include "platform/sdk/SdkModule.h"

#include <deque>
#include <functional>
#include <map>
#include <string>

namespace platform
{

using LinkParameters = std::map<std::string, std::string>;

struct InviteContent
{
    /// "[APP_INVITE_URL]" in the text is replaced by the invitation link.
    std::string text;
    std::string subject;
    std::string imageUrl;
    LinkParameters linkParameters;
};

enum class InviteViewResult
{
    Shown,
    Cancelled,
    NotInitialized
};

class Invites : public SdkModule
{
public:
    static constexpr double kInitializeSeconds = 0.5;
    static constexpr const char* kLinkBase = "https://ravelwick.app.link/invite";
    static constexpr const char* kLinkPlaceholder = "[APP_INVITE_URL]";

    Invites();
    static Invites& instance();

    bool isInitialized() const { return _initialized; }
    /// Replaces the listener; it is called with the session's link parameters once initialised.
    void setReferralListener(std::function<void(const LinkParameters&)> listener);
    /// Shows the invite view; `done` receives the outcome on a later frame.
    void showInviteView(const InviteContent& content, std::function<void(InviteViewResult)> done);
    /// The invitation link for the parameters (query-encoded after kLinkBase).
    static std::string linkFor(const LinkParameters& parameters);
    /// The app was opened through this link: its query parameters, percent-decoded ("+" is a
    /// blank), become the link parameters that a registered listener hears.
    void openedThroughLink(const std::string& url);
    /// The query parameters of a link; a parameter without "=" has the empty value.
    static LinkParameters parametersOf(const std::string& url);
    /// The text of the last invitation shown, with its link in place.
    const std::string& lastInviteText() const { return _lastInviteText; }

    // --- Test hooks ---
    /// The app was opened through a link with these parameters: a registered listener hears it.
    void scriptOpenedFromLink(LinkParameters parameters);
    /// Whether the next invite view is cancelled by the player (default: shown).
    void scriptNextInviteView(InviteViewResult result) { _viewScripts.push_back(result); }

private:
    void deliverToListener();

    bool _initialized = false;
    LinkParameters _session;
    std::function<void(const LinkParameters&)> _listener;
    std::deque<InviteViewResult> _viewScripts;
    std::string _lastInviteText;
};

} // namespace platform
