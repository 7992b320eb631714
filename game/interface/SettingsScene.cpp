// The scene "SettingsScene": the settings panel "SettingsCanvas/Settings" with its main page
// "Settings_UI" (top bar and the entries under "Scroll View/Viewport/Content"), the language page
// "LanguagePanel" with its top bar "TopBarHolder2", and the statistics panel "StatisticsPanel".
#include "game/interface/SettingsScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/interface/MenuManager.h"
#include "game/interface/Settings.h"
#include "game/interface/SettingsPanelController.h"
#include "game/interface/StatisticsPanelController.h"

#include <functional>
#include <vector>

namespace
{
using engine::UiFactory;
using Handler = std::function<void()>;

// Slots lie 460 apart across and 120 apart down, so entries of 420 by 100 leave gaps of 40 and 20.
// Larger entries need wider steps in slot().
constexpr float kEntryWidth = 420.f;
constexpr float kEntryHeight = 100.f;
constexpr int kLanguageMinSize = 20;

engine::SpriteRef settingsSprite(const std::string& name)
{
    return engine::spriteFromPath("Sprites/Settings/" + name);
}

// The wording comes from the LocalizedText component for `key`, not from the string given to
// createText.
engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& key, engine::Vec2 at,
                    engine::Vec2 size, int fontSize)
{
    engine::Text& text = UiFactory::createText(parent, name, "", at, size, fontSize);
    text.setColor(engine::Color{0.15f, 0.12f, 0.1f, 1.f});
    text.gameObject().addComponent<engine::LocalizedText>(key);
    return text;
}

/// The place of entry `i`: two columns of rows from the top of the content; eleven rows fit.
engine::Vec2 slot(int i)
{
    // Even indices go left, odd ones right, and i / 2 is the row. Slot 5 gives x = 230 and y = 570
    // - 2 * 120 = 330. The eleventh row, slots 20 and 21, lies at y = -630.
    const float x = i % 2 == 0 ? -230.f : 230.f;
    return {x, 570.f - static_cast<float>(i / 2) * 120.f};
}

// Forwards to the public function, so the page's own entries and those added by later subsystems
// get the same size and placing.
engine::Button& entry(engine::GameObject& content, int i, const std::string& name, const std::string& key,
                      Handler handler)
{
    return SettingsScene::entry(content, i, name, key, std::move(handler));
}

/// A switch: its label beside a picture whose "Text" shows on or off.
void switchEntry(engine::GameObject& content, int i, const std::string& name, const std::string& key)
{
    // The picture's "Text" shows on or off.
    UiFactory::createButton(content, name, "ON", slot(i) + engine::Vec2{90.f, 0.f}, {200.f, kEntryHeight});
    label(content, name + "Label", key, slot(i) + engine::Vec2{-110.f, 0.f}, {200.f, kEntryHeight}, 36);
}

