/*
 * Joins a fixed invitation with the web address read from the current settings at each call, and
 * passes the text to the share sheet.
 */
#include "game/shop/ShareApp.h"

#include "platform/sdk/ShareSheet.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

std::string ShareApp::shareAppText()
{
    return "Check this game out and rule New York: Ravelwick " +
           platform::Settings::current().getString(platform::SettingKey::kGameWebAddress);
}

void ShareApp::shareApp()
{
    platform::ShareSheet::instance().share(shareAppText());
}
