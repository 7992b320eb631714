/*
 * Builds the ranking tab, the friendship tab and the referral reward panel, and links their
 * controllers. The work has two stages: buildTabs makes the tabs and gives each the profile
 * controller, and connect, called once the friend dialog and the error notice exist, supplies
 * those, links the two tabs to each other and adds the reward panel. The friends' rows are not
 * built with the tabs; they are templates registered here under names that the controllers define.
 */
#include "game/online/PlayerProfileSocialTabs.h"

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/online/CollectFriendRewardController.h"
#include "game/online/FriendProfilePanelController.h"
#include "game/online/FriendRankingPlayerController.h"
#include "game/online/FriendrankingInformationController.h"
#include "game/online/FriendshipBoostPanelController.h"
#include "game/online/InfoFriendInvites.h"
#include "game/online/PlayerProfileLayout.h"
#include "game/online/PlayerProfilePanelController.h"

namespace
{
using engine::GameObject;
using engine::UiFactory;
using L = PlayerProfileLayout;
using Location = GameManager::Location;

// Each row size is used twice, for the template's root and for the list that shows the rows.
// Sharing the constant keeps the list's spacing in step with the row's real size.
constexpr engine::Vec2 kRankingRow{960.f, 170.f};
constexpr engine::Vec2 kBoostRow{960.f, 150.f};
// Parallel to kCityLabels: the same index names a button and gives its caption, so a city must be
// added or moved in both.
constexpr const char* kCityButtons[] = {"NewYorkButton", "ChicagoButton", "HollywoodButton", "LasVegasButton"};
constexpr const char* kCityLabels[] = {"New York", "Chicago", "Hollywood", "Las Vegas"};

// Turns a template's bare root into a tappable row and returns the inner panel for its columns.
// The root gets its RectTransform first because place needs one, and the image before the button
// because the button takes it as its target graphic.
GameObject& rowRoot(GameObject& root, engine::Vec2 size)
{
    UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 0.f}, size);
    engine::Image& face = root.addComponent<engine::Image>();
    face.setColor(L::kRowColor);
    root.addComponent<engine::Button>().setTargetGraphic(&face);
    return UiFactory::createStretched(root, "Panel").gameObject();
}

// Adds a picture without a sprite that takes no taps, so a tap on it counts for the row behind it.
void image(GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size)
{
    UiFactory::createImage(parent, name, at, size).setRaycastTarget(false);
}

/// Rank, portrait, name, value and coin, as the own-row panel shows them too.
void rankingColumns(GameObject& panel, const std::string& portrait, const std::string& name)
{
    // The columns fill the row's 960 units, -480 to 480, without touching: the frame ends at -360,
    // the portrait spans -345 to -215, the name -200 to 140, the value 150 to 390 and the coin 395
    // to 465. Widening one means moving its neighbours. The rank is a child of the frame, so it
    // hides and shows together with it.
    GameObject& frame =
        UiFactory::createImage(panel, "GoldenFrame", {-415.f, 0.f}, {110.f, 110.f}, nullptr, {0.95f, 0.8f, 0.3f, 1.f})
            .gameObject();
    frame.getComponent<engine::Image>()->setRaycastTarget(false);
    DialogLayout::darkText(frame, "RankText", {0.f, 0.f}, {100.f, 90.f}, 44);
    // The object names come from the caller because the own row uses other names for its portrait
    // and its name than a friend's row does.
    image(panel, portrait, {-280.f, 0.f}, {130.f, 130.f});
    L::plainText(panel, name, {-30.f, 0.f}, {340.f, 80.f}, 40, engine::TextAnchor::MiddleLeft);
    DialogLayout::darkText(panel, "CashText", {270.f, 0.f}, {240.f, 70.f}, 36, engine::TextAnchor::MiddleRight);
    image(panel, "Image", {430.f, 0.f}, {70.f, 70.f});
}

void buildRankingRow(GameObject& root)
{
    rankingColumns(rowRoot(root, kRankingRow), "ProfilePicture", "FriendNameText");
}