// The click handlers capture the three components by reference. That holds because they sit on the
// panel and its statistics child, in the same scene as the buttons that call them.
void buildMainPage(engine::GameObject& panel, SettingsPanelController& dialog, Settings& page,
                   StatisticsPanelController& statistics)
{
    // The names from here down to "Content" spell out SettingsPanelController::kContentPath.
    // Renaming or re-nesting one of them makes the dialog's lookups miss, and its null checks
    // would then leave the switches dead without an error.
    engine::GameObject& ui = UiFactory::createStretched(panel, "Settings_UI").gameObject();
    engine::GameObject& top = UiFactory::createImage(ui, "TopBarHolder1", {0.f, 720.f}, {960.f, 140.f}).gameObject();
    label(top, "Title", "Settings", {0.f, 0.f}, {600.f, 120.f}, 56);
    // No listener is added here: getExitButton() finds this button by its path, and the dialog
    // binds the exit click to it.
    UiFactory::createButton(top, "CloseButton", "X", {400.f, 0.f}, {110.f, 110.f});
    page.TopBarHolder1 = &top;

    engine::GameObject& scroll = UiFactory::createStretched(ui, "Scroll View", {0.f, 0.f, 160.f, 0.f}).gameObject();
    engine::GameObject& viewport = UiFactory::createStretched(scroll, "Viewport").gameObject();
    engine::GameObject& content = UiFactory::createStretched(viewport, "Content").gameObject();
    switchEntry(content, 0, SettingsPanelController::kSoundButton, "Sound");
    switchEntry(content, 1, SettingsPanelController::kMusicButton, "Music");
    // A holder with a child "Button" is used instead of a plain entry because the dialog looks for
    // "Button" and "Button/Text" below this object.
    engine::GameObject& social = SettingsScene::entryHolder(content, 2, SettingsPanelController::kSocialEntry);
    UiFactory::createButton(social, "Button", "Game Services", {0.f, 0.f}, {kEntryWidth, kEntryHeight})
        .onClick.addListener([&dialog] { dialog.OnSocialButtonClicked(); });
    // Has no handler, and the dialog hides it on waking, but it still takes slot 3.
    entry(content, 3, SettingsPanelController::kGameCenterEntry, "Game Center", nullptr);
    entry(content, 4, SettingsPanelController::kTutorialOffEntry, "TutorialOff",
          [&dialog] { dialog.OnTutorialOffClicked(); });
    entry(content, 5, "LanguageButton", "Language", [&page] { page.openLanguagePanel(); });
    entry(content, 6, "StatisticsButton", "Statistics", [&statistics] { statistics.switchStatisticsPanelState(); });
    entry(content, 7, "RestoreScore", "RestoreScore", [&dialog] { dialog.RestoreScore(); });
    entry(content, 8, "RestoreConsumables", "RestoreConsumables", [&dialog] { dialog.restoreConsumables(); });
    entry(content, 9, SettingsPanelController::kRestorePurchasesEntry, "RestorePurchases",
          [&dialog] { dialog.RestorePurchases(); });
    entry(content, 10, "FacebookButton", "Facebook", [&page] { page.OpenFacebook(); });
    entry(content, 11, "TwitterButton", "Twitter", [&page] { page.OpenTwitter(); });
    entry(content, 12, "InstagramButton", "Instagram", [&page] { page.OpenInstagram(); });
    entry(content, 13, "TermsButton", "Terms", [&page] { page.OpenTerms(); });
    entry(content, 14, "HelpButton", "Help", [&page] { page.OpenHelp(); });
    entry(content, 15, "TipsButton", "Tips", [&page] { page.OpenTips(); });
    entry(content, 16, "RateButton", "RateUs", [&page] { page.RateGame(); });
    entry(content, 17, "EmailButton", "EmailUs", [&page] { page.EmailUs(); });
    entry(content, 18, "DiscordButton", "Discord", [&dialog] { dialog.joinDiscord(); });
    // Takes slot 19, the last of the page's own, just before kFirstPartSlot. The text starts blank
    // and is handed to the page component through UserID.
    engine::Text& user = UiFactory::createText(content, "UserID", "", slot(19), {kEntryWidth, kEntryHeight}, 32);
    user.setColor(engine::Color{0.15f, 0.12f, 0.1f, 1.f});
    page.UserID = &user;
    // Comes last so that added parts find the page's own entries already in place.
    SettingsScene::runSceneParts(content, dialog);
}

// The top bar and the language panel are direct children of the panel, beside "Settings_UI" rather
// than inside it. The page component receives pointers to both, as it did for the main top bar, so
// that it can switch between the pages.
void buildLanguagePage(engine::GameObject& panel, Settings& page, MenuManager& menu)
{
    engine::GameObject& top = UiFactory::createImage(panel, "TopBarHolder2", {0.f, 720.f}, {960.f, 140.f}).gameObject();
    label(top, "Title", "Language", {0.f, 0.f}, {600.f, 120.f}, 56);
    UiFactory::createButton(top, "BackButton", "<", {-400.f, 0.f}, {110.f, 110.f})
        .onClick.addListener([&page] { page.closeLanguagePanel(); });
    page.TopBarHolder2 = &top;
    engine::GameObject& languages =
        UiFactory::createStretched(panel, "LanguagePanel", {0.f, 0.f, 160.f, 0.f}).gameObject();
    // Opaque, so that the main page's entries neither show through nor take taps meant for it.
    languages.addComponent<engine::Image>().setColor(DialogLayout::kPanelColor);
    int i = 0;
    for (const MenuManager::Choice& choice : MenuManager::choices())
    {
        // A copy of its own, captured by value below, because the click comes long after this loop
        // has ended.
        const std::string operation(choice.operation);
        const std::string name = platform::SystemLanguage::name(choice.language);
        // Three columns, 300 apart across and 130 apart down. The fifth choice, i = 4, lands at x
        // = -300 + 1 * 300 = 0 and y = 600 - 1 * 130 = 470. Buttons of 280 by 110 leave gaps of 20
        // both ways.
        const engine::Vec2 at{-300.f + static_cast<float>(i % 3) * 300.f, 600.f - static_cast<float>(i / 3) * 130.f};
        engine::Button& button = UiFactory::createButton(languages, operation, name, at, {280.f, 110.f});
        button.onClick.addListener([&menu, operation] { menu.choose(operation); });
        // The longer names ("ChineseTraditional") shrink to stay inside their button.
        engine::Text& text = *button.gameObject().findChild("Text")->getComponent<engine::Text>();
        // The upper limit is the size the button already has, so fitting can only shrink a name,
        // down to 20 at the least, and short names keep their normal size.
        text.setResizeTextRange(kLanguageMinSize, text.fontSize());
        text.setResizeTextForBestFit(true);
        ++i;
    }
    page.LanguagePanel = &languages;
}

