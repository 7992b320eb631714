// The additive scene "PlayerProfile": the canvas "PlayerProfileCanvas" with its tab bar (the
// buttons "ProfileTabButton", "RankingTabButton", "BoostTabButton" and "Exit"), the tabs
// "ProfilePanel", "FriendRanking" and "FriendshipBoost" (shown first), and the overlays: the
// portrait chooser "SelectProfilePanel", the friend dialog "FriendProfilePanel", the referral
// rewards "CollectRewardPanel", the name-taken notice and the refresh-error notice.
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/interface/RefreshErrorPanelController.h"
#include "game/online/FriendProfilePanelController.h"
#include "game/online/PlayerProfile.h"
#include "game/online/PlayerProfileBottomNavBarController.h"
#include "game/online/PlayerProfileLayout.h"
#include "game/online/PlayerProfilePanelController.h"
#include "game/online/PlayerProfileSocialTabs.h"
#include "game/online/SelectPlayerProfilePicture.h"

namespace
{
using engine::GameObject;
using engine::UiFactory;
using L = PlayerProfileLayout;

constexpr const char* kSceneName = "PlayerProfile";
constexpr const char* kCanvas = "PlayerProfileCanvas";
// Both strips are insets of tab(), so a tab's content never reaches under the header or the bar.
// Positions count from the canvas centre, with the lower edge at -960 and the upper edge at 960.
constexpr float kBarHeight = 220.f;
constexpr float kHeaderHeight = 160.f;

// Collects count sprites whose names end in consecutive numbers, beginning with first. The stem
// "Location" with 1 and 15 gives Location1 to Location15 at positions 0 to 14.
std::vector<engine::SpriteRef> numbered(const std::string& stem, int first, int count)
{
    std::vector<engine::SpriteRef> list;
    for (int i = first; i < first + count; ++i)
        list.push_back(L::sprite(stem + std::to_string(i)));
    return list;
}

GameObject& tab(GameObject& canvas, const std::string& name)
{
    return UiFactory::createStretched(canvas, name, {0.f, 0.f, kHeaderHeight, kBarHeight}).gameObject();
}

void buildNameAndPortrait(GameObject& content, PlayerProfilePanelController& profile)
{
    GameObject& name =
        UiFactory::createStretched(L::panel(content, "Name", {0.f, 680.f}, {960.f, 130.f}), "Name").gameObject();
    DialogLayout::darkText(name, "Label", {-370.f, 0.f}, {200.f, 100.f}, 44).setText("Name");
    // The image is the visible face of the field and carries the InputField component itself. The
    // edited text is a child, 20 units narrower and 10 lower in height, so that the letters keep
    // off the edge.
    engine::Image& face = UiFactory::createImage(name, "InputField", {100.f, 0.f}, {700.f, 110.f});
    engine::InputField& field = face.gameObject().addComponent<engine::InputField>();
    field.setTextComponent(&L::plainText(face.gameObject(), "Text", {0.f, 0.f}, {680.f, 100.f}, 40));

    GameObject& block = L::panel(content, "Profile", {0.f, 380.f}, {960.f, 420.f});
    engine::Button& portrait = L::button(block, "ProfilePicture", "", {-300.f, 0.f}, {320.f, 320.f});
    // Until a profile is loaded (a game without a user id has none) the default portrait and the first
    // business show.
    UiFactory::createImage(portrait.gameObject(), "ProfileImage", {0.f, 0.f}, {280.f, 280.f},
                           L::sprite("Portrait" + std::to_string(PlayerProfile::kDefaultPictureIndex)))
        .setRaycastTarget(false);
    // The listener holds a plain reference, so the controller has to live as long as the button.
    // Both hang below the same tab object.
    portrait.onClick.addListener([&profile] { profile.openSelectProfilePanel(); });
    profile.profilePictureButton = &portrait;
    GameObject& location = UiFactory::createUiObject(block, "LocationInformation").gameObject();
    UiFactory::place(*location.getComponent<engine::RectTransform>(), {180.f, 0.f}, {560.f, 400.f});
    // Only a picture: it takes no taps, unlike the portrait beside it, which is a button.
    UiFactory::createImage(location, "Image", {0.f, 50.f}, {400.f, 240.f}, L::sprite("Location1"))
        .setRaycastTarget(false);
    DialogLayout::darkText(location, "ContentText01", {0.f, -150.f}, {540.f, 80.f}, 40);
}

// Builds the own-profile tab with its controller on the tab's root. The controller is added before
// the blocks because the portrait's listener needs a reference to it.
PlayerProfilePanelController& buildProfileTab(GameObject& canvas)
{
    GameObject& root = tab(canvas, "ProfilePanel");
    GameObject& viewport = UiFactory::createStretched(root, "Viewport").gameObject();
    GameObject& content = UiFactory::createStretched(viewport, "Content").gameObject();
    auto& profile = root.addComponent<PlayerProfilePanelController>();
    buildNameAndPortrait(content, profile);
    L::progressBlocks(content, 140.f);
    // The positions are what the lookups count on. Portraits begin at 0, so index 3 is at position
    // 3; locations begin at 1, so business number 15 is at position 14. A changed start or count
    // would shift or cut off pictures.
    profile.profilePictureSprites = numbered("Portrait", 0, 8);
    profile.locationSprites = numbered("Location", 1, 15);
    // This tab and the ranking tab are built inactive while the boost tab is not, which is why the
    // scene opens on the boost tab.
    root.setActive(false);
    return profile;
}

// Places portrait i in a grid of four columns and two rows. Tile 6 is in column 6 % 4 = 2, so x =
// -360 + 480 = 120, and in the lower row at y = -300. There are places for eight tiles; a tile 8
// would land on tile 4.
void buildTile(GameObject& content, int i)
{
    const float x = -360.f + 240.f * static_cast<float>(i % 4);
    const float y = i < 4 ? 20.f : -300.f;
    engine::Button& tile =
        L::button(content, SelectPlayerProfilePicture::kTilePrefix + std::to_string(i), "", {x, y}, {220.f, 280.f});
    GameObject& t = tile.gameObject();
    // The children go from back to front. The glow is as large as the tile and the picture is
    // smaller, so the glow shows as a border around it; the two icons come last and lie over the
    // picture's lower corners.
    UiFactory::createImage(t, "SelectedGlow", {0.f, 0.f}, {220.f, 280.f}, nullptr, {1.f, 0.85f, 0.2f, 1.f})
        .setRaycastTarget(false);
    UiFactory::createImage(t, "Picture", {0.f, 20.f}, {190.f, 190.f}, L::sprite("Portrait" + std::to_string(i)))
        .setRaycastTarget(false);
    UiFactory::createImage(t, "SelectedIcon", {70.f, -105.f}, {60.f, 60.f}, L::sprite("Check")).setRaycastTarget(false);
    UiFactory::createImage(t, "LockIcon", {-70.f, -105.f}, {60.f, 60.f}, L::sprite("Lock")).setRaycastTarget(false);
}

// Builds the portrait chooser. Its component sits on "Content", one level below the overlay, while
// the profile controller is given the overlay's root, so opening the chooser affects the dimmed
// background and the content together.
void buildChooser(GameObject& canvas, PlayerProfilePanelController& profile)
{
    GameObject& root = L::overlay(canvas, "SelectProfilePanel");
    GameObject& content = L::panel(root, "Content", {0.f, 0.f}, {1020.f, 1500.f});
    GameObject& shown = L::panel(content, "SelectedProfilePanel", {0.f, 460.f}, {960.f, 440.f});
    UiFactory::createImage(shown, "ProfilePicture", {-270.f, 0.f}, {360.f, 360.f}).setRaycastTarget(false);
    DialogLayout::darkText(shown, "ProfilePictureName", {200.f, 80.f}, {520.f, 100.f}, 44);
    DialogLayout::darkText(shown, "ContentText02", {200.f, -80.f}, {520.f, 100.f}, 40);
    auto& chooser = content.addComponent<SelectPlayerProfilePicture>();
    // The loop index is the portrait's index as well as the end of the tile's name. The name's
    // stem is the chooser's own constant, so both sides change together.
    for (int i = 0; i < SelectPlayerProfilePicture::kPortraits; ++i)
        buildTile(content, i);
    L::button(content, "Exit", "X", {440.f, 680.f}, {110.f, 110.f})
        .onClick.addListener([&chooser] { chooser.onExitButtonClicked(); });
    chooser._playerProfilePanelController = &profile;
    chooser.pictureContent = &content;
    profile.selectProfilePanel = &root;
}

// Builds two notices with different owners. The name-taken notice belongs to the profile
// controller alone, while the refresh-error notice is handed out through out, because both social
// tabs share it.
void buildNotices(GameObject& canvas, PlayerProfilePanelController& profile, PlayerProfileSocialTabs::Notices& out)
{
    GameObject& taken = L::overlay(canvas, "NameAlreadyExistsPanel");
    GameObject& takenPanel = L::panel(taken, "Panel", {0.f, 0.f}, {900.f, 500.f});
    DialogLayout::darkText(takenPanel, "Text", {0.f, 80.f}, {840.f, 200.f}, 44).setText("This name is taken.");
    L::button(takenPanel, "CloseButton", "OK", {0.f, -150.f}, {300.f, 120.f})
        .onClick.addListener([&profile] { profile.closeNameAlreadyExistsPanel(); });
    profile.nameAlreadyExistsPanel = &taken;

    GameObject& error = L::overlay(canvas, "RefreshErrorPanel");
    GameObject& errorPanel = L::panel(error, "Panel", {0.f, 0.f}, {900.f, 500.f});
    DialogLayout::darkText(errorPanel, "Text", {0.f, 80.f}, {840.f, 200.f}, 44).setText("No connection.");
    auto& errorController = error.addComponent<RefreshErrorPanelController>();
    L::button(errorPanel, "ExitButton", "OK", {0.f, -150.f}, {300.f, 120.f})
        .onClick.addListener([&errorController] { errorController.onExitButtonClicked(); });
    out.refreshError = &error;
}

// Builds the dialog for one friend. Its pictures get no sprite here because they depend on the
// friend shown; the dialog is given the profile controller, which holds the portrait and business
// sprites, instead of lists of its own.
FriendProfilePanelController& buildFriendDialog(GameObject& canvas, PlayerProfilePanelController& profile)
{
    GameObject& root = L::overlay(canvas, "FriendProfilePanel");
    GameObject& content = L::panel(root, "Content", {0.f, 0.f}, {1020.f, 1700.f});
    L::plainText(content, "Header", {0.f, 770.f}, {760.f, 110.f}, 52);
    GameObject& block = L::panel(content, "Profile", {0.f, 450.f}, {960.f, 420.f});
    // A plain image and not a button as in the own profile, since a friend's portrait opens
    // nothing.
    GameObject& portrait = UiFactory::createImage(block, "ProfilePicture", {-300.f, 0.f}, {320.f, 320.f}).gameObject();
    UiFactory::createImage(portrait, "ProfileImage", {0.f, 0.f}, {280.f, 280.f}).setRaycastTarget(false);
    GameObject& details = UiFactory::createUiObject(block, "LocationDetails").gameObject();
    UiFactory::place(*details.getComponent<engine::RectTransform>(), {180.f, 0.f}, {560.f, 400.f});
    UiFactory::createImage(details, "LocationIcon", {0.f, 50.f}, {400.f, 240.f}).setRaycastTarget(false);
    DialogLayout::darkText(details, "LocationName", {0.f, -150.f}, {540.f, 80.f}, 40);
    L::progressBlocks(content, 210.f);
    auto& dialog = root.addComponent<FriendProfilePanelController>();
    dialog._playerProfilePanelController = &profile;
    L::button(content, "Exit", "X", {440.f, 770.f}, {110.f, 110.f})
        .onClick.addListener([&dialog] { dialog.onExitButtonClicked(); });
    return dialog;
}

// Adds one button to the bar and stores its face in image, a member of the bar controller. The
// button's centre is at y = -960 + 110 = -850, the middle of the bar; being 180 high, it leaves 20
// units free above and below.
void tabButton(GameObject& canvas, const char* name, const char* label, float x, engine::Ref<engine::Image>& image,
               std::function<void()> onTap)
{
    engine::Button& button = L::button(canvas, name, label, {x, -960.f + kBarHeight / 2.f}, {340.f, 180.f});
    button.onClick.addListener(std::move(onTap));
    image = button.gameObject().getComponent<engine::Image>();
}

// Builds the whole scene in code, in an order that matters twice: a component must exist before a
// listener captures it, and later children of the canvas are drawn over earlier ones.
void buildPlayerProfile(engine::Scene& scene)
{
    GameObject& canvas = UiFactory::createCanvas(scene, kCanvas).gameObject();
    UiFactory::createStretched(canvas, "Background")
        .gameObject()
        .addComponent<engine::Image>()
        .setColor(DialogLayout::kPanelColor);
    auto& bar = canvas.addComponent<PlayerProfileBottomNavBarController>();
    PlayerProfilePanelController& profile = buildProfileTab(canvas);
    PlayerProfileSocialTabs::Tabs social = PlayerProfileSocialTabs::buildTabs(canvas, tab(canvas, "FriendRanking"),
                                                                              tab(canvas, "FriendshipBoost"), profile);
    bar.profilePanel = &profile.gameObject();
    bar.rankingPanel = social.ranking;
    bar.boostPanel = social.boost;
    // The centres are 360 apart and the buttons 340 wide, which leaves gaps of 20.
    tabButton(canvas, "ProfileTabButton", "Profile", -360.f, bar.profilePanelButtonImage,
              [&bar] { bar.activateProfilePanel(); });
    tabButton(canvas, "RankingTabButton", "Ranking", 0.f, bar.rankingPanelButtonImage,
              [&bar] { bar.activateRakingPanel(); });
    tabButton(canvas, "BoostTabButton", "Friends", 360.f, bar.boostPanelButtonImage,
              [&bar] { bar.activateBoostPanel(); });
    // A child of the canvas and not of a tab, so it stays while the tabs change. Its centre is at
    // y = 960 - 80 = 880, the middle of the header.
    L::button(canvas, "Exit", "X", {470.f, 960.f - kHeaderHeight / 2.f}, {110.f, 110.f})
        .onClick.addListener([&bar] { bar.OnExitButtonClicked(); });

    // The overlays follow the tabs, the bar and the exit button, so that an open one covers them.
    buildChooser(canvas, profile);
    FriendProfilePanelController& dialog = buildFriendDialog(canvas, profile);
    // Collects what the social tabs need from the overlays. Both members have to be set before
    // connect, which copies them into the two tab controllers.
    PlayerProfileSocialTabs::Notices notices;
    notices.friendDialog = &dialog;
    buildNotices(canvas, profile, notices);
    PlayerProfileSocialTabs::connect(canvas, social, notices);
}

// Registers the builder under the scene's name during static initialization, before any code can
// ask for the scene.
engine::SceneRegistration g_scene(kSceneName, &buildPlayerProfile);
} // namespace