// A friend's row without rank, value and coin. The name may therefore be 700 wide, from -290 to
// 410, against 340 in the ranking.
void buildBoostRow(GameObject& root)
{
    GameObject& panel = rowRoot(root, kBoostRow);
    image(panel, "ProfilePicture", {-390.f, 0.f}, {120.f, 120.f});
    L::plainText(panel, "FriendNameText", {60.f, 0.f}, {700.f, 80.f}, 40, engine::TextAnchor::MiddleLeft);
}

// Builds the ranking tab from top to bottom: city choice, own row, friend list and buttons. The
// controller is added after the children, so they are in place before it exists.
FriendRankingPlayerController& buildRanking(GameObject& tab)
{
    GameObject& selection =
        UiFactory::createStretched(L::panel(tab, "CashSelection", {0.f, 680.f}, {1000.f, 130.f}), "SelectionPanel")
            .gameObject();
    // The centres run from -360 to 360 in steps of 240. Buttons 230 wide leave gaps of 10 and end
    // at 475, inside the panel's 500.
    for (int i = 0; i < 4; ++i)
        L::button(selection, kCityButtons[i], kCityLabels[i], {-360.f + 240.f * static_cast<float>(i), 0.f},
                  {230.f, 110.f});
    GameObject& own =
        UiFactory::createStretched(L::panel(tab, "PlayerPanel", {0.f, 520.f}, {980.f, 180.f}), "Panel").gameObject();
    rankingColumns(own, "PanelBackground02", "PlayerNameText");
    // The list reaches from y = 380 down to -500. That keeps it below the own row, which ends at
    // 430, and above the buttons, whose upper edge is at -605.
    L::friendList(tab, {0.f, -60.f}, {980.f, 880.f}, kRankingRow);
    L::reloadParts(tab, {330.f, -660.f}, {0.f, -60.f});
    // Created after the list so that it lies over it when shown.
    GameObject& information = L::panel(tab, "InformationPanel", {0.f, 0.f}, {900.f, 600.f});
    DialogLayout::darkText(information, "Text", {0.f, 0.f}, {840.f, 560.f}, 40)
        .setText("Your friends ranked by the idle cash per second of the chosen city.");
    auto& info = information.addComponent<FriendrankingInformationController>();
    information.setActive(false);
    // The button sits on the tab and not on the panel, so it can still be tapped while the panel
    // is hidden.
    L::button(tab, "InfoButton", "?", {-330.f, -660.f}, {300.f, 110.f})
        .onClick.addListener([&info] { info.handleInformationPanelState(); });
    auto& ranking = tab.addComponent<FriendRankingPlayerController>();
    ranking.coinSprites = {L::sprite("Coin1"), L::sprite("Coin2"), L::sprite("Coin3"), L::sprite("Coin4")};
    tab.setActive(false);
    return ranking;
}