// Builds from back to front: the dimmer, the panel, then the pages. The components are added
// before the pages because the page builders need references to them for their click handlers.
void buildSettingsScene(engine::Scene& scene)
{
    engine::Canvas& canvas = UiFactory::createCanvas(scene, "SettingsCanvas");
    UiFactory::createStretched(canvas.gameObject(), "Dimmer")
        .gameObject()
        .addComponent<engine::Image>()
        .setColor(engine::Color{0.f, 0.f, 0.f, 0.6f});
    engine::GameObject& panel = UiFactory::createImage(canvas.gameObject(), "Settings", {0.f, 0.f}, {980.f, 1600.f},
                                                       nullptr, DialogLayout::kPanelColor)
                                    .gameObject();
    // The dialog finds this object by the name "ClickSound". Play on awake is turned off so that
    // opening the settings makes no sound.
    engine::GameObject& click = UiFactory::createUiObject(panel, "ClickSound").gameObject();
    engine::AudioSource& sound = click.addComponent<engine::AudioSource>();
    sound.setPlayOnAwake(false);
    sound.setClip(engine::AudioClip::load("Sounds/Click"));

    // The components wake once the whole scene is built, so they find every child.
    auto& dialog = panel.addComponent<SettingsPanelController>();
    // Both sprites must be set before the dialog's start(), which draws the switches with them for
    // the first time.
    dialog.EnabledButton = settingsSprite("SwitchOn");
    dialog.DisabledButton = settingsSprite("SwitchOff");
    auto& page = panel.addComponent<Settings>();
    auto& menu = panel.addComponent<MenuManager>();
    // Created ahead of the pages because the main page's Statistics button captures its
    // controller. That puts it behind them in sibling order, which the last step of this function
    // corrects.
    engine::GameObject& statisticsPanel = UiFactory::createStretched(panel, "StatisticsPanel").gameObject();
    auto& statistics = statisticsPanel.addComponent<StatisticsPanelController>();
    buildMainPage(panel, dialog, page, statistics);
    buildLanguagePage(panel, page, menu);
    StatisticsPanelController::buildContent(statisticsPanel);
    // The statistics panel is drawn over both pages.
    statisticsPanel.setAsLastSibling();
}

// A static inside a function is created on first use. Parts can therefore be added from static
// initialisers in other source files, whatever order those run in; a plain global might not be
// constructed yet.
std::vector<SettingsScene::ScenePart>& sceneParts()
{
    static std::vector<SettingsScene::ScenePart> parts;
    return parts;
}

// Constructed during static initialisation, this ties the builder to the scene's name, so no other
// code here calls buildSettingsScene() directly.
engine::SceneRegistration g_scene(SettingsPanelController::kSceneName, &buildSettingsScene);
} // namespace

// Parts are not removed after a run, so each build of the scene runs them again. One added after a
// build shows up only in the next.
void SettingsScene::addScenePart(ScenePart part)
{
    sceneParts().push_back(std::move(part));
}

// A part must not call addScenePart() while it runs: growing the vector would invalidate this
// loop.
void SettingsScene::runSceneParts(engine::GameObject& content, SettingsPanelController& dialog)
{
    for (const ScenePart& part : sceneParts())
        part(content, dialog);
}

// holderButton() creates the button at the origin of its parent; placing it afterwards moves it to
// slot `i`.
engine::Button& SettingsScene::entry(engine::GameObject& content, int i, const std::string& name,
                                     const std::string& key, std::function<void()> handler)
{
    engine::Button& button = holderButton(content, name, key, std::move(handler));
    UiFactory::place(*button.gameObject().getComponent<engine::RectTransform>(), slot(i), {kEntryWidth, kEntryHeight});
    return button;
}

// The key doubles as the first caption until LocalizedText replaces it. An empty handler is not
// added, because calling an empty std::function throws; such a button simply does nothing when
// tapped.
engine::Button& SettingsScene::holderButton(engine::GameObject& holder, const std::string& name, const std::string& key,
                                            std::function<void()> handler)
{
    engine::Button& button = UiFactory::createButton(holder, name, key, {0.f, 0.f}, {kEntryWidth, kEntryHeight});
    if (engine::GameObject* text = button.gameObject().findChild("Text"))
        text->addComponent<engine::LocalizedText>(key);
    if (handler)
        button.onClick.addListener(std::move(handler));
    return button;
}

// The holder has the size of a normal entry, so a button made by holderButton() at its centre
// covers it exactly.
engine::GameObject& SettingsScene::entryHolder(engine::GameObject& content, int i, const std::string& name)
{
    engine::GameObject& holder = UiFactory::createUiObject(content, name).gameObject();
    UiFactory::place(*holder.getComponent<engine::RectTransform>(), slot(i), {kEntryWidth, kEntryHeight});
    return holder;
}
