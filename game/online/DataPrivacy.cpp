/*
 * Builds a consent dialog and keeps its visibility in step with one stored preference. The
 * preference is the only state: update compares it with the panel in each frame, and the confirm
 * button changes it. The two page buttons share openPage, which joins the configured address with
 * a fixed path and hands the result to the link opener.
 */
#include "game/online/DataPrivacy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/ILinkOpener.h"
#include "game/foundation/Service.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

namespace
{
using engine::UiFactory;

constexpr engine::Vec2 kButtonSize{380.f, 120.f};

engine::Text& localizedText(engine::GameObject& parent, const std::string& name, const std::string& key,
                            engine::Vec2 at, engine::Vec2 size, int fontSize)
{
    engine::Text& text = DialogLayout::darkText(parent, name, at, size, fontSize);
    text.gameObject().addComponent<engine::LocalizedText>(key);
    return text;
}

engine::Button& localizedButton(engine::GameObject& parent, const std::string& name, const std::string& key,
                                engine::Vec2 at)
{
    engine::Button& button = UiFactory::createButton(parent, name, key, at, kButtonSize);
    // The key also goes to createButton, so a button without a "Text" child gets no translation
    // and keeps what createButton made of the key.
    if (engine::GameObject* label = button.gameObject().findChild("Text"))
        label->addComponent<engine::LocalizedText>(key);
    return button;
}
} // namespace

engine::GameObject& DataPrivacy::buildPanel(engine::GameObject& hud, DataPrivacy& owner)
{
    engine::GameObject& panel = UiFactory::createStretched(hud, kPanelName).gameObject();
    panel.addComponent<engine::Image>().setColor(engine::Color{0.f, 0.f, 0.f, 0.7f});
    UiFactory::createImage(panel, "Box", {0.f, 0.f}, {920.f, 900.f}, nullptr, DialogLayout::kPanelColor);
    localizedText(panel, "Title", "DataPrivacyTitle", {0.f, 340.f}, {800.f, 120.f}, 56);
    localizedText(panel, "Text", "DataPrivacyText", {0.f, 100.f}, {800.f, 320.f}, 36);
    // The two page buttons sit 420 apart and are 380 wide, which leaves 40 between them. The
    // listeners hold owner by reference, so it must live as long as the buttons can be clicked.
    localizedButton(panel, "TermsButton", "Terms", {-210.f, -150.f})
        .onClick.addListener([&owner] { owner.openTermsURL(); });
    localizedButton(panel, "PrivacyPolicyButton", "PrivacyPolicy", {210.f, -150.f})
        .onClick.addListener([&owner] { owner.openPrivacyPolicyURL(); });
    localizedButton(panel, "ConfirmButton", "DataPrivacyConfirm", {0.f, -320.f})
        .onClick.addListener([&owner] { owner.closeDataPrivacyPanel(); });
    owner.DataPrivacyPanel = &panel;
    return panel;
}

bool DataPrivacy::confirmed()
{
    return !engine::PlayerPrefs::GetString(dataPrivacyPlayerPrefsKey).empty();
}

void DataPrivacy::start()
{
    // Over every HUD object, also those that later parts of the scene placed.
    if (DataPrivacyPanel)
        DataPrivacyPanel->setAsLastSibling();
    // Sets the right visibility now instead of leaving it to the next update.
    update();
}

void DataPrivacy::update()
{
    // Equal values mean a mismatch: shown (true) though confirmed (true), or hidden (false) though
    // not confirmed (false). Only then is setActive called.
    if (DataPrivacyPanel && DataPrivacyPanel->activeSelf() == confirmed())
        DataPrivacyPanel->setActive(!confirmed());
}

void DataPrivacy::openDataPrivacyPanel()
{
    if (DataPrivacyPanel)
        DataPrivacyPanel->setActive(true);
}

void DataPrivacy::closeDataPrivacyPanel()
{
    // The value is stored before the panel is hidden, because update would show it again while the
    // preference is empty.
    engine::PlayerPrefs::SetString(dataPrivacyPlayerPrefsKey, kCheckedValue);
    engine::PlayerPrefs::Save();
    if (DataPrivacyPanel)
        DataPrivacyPanel->setActive(false);
}

void DataPrivacy::openPage(const std::string& what, const char* path)
{
    if (DoubleClickSuppressor::suppress())
        return;
    const std::string site = platform::Settings::current().getString(platform::SettingKey::kMakerWebAddress);
    if (site.empty())
    {
        engine::Log::info("DataPrivacy: no address is set for " + what);
        return;
    }
    // Address and path are joined without a separator and the paths have no leading slash, so the
    // setting must end with one.
    if (!Service<ILinkOpener>::get().open(site + path))
        engine::Log::warning("DataPrivacy: the address for " + what + " could not be opened");
}

void DataPrivacy::openTermsURL()
{
    openPage("the privacy settings", kTermsPath);
}

void DataPrivacy::openPrivacyPolicyURL()
{
    openPage("the privacy policy", kPrivacyPolicyPath);
}