// Builds the friendship tab. Unlike buildRanking it leaves the tab active, as this is the one the
// scene shows first.
FriendshipBoostPanelController& buildBoost(GameObject& tab)
{
    GameObject& selection = UiFactory::createStretched(
                                L::panel(tab, "FriendBoostBarPanel", {0.f, 620.f}, {1000.f, 260.f}), "SelectionPanel")
                                .gameObject();
    DialogLayout::darkText(selection, "Title", {0.f, 80.f}, {900.f, 80.f}, 44).setText("Friendship boost");
    engine::Image& bar =
        UiFactory::createImage(selection, "BoostBar", {0.f, -40.f}, {900.f, 60.f}, nullptr, {0.3f, 0.7f, 0.3f, 1.f});
    // A filled image draws only the part that its fill amount asks for, here along the width, so
    // the bar grows without being resized.
    bar.setType(engine::Image::Type::Filled);
    bar.setFillMethod(engine::Image::FillMethod::Horizontal);
    GameObject& sliderObject = UiFactory::createUiObject(selection, "Slider").gameObject();
    UiFactory::place(*sliderObject.getComponent<engine::RectTransform>(), {0.f, -40.f}, {900.f, 60.f});
    engine::Slider& slider = sliderObject.addComponent<engine::Slider>();
    // The slider has the same place and size as the bar and only displays a value; if it were
    // interactable, the player could drag it.
    slider.setInteractable(false);
    GameObject& frame =
        UiFactory::createImage(sliderObject, "ActualBoostFrame", {0.f, -65.f}, {160.f, 70.f}, nullptr).gameObject();
    frame.getComponent<engine::Image>()->setRaycastTarget(false);
    DialogLayout::darkText(frame, "ActualBoostText", {0.f, 0.f}, {150.f, 64.f}, 40);
    L::friendList(tab, {0.f, -40.f}, {980.f, 860.f}, kBoostRow);
    // The reload button takes the middle here, between Invite and Rewards; in the ranking it is on
    // the right, as only the info button stands beside it. The second position is the centre of
    // the list in both tabs.
    L::reloadParts(tab, {0.f, -660.f}, {0.f, -40.f});
    auto& boost = tab.addComponent<FriendshipBoostPanelController>();
    L::button(tab, "InviteButton", "Invite", {-330.f, -660.f}, {300.f, 110.f})
        .onClick.addListener([&boost] { boost.inviteFriend(); });
    L::button(tab, "RewardsButton", "Rewards", {330.f, -660.f}, {300.f, 110.f})
        .onClick.addListener([&boost] { boost.openRewardPanel(true); });
    return boost;
}

// Builds reward i in two rows of four. Reward 5 is in column 1, so x = -330 + 220 = -110, in the
// lower row at y = -190. The grid has room for eight; a ninth would cover the fifth.
void buildRewardEntry(GameObject& rewards, int i)
{
    const float x = -330.f + 220.f * static_cast<float>(i % 4);
    const float y = i < 4 ? 190.f : -190.f;
    GameObject& entry = L::panel(rewards, "Reward" + std::to_string(i), {x, y}, {200.f, 360.f});
    entry.getComponent<engine::Image>()->setColor(L::kRowColor);
    // All looks of an entry are built at once, one over the other, and differ only by which
    // objects are shown. The highlight lies behind the picture and the milestone.
    UiFactory::createImage(entry, "Active", {0.f, 0.f}, {200.f, 360.f}, nullptr, {1.f, 0.85f, 0.2f, 1.f})
        .setRaycastTarget(false);
    image(entry, "Picture", {0.f, 40.f}, {170.f, 170.f});
    DialogLayout::darkText(entry, "Milestone", {0.f, -120.f}, {180.f, 80.f}, 44)
        .setText(std::to_string(CollectFriendRewardController::milestonesNewFriendReffered[static_cast<size_t>(i)]));
    // Follows the picture and the milestone and is as large as the entry, so its translucent black
    // dims both. The icons come after it and stay bright.
    UiFactory::createImage(entry, "Frame02LockedLayer", {0.f, 0.f}, {200.f, 360.f}, nullptr, {0.f, 0.f, 0.f, 0.35f})
        .setRaycastTarget(false);
    UiFactory::createImage(entry, "Frame02LockIcon", {0.f, 40.f}, {80.f, 80.f}, L::sprite("Lock"))
        .setRaycastTarget(false);
    // Shares place and size with the lock, so the two make sense only one at a time.
    UiFactory::createImage(entry, "Frame02SelectedIcon", {0.f, 40.f}, {80.f, 80.f}, L::sprite("Check"))
        .setRaycastTarget(false);
}

// Adds the hidden explanation and its two buttons. The one inside the panel closes it; the one
// outside opens it, as a hidden panel's own button could not be tapped.
void buildInformation(GameObject& panel)
{
    GameObject& information = L::panel(panel, "InfoPanel", {0.f, 0.f}, {900.f, 700.f});
    DialogLayout::darkText(information, "Text", {0.f, 80.f}, {840.f, 480.f}, 40)
        .setText("Invite friends: each player who joins brings you closer to the next reward.");
    auto& info = information.addComponent<InfoFriendInvites>();
    L::button(information, "CloseButton", "OK", {0.f, -250.f}, {300.f, 110.f})
        .onClick.addListener([&info] { info.onInfoButtonClicked(false); });
    information.setActive(false);
    L::button(panel, "InfoButton", "?", {-440.f, 680.f}, {110.f, 110.f})
        .onClick.addListener([&info] { info.onInfoButtonClicked(true); });
}

