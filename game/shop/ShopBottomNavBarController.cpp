/*
 * Opens the shop's list at the section another screen asked for. The request arrives as a string
 * in the player preferences, is translated through a table into an object name, and that name
 * leads to the rect transform collected at the start. The scroll position is then computed from
 * the laid-out list. Sections are collected first, since both the card-pack switch and the jump
 * read that map.
 */
#include "game/shop/ShopBottomNavBarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/shop/ChestInventoryOpener.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopScene.h"

#include <optional>
#include <utility>

namespace
{
/// The values of "PanelToOpen" that name a section, and the section's object in the list.
const std::pair<const char*, const char*> kSectionTable[] = {
    {"Diamonds", "Diamonds"},
    {"TimeTravel", "TimeTravel"},
    {"removebarriers", "BlockadeRemover"},
    {"Boost", "Boosts"},
    {"Crates", "Crates"},
    {"SpecialDeals", "SpecialDeals"},
    {"Packages", "Packages"},
    {"Skillpoints", "SkillPoints"},
    {"CardPack", "CardPack"},
    {"InstantCash", "instantCash"},
    {"AllTimeBoost", "DoubleIncome"},
};
/// While the main tutorial ("A1") stands at this step, a shop opened for no section shows the boosts.
constexpr int kBoostsTutorialStep = 26;
// Must match a name in the table's second column, because the section map is keyed by those names.
constexpr const char* kBoostsSection = "Boosts";
constexpr const char* kCardPackSection = "CardPack";
constexpr const char* kCardDeckButton = "CardPack/CardDeckButton";
} // namespace

void ShopBottomNavBarController::start()
{
    initializeSections();
    // Comes before the jump, as showing or hiding a section shifts those below it and so changes
    // the position to scroll to.
    setActivationStateForCardPacks();
    snapToPreselectedRectTransform();
}

void ShopBottomNavBarController::initializeSections()
{
    engine::GameObject* view = gameObject().findChild("Scroll View");
    scrollRect = view ? view->getComponent<engine::ScrollRect>() : nullptr;
    engine::GameObject* content = gameObject().findChild(ShopScene::kContentPath);
    contentPanel = content ? content->getComponent<engine::RectTransform>() : nullptr;
    if (!content)
        return;
    // Depends on the content object, like the sections; without it the map stays empty and later
    // lookups simply find nothing.
    cardDeckButton = content->findChild(kCardDeckButton);
    for (const auto& [value, section] : kSectionTable)
        if (engine::GameObject* object = content->findChild(section))
            _sections[section] = object->getComponent<engine::RectTransform>();
}

void ShopBottomNavBarController::setActivationStateForCardPacks()
{
    const std::optional<IQuestManager::StoryQuestStep> quest = Service<IQuestManager>::get().activeStoryQuestNewYork();
    // Needs an active quest with an id above 0: no quest or id 0 hides both the section and its
    // button, id 1 shows them.
    const bool shown = quest && quest->questId > 0;
    auto section = _sections.find(kCardPackSection);
    if (engine::RectTransform* cardPacks = section == _sections.end() ? nullptr : section->second.get())
        cardPacks->gameObject().setActive(shown);
    if (engine::GameObject* button = cardDeckButton.get())
        button->setActive(shown);
}

void ShopBottomNavBarController::openChestInventoryScene()
{
    ChestInventoryOpener::open(ShopScene::kCanvas);
}

// Compares the value exactly, case included: "removebarriers" leads to the object
// "BlockadeRemover". Gives nullptr when no name applies or the named section wasn't found in the
// list.
engine::RectTransform* ShopBottomNavBarController::sectionFor(const std::string& panelToOpen) const
{
    const char* name = nullptr;
    for (const auto& [value, section] : kSectionTable)
        if (panelToOpen == value)
            name = section;
    // Asked only when the table gave no name, so an explicit request wins over the tutorial.
    if (!name && TutorialSettings::getInstance().GetInt("A1") == kBoostsTutorialStep)
        name = kBoostsSection;
    auto it = name ? _sections.find(name) : _sections.end();
    return it == _sections.end() ? nullptr : it->second.get();
}

void ShopBottomNavBarController::snapToPreselectedRectTransform()
{
    if (engine::RectTransform* section = sectionFor(engine::PlayerPrefs::GetString(ShopManager::kPanelToOpenPref)))
        SnapTo(*section);
    // Cleared after reading, even when no section matched, so a request counts for one opening and
    // doesn't steer the next.
    engine::PlayerPrefs::SetString(ShopManager::kPanelToOpenPref, "");
}

void ShopBottomNavBarController::SnapTo(engine::RectTransform& target)
{
    engine::ScrollRect* scroll = scrollRect.get();
    engine::RectTransform* content = contentPanel.get();
    engine::RectTransform* view = scroll ? scroll->gameObject().getComponent<engine::RectTransform>() : nullptr;
    if (!content || !view)
        return;
    // Positions are read right below, so the layout must be up to date first, including a
    // card-pack section just switched on or off.
    engine::LayoutRebuilder::rebuildAllCanvases();
    // Both points in the view's space: the content's own position, and the target's top edge at the
    // content's x. Their difference is how far the content must move for the target to lie at its top.
    const engine::Vec3 contentAt = content->localToWorld({0.f, 0.f});
    const engine::Vec3 targetTop = target.localToWorld({0.f, target.rect().yMax()});
    const engine::Vec2 a = view->worldToLocal(contentAt);
    const engine::Vec2 b = view->worldToLocal({contentAt.x, targetTop.y, 0.f});
    // Ends any scrolling still under way, which could otherwise carry the list away from the new
    // position.
    scroll->stopMovement();
    // With the content at y 100 and the target's top at y -500 in view space, the position asked
    // for is 100 - (-500) = 600. It goes through clampedPosition before it is applied, so a
    // section near the end of the list may not reach the top.
    content->setAnchoredPosition(scroll->clampedPosition({a.x - b.x, a.y - b.y}));
}
