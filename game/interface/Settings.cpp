/*
 * Switches the dialog between its main and language pages and opens outside links. The link
 * methods only put together an address from the build's settings; openLink() then does the checks
 * and the opening for all of them. An empty address is the agreed sign for "not configured", so
 * the methods that add a suffix must pass it on empty instead of returning the suffix alone.
 */
#include "game/interface/Settings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IInternetConnectionHandler.h"
#include "game/foundation/ILinkOpener.h"
#include "game/foundation/Service.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/UriEscape.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

namespace
{
constexpr const char* kSettingsUi = "Settings_UI";
constexpr const char* kLine = "\n";
constexpr const char* kRule = "________";

// Accepts null, so a page with an unassigned reference still switches its other parts.
void show(engine::GameObject* object, bool shown)
{
    if (object)
        object->setActive(shown);
}
} // namespace

// Begins with the language page closed. TopBarHolder1 is not touched and keeps the state the scene
// gave it.
void Settings::start()
{
    show(LanguagePanel.get(), false);
    show(TopBarHolder2.get(), false);
    if (UserID)
        UserID->setText(kUserIdPrefix + engine::PlayerPrefs::GetString(kUserIdPref));
}

void Settings::openLanguagePanel()
{
    show(LanguagePanel.get(), true);
    show(TopBarHolder2.get(), true);
    show(TopBarHolder1.get(), false);
}

// Reverses openLanguagePanel(); the two top bars swap, so a change to one method needs its mirror
// in the other.
void Settings::closeLanguagePanel()
{
    show(LanguagePanel.get(), false);
    show(TopBarHolder2.get(), false);
    show(TopBarHolder1.get(), true);
}

std::string Settings::setting(const char* key)
{
    return platform::Settings::current().getString(key);
}

// The connection is checked before the address, so an offline player sees the panel even for a
// link that is not configured. The text in what is used only for the log.
void Settings::openLink(const std::string& what, const std::string& address)
{
    if (DoubleClickSuppressor::suppress())
        return;
    IInternetConnectionHandler& connection = Service<IInternetConnectionHandler>::get();
    if (!connection.playerIsConnected())
    {
        if (engine::GameObject* ui = gameObject().findChild(kSettingsUi))
            connection.activateNotConnectedPanel(*ui);
        // Returns even if "Settings_UI" was not found; offline, no link is opened.
        return;
    }
    if (address.empty())
    {
        engine::Log::info("Settings: no address is set for " + what);
        return;
    }
    if (!Service<ILinkOpener>::get().open(address))
        engine::Log::warning("Settings: the address for " + what + " could not be opened");
}

void Settings::OpenFacebook()
{
    openLink("Facebook", setting(platform::SettingKey::kFacebookPageUrl));
}

void Settings::OpenTwitter()
{
    openLink("Twitter", setting(platform::SettingKey::kTwitterPageUrl));
}

void Settings::OpenInstagram()
{
    openLink("Instagram", setting(platform::SettingKey::kInstagramPageUrl));
}

void Settings::OpenTerms()
{
    const std::string site = setting(platform::SettingKey::kMakerWebAddress);
    // The suffix is appended directly, so the configured address has to end with a slash.
    openLink("the privacy settings", site.empty() ? site : site + "privacy-settings-app/");
}

void Settings::OpenHelp()
{
    openLink("the maker's page", setting(platform::SettingKey::kMakerWebAddress));
}

void Settings::OpenTips()
{
    const std::string site = setting(platform::SettingKey::kGameWebAddress);
    openLink("the FAQ", site.empty() ? site : site + "faq");
}

// Needs both settings and returns an empty address if either is missing. The id is escaped because
// it is a query value: "a&b" becomes "a%26b" and stays one parameter.
std::string Settings::storePageAddress()
{
    const std::string base = setting(platform::SettingKey::kStoreBaseUrl);
    const std::string id = setting(platform::SettingKey::kStoreId);
    if (base.empty() || id.empty())
        return {};
    return base + "store/apps/details?id=" + platform::UriEscape::escape(id);
}

void Settings::RateGame()
{
    openLink("the store page", storePageAddress());
}

std::string Settings::mailBody()
{
    // Two line breaks make one blank line; two of these in a row, as after the first sentence,
    // make three. The two rules frame the details about the user and device.
    const std::string two = std::string(kLine) + kLine;
    return "Please Enter your message here" + two + two + kRule + two + "Please Do Not Modify This" + two +
           "Userid: " + kUserIdPrefix + engine::PlayerPrefs::GetString(kUserIdPref) + two +
           "Build: " + platform::DeviceInfo::appVersion() + two + "Model: " + platform::DeviceInfo::deviceModel() +
           two + "OS: " + platform::DeviceInfo::operatingSystem() + two + kRule;
}

void Settings::EmailUs()
{
    // The "?" and "&" that separate the mail's fields must stay unescaped, so subject and body are
    // escaped one by one before joining. An "&" in the device model then arrives as "%26" and does
    // not begin a new field, and the body's line breaks become "%0A".
    const std::string mailbox = setting(platform::SettingKey::kSupportMailAddress);
    // The mailbox is the build's own; only the texts are escaped.
    const std::string address = mailbox.empty()
                                    ? mailbox
                                    : "mailto:" + mailbox + "?subject=" + platform::UriEscape::escape(kMailSubject) +
                                          "&body=" + platform::UriEscape::escape(mailBody());
    openLink("the feedback mail", address);
}
