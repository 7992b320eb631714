/*
 * Builds and refills the ranking of the player and the friends for one chosen city.
 * initCompletePanel() runs once and finds the scene objects; after that _friendList, a copy of the
 * controller's friends plus the own profile, drives everything. The order is fixed: load the list,
 * sort it for activeLocation, then fill the rows, because row i shows entry i and ranks are
 * positions in the sorted list. Profiles are matched by name, both for the rank and for finding
 * the own row. Reloading comes from FriendListReloadPanel, which calls
 * refreshAllPanelsUsingFriendList() when an answer is there.
 */
#include "game/online/FriendRankingPlayerController.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/IdleNumber.h"
#include "game/online/FriendProfilePanelController.h"
#include "game/online/FriendshipBoostPanelController.h"
#include "game/online/PlayerProfileController.h"
#include "game/online/PlayerProfilePanelController.h"
#include "game/widgets/ChildText.h"

#include <algorithm>
#include <array>

namespace
{
using Location = GameManager::Location;
constexpr std::array<const char*, 4> kCityButtons = {"NewYorkButton", "ChicagoButton", "HollywoodButton",
                                                     "LasVegasButton"};
constexpr const char* kPlayerPanel = "PlayerPanel/Panel";

std::string perSecond(double value)
{
    return IdleNumber(value).ToString() + "/s";
}
} // namespace

// The list is copied during the init, before the controller refreshes the score. Therefore the own
// row is written again from the controller's profile at the end, at the position the sort gave it.
void FriendRankingPlayerController::start()
{
    initCompletePanel();
    if (PlayerProfileController* owner = _playerProfileController.get())
        owner->refreshScoreOfPlayerProfile();
    onLocationButtonClicked(Location::Location1);
    refreshPlayerPrefabInLeaderBoard();
    setActivationStateForNoFriendsTransform();
}

void FriendRankingPlayerController::initCompletePanel()
{
    // A second pass would add every click listener again and append four more entries to
    // cityButtons. A city tap or a refresh can come before start(), so each of them calls this
    // method first.
    if (initializationCompleted)
        return;
    // Must come before getFriendList(), which reads the controller and yields an empty list
    // without one.
    _playerProfileController = PlayerProfileController::find();
    initPanelComponents();
    initializationCompleted = true;
    getFriendList();
    instantiatePlayerProfilePrefabs();
}

void FriendRankingPlayerController::initPanelComponents()
{
    const engine::GameObject& tab = gameObject();
    takeReloadObjects(tab.findChild("Scroll View/Viewport/Content"));
    engine::GameObject* selection = tab.findChild("CashSelection/SelectionPanel");
    for (size_t i = 0; i < kCityButtons.size(); ++i)
    {
        engine::Button* button = engine::componentAt<engine::Button>(selection, kCityButtons[i]);
        // A missing button is stored as an empty Ref, so the index keeps matching the city: entry
        // 0 is Location1, entry 3 is Location4. setButtonSelectedColors() relies on that.
        cityButtons.emplace_back(button);
        const auto city = static_cast<Location>(i + 1);
        if (button)
            button->onClick.addListener([this, city] { onLocationButtonClicked(city); });
    }
    engine::GameObject* panel = tab.findChild(kPlayerPanel);
    playerImage = engine::componentAt<engine::Image>(panel, "PanelBackground02");
    playerName = engine::componentAt<engine::Text>(panel, "PlayerNameText");
    playerIncome = engine::componentAt<engine::Text>(panel, "CashText");
    playerRanking = engine::componentAt<engine::Text>(panel, "GoldenFrame/RankText");
    playerCoinSprite = engine::componentAt<engine::Image>(panel, "Image");
    noFriendsTransform = tab.findChild("NoFriendPanel");
}

const std::string& FriendRankingPlayerController::ownName() const
{
    // The method returns a reference, so the fallback needs an object that outlives the call.
    static const std::string none;
    const PlayerProfileController* owner = _playerProfileController.get();
    return owner && owner->getPlayerProfile() ? owner->getPlayerProfile()->name : none;
}

