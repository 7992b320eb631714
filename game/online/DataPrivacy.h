#pragma once
// The consent panel of every business scene: "Game_UI/DataPrivacyPanel" covers the HUD (it takes
// every tap) while the preference "dataPrivacy" is empty or absent; its "ConfirmButton" stores
// "checked" and hides it, "TermsButton" and "PrivacyPolicyButton" open the maker's pages under the
// setting makerWebAddress through ILinkOpener. The component sits on "Game_UI"; buildPanel makes
// the panel there and the component takes it when it wakes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine
{
class GameObject;
}

class DataPrivacy : public engine::Component
{
public:
    static constexpr const char* dataPrivacyPlayerPrefsKey = "dataPrivacy";
    static constexpr const char* kCheckedValue = "checked";
    static constexpr const char* kPanelName = "DataPrivacyPanel";
    static constexpr const char* kTermsPath = "privacy-settings-app/";
    static constexpr const char* kPrivacyPolicyPath = "website-privacy-policy/";

    /// The panel under the HUD canvas, with its texts and three buttons bound to `owner`.
    static engine::GameObject& buildPanel(engine::GameObject& hud, DataPrivacy& owner);

    void openDataPrivacyPanel();
    void closeDataPrivacyPanel();
    void openTermsURL();
    void openPrivacyPolicyURL();

    engine::Ref<engine::GameObject> DataPrivacyPanel;

protected:
    void start() override;
    void update() override;

private:
    static bool confirmed();
    static void openPage(const std::string& what, const char* path);
};