// Builds the reward overlay, which needs the boost controller because its close button goes
// through it. The reward controller sits on the root and is given the container of the entries.
GameObject& buildRewardPanel(GameObject& canvas, FriendshipBoostPanelController& boost)
{
    GameObject& root = L::overlay(canvas, "CollectRewardPanel");
    GameObject& panel = L::panel(root, "ReferFriendReward", {0.f, 0.f}, {1020.f, 1500.f});
    DialogLayout::darkText(panel, "Title", {0.f, 680.f}, {700.f, 110.f}, 52).setText("Referral rewards");
    GameObject& explanation = L::panel(panel, "ExplanationPanel", {0.f, 500.f}, {960.f, 160.f});
    explanation.getComponent<engine::Image>()->setColor(L::kRowColor);
    DialogLayout::darkText(explanation, "ExplanationText", {-120.f, 0.f}, {640.f, 100.f}, 44)
        .setText("Players invited");
    DialogLayout::darkText(explanation, "RefferedAmountText", {340.f, 0.f}, {200.f, 100.f}, 52);
    GameObject& rewards = UiFactory::createUiObject(panel, "Rewards").gameObject();
    UiFactory::place(*rewards.getComponent<engine::RectTransform>(), {0.f, -20.f}, {900.f, 760.f});
    for (int i = 0; i < CollectFriendRewardController::kRewards; ++i)
        buildRewardEntry(rewards, i);
    L::button(panel, "CollectButton", "Collect", {0.f, -580.f}, {500.f, 150.f});
    L::button(panel, "CloseButton", "X", {440.f, 680.f}, {110.f, 110.f})
        .onClick.addListener([&boost] { boost.closeAddFriendsPanel(); });
    // Comes after the entries and the buttons so that the explanation lies over them.
    buildInformation(panel);
    root.addComponent<CollectFriendRewardController>().contentTransform = &rewards;
    return root;
}

// The names are the controllers' own constants, so a row is registered under the name its
// controller uses.
engine::TemplateRegistration g_rankingRow(FriendRankingPlayerController::kRowTemplate, &buildRankingRow);
engine::TemplateRegistration g_boostRow(FriendshipBoostPanelController::kRowTemplate, &buildBoostRow);
} // namespace

PlayerProfileSocialTabs::Tabs PlayerProfileSocialTabs::buildTabs(GameObject&, GameObject& ranking, GameObject& boost,
                                                                 PlayerProfilePanelController& profile)
{
    // Braced initializers run from left to right, so the ranking tab is filled before the boost
    // tab. Their order must match the members of Tabs.
    Tabs tabs{&ranking, &boost, &buildRanking(ranking), &buildBoost(boost)};
    tabs.rankingController->_playerProfilePanelController = &profile;
    tabs.boostController->_playerProfilePanelController = &profile;
    return tabs;
}

// Sets the links that buildTabs cannot: the two controllers refer to each other, and the dialog
// and the notice are built after the tabs. Both members of notices must be filled in by then.
void PlayerProfileSocialTabs::connect(GameObject& canvas, const Tabs& tabs, const Notices& notices)
{
    FriendRankingPlayerController& ranking = *tabs.rankingController;
    FriendshipBoostPanelController& boost = *tabs.boostController;
    ranking._friendshipBoostPanelController = &boost;
    ranking._friendProfilePanelController = notices.friendDialog;
    ranking.refreshErrorPanel = notices.refreshError;
    boost._friendRankingPlayerController = &ranking;
    boost._friendProfilePanelController = notices.friendDialog;
    boost.refreshErrorPanel = notices.refreshError;
    // Built last, so the reward panel becomes the canvas's last child and is drawn over the tabs
    // and the dialogs before it.
    boost.collectRewardPanel = &buildRewardPanel(canvas, boost);
}