void FriendRankingPlayerController::getFriendList()
{
    PlayerProfileController* owner = _playerProfileController.get();
    _friendList = owner ? owner->getFriendList() : std::vector<PlayerProfile>{};
    // The own profile goes in last. As the sort is stable, a friend with an equal value ranks
    // above the player: with 50 each, the friend is 1 and the player 2. The positions, and with
    // them the own index, are valid again only after the next sort.
    if (owner && owner->getPlayerProfile())
        _friendList.push_back(*owner->getPlayerProfile());
}

void FriendRankingPlayerController::instantiatePlayerProfilePrefabs()
{
    // Rows are added but not removed; fillPlayerProfilePrefabs() hides those that a shorter list
    // leaves over.
    addRowsUpTo(_friendList.size(), friendPanelPrefab);
}

void FriendRankingPlayerController::onLocationButtonClicked(Location location)
{
    initCompletePanel();
    // Has to be set before the calls below, since the sort, the shown values, the coin and the
    // button colours all read it.
    activeLocation = location;
    orderFriendListByLocation();
    setProfileInformation();
    fillPlayerProfilePrefabs();
    setButtonSelectedColors();
}

void FriendRankingPlayerController::orderFriendListByLocation()
{
    // Highest value first, for the active city.
    std::stable_sort(_friendList.begin(), _friendList.end(),
                     [this](const PlayerProfile& a, const PlayerProfile& b)
                     { return getIdleCashForPlayerProfile(a) > getIdleCashForPlayerProfile(b); });
    setIndexOfPlayerInLeaderBoard();
}

void FriendRankingPlayerController::setIndexOfPlayerInLeaderBoard()
{
    // Without a match the previous index stays, so its user checks it against the list size.
    const std::string& own = ownName();
    for (size_t i = 0; i < _friendList.size(); ++i)
        if (_friendList[i].name == own)
        {
            indexOfOwnPlayerProfileInLeaderboard = static_cast<int32_t>(i);
            return;
        }
}

// Entries that share a name all get the rank of the first one. A name that is not in the list gets
// the list's size, which is 0 for an empty list.
int FriendRankingPlayerController::rankOf(const PlayerProfile& profile) const
{
    for (size_t i = 0; i < _friendList.size(); ++i)
        if (_friendList[i].name == profile.name)
            return static_cast<int>(i) + 1;
    return static_cast<int>(_friendList.size());
}

double FriendRankingPlayerController::getIdleCashForPlayerProfile(const PlayerProfile& profile) const
{
    switch (activeLocation)
    {
    case Location::Location2:
        return profile.chicagoIdleCash;
    case Location::Location3:
        return profile.hollywoodIdleCash;
    case Location::Location4:
        return profile.lasVegasIdleCash;
    // Location1 and any value outside the four cities use New York, in line with the coin sprite,
    // which falls back to index 0.
    default:
        return profile.newYorkIdleCash;
    }
}

engine::SpriteRef FriendRankingPlayerController::getCoinSpriteForLocation(Location location) const
{
    const int city = static_cast<int>(location);
    // Location3 gives index 2. The size test then returns no sprite when the scene supplies fewer
    // coins than cities.
    const size_t at = city >= 2 && city <= 4 ? static_cast<size_t>(city - 1) : 0;
    return at < coinSprites.size() ? coinSprites[at] : nullptr;
}

// Fills the separate panel of the player. It needs the sorted list for the rank, and leaves the
// panel as it was while the controller has no own profile.
void FriendRankingPlayerController::setProfileInformation()
{
    PlayerProfileController* owner = _playerProfileController.get();
    if (!owner || !owner->getPlayerProfile())
        return;
    const PlayerProfile& own = *owner->getPlayerProfile();
    if (engine::Text* name = playerName.get())
        name->setText(own.name);
    if (engine::Image* portrait = playerImage.get(); portrait && _playerProfilePanelController)
        portrait->setSprite(_playerProfilePanelController->getProfilePicture(own.pictureIndex));
    if (engine::Text* income = playerIncome.get())
        income->setText(perSecond(getIdleCashForPlayerProfile(own)));
    if (engine::Image* coin = playerCoinSprite.get())
        coin->setSprite(getCoinSpriteForLocation(activeLocation));
    if (engine::Text* rank = playerRanking.get())
        rank->setText(std::to_string(rankOf(own)));
}

