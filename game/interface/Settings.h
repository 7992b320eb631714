#pragma once
// The page of the settings dialog: the language page switch, the player's user id ("RVK" + the
// preference "userid") and the links. A link acts after the click debounce; offline it shows the
// not-connected panel under "Settings_UI" instead; an address that the build's settings leave
// empty opens nothing (logged). The feedback mail escapes every byte of subject and body but the
// unreserved characters, so no device or preference value can change the address.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

class Settings : public engine::Component
{
public:
    static constexpr const char* kUserIdPrefix = "RVK";
    static constexpr const char* kUserIdPref = "userid";
    static constexpr const char* kMailSubject = "Ravelwick / FEEDBACK/SUGGESTION";

    void openLanguagePanel();
    void closeLanguagePanel();
    void OpenFacebook();
    void OpenTwitter();
    void OpenInstagram();
    void OpenTerms();
    void OpenHelp();
    void OpenTips();
    void RateGame();
    void EmailUs();

    /// The game's page in the store: storeBaseUrl + "store/apps/details?id=" + the escaped store id.
    static std::string storePageAddress();
    /// The feedback mail's body before escaping.
    static std::string mailBody();

    engine::Ref<engine::GameObject> LanguagePanel;
    engine::Ref<engine::Text> UserID;
    engine::Ref<engine::GameObject> TopBarHolder1;
    engine::Ref<engine::GameObject> TopBarHolder2;

protected:
    void start() override;

private:
    /// The debounce and the connection check; then opens the address (empty: logged, nothing opens).
    void openLink(const std::string& what, const std::string& address);
    static std::string setting(const char* key);
};