void FriendRankingPlayerController::fillPlayerProfilePrefabs()
{
    engine::GameObject* content = rankingContent.get();
    if (!content)
        return;
    // With six rows and four entries, rows 4 and 5 are hidden. They come back when the list grows,
    // because fillFriendRow() shows the row it fills.
    for (size_t i = 0; i < content->childCount(); ++i)
    {
        engine::GameObject& row = *content->child(i);
        if (i < _friendList.size())
            setPrefabValues(row, _friendList[i]);
        else
            row.setActive(false);
    }
    content->setActive(true);
}

void FriendRankingPlayerController::setPrefabValues(engine::GameObject& row, const PlayerProfile& profile)
{
    // The shared part, with name, portrait and tap, is filled by the dialog's class; value, rank
    // and coin below belong to this tab alone.
    FriendProfilePanelController::fillFriendRow(row, profile, _playerProfilePanelController.get(),
                                                _friendProfilePanelController.get());
    setChildText(row, "Panel/CashText", perSecond(getIdleCashForPlayerProfile(profile)));
    setChildText(row, "Panel/GoldenFrame/RankText", std::to_string(rankOf(profile)));
    if (engine::Image* coin = engine::componentAt<engine::Image>(row, "Panel/Image"))
        coin->setSprite(getCoinSpriteForLocation(activeLocation));
}

void FriendRankingPlayerController::setButtonSelectedColors()
{
    // Entry i stands for location i + 1, so with Location2 active the button at index 1 gets the
    // active colour and the others the inactive one.
    for (size_t i = 0; i < cityButtons.size(); ++i)
        if (engine::Button* button = cityButtons[i].get())
            if (auto* image = button->gameObject().getComponent<engine::Image>())
                image->setColor(static_cast<int>(i) + 1 == static_cast<int>(activeLocation) ? buttonActiveColor
                                                                                            : buttonInactiveColor);
}

void FriendRankingPlayerController::refreshPlayerPrefabInLeaderBoard()
{
    PlayerProfileController* owner = _playerProfileController.get();
    engine::GameObject* content = rankingContent.get();
    // The bounds check below also covers an empty list, where index 0 is already out of range.
    const auto at = static_cast<size_t>(indexOfOwnPlayerProfileInLeaderboard);
    if (!owner || !owner->getPlayerProfile() || at >= _friendList.size())
        return;
    // Replaces the entry in place without sorting again, so row and rank stay where the last sort
    // put them. The entry is written before the row is filled, because rankOf() searches the list
    // for the profile's current name.
    _friendList[at] = *owner->getPlayerProfile();
    if (content && at < content->childCount())
        setPrefabValues(*content->child(at), _friendList[at]);
    setProfileInformation();
}

void FriendRankingPlayerController::refreshPanel()
{
    // On a first call this also loads the list and creates rows; the steps below then repeat that
    // for the current data. New rows must exist before the fill, which goes through the content's
    // children.
    initCompletePanel();
    getFriendList();
    orderFriendListByLocation();
    instantiatePlayerProfilePrefabs();
    fillPlayerProfilePrefabs();
}

void FriendRankingPlayerController::sendCurrentScore()
{
    if (PlayerProfileController* owner = _playerProfileController.get())
        owner->refreshScoreOfPlayerProfile();
}

void FriendRankingPlayerController::onPrefabButtonClicked(const PlayerProfile& profile)
{
    if (FriendProfilePanelController* dialog = _friendProfilePanelController.get())
        dialog->startDialog(profile);
}

void FriendRankingPlayerController::setActivationStateForNoFriendsTransform()
{
    const PlayerProfileController* owner = _playerProfileController.get();
    // Asks the controller's list and not _friendList, which also holds the own profile and so
    // would not be empty for a player without friends.
    if (engine::GameObject* notice = noFriendsTransform.get())
        notice->setActive(!owner || owner->getFriendList().empty());
}

void FriendRankingPlayerController::refreshAllPanelsUsingFriendList()
{
    // The waiting flag is shared through the controller and is cleared after this call, so the
    // friendship tab is refilled here along with the ranking.
    if (FriendshipBoostPanelController* boost = _friendshipBoostPanelController.get())
        boost->refreshPanel();
    refreshPanel();
    setActivationStateForNoFriendsTransform();
}
