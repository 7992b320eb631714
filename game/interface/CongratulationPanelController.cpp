/*
 * Shows one reward by name. startDialog looks up the panel's text and picture, then
 * setItemImageAndText either sends the two poster names to their card methods or finds the name in
 * a fixed table that gives picture, text and an optional icon flight. The card methods ask the
 * poster owner for the item, instantiate a prefab under the panel, fill it and hide the plain
 * picture and text last.
 */
#include "game/interface/CongratulationPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "game/foundation/IRewardCounter.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace
{
// What a table row needs beyond picture and text; Amount is handled like None, as no branch tests
// for it.
enum class Extra
{
    None,
    Amount,
    CashFlight,
    BossMoneyFlight
};

struct RewardRow
{
    std::string_view name;
    // Position in itemSpriteList, whose order must match this table. Rows may share a picture:
    // "Cash" and "ReferralReward3" both use 3.
    int spriteIndex;
    /// What stands between the localized "YouReceive" and the localized key.
    std::string_view between;
    std::string_view key;
    Extra extra = Extra::None;
};

// The array size must equal the number of rows: a spare slot would hold an empty name and so match
// an empty reward name.
constexpr std::array<RewardRow, 19> kRewardRows{{
    {"BossMoney", 0, " ", "DonBossMoney", Extra::BossMoneyFlight},
    {"4xBoost", 1, " ", "Don4xBoost"},
    {"50xBoost", 2, " ", "Don50xBoost"},
    {"Cash", 3, " ", "InstantCash", Extra::CashFlight},
    {"ReferralReward3", 3, " 24h ", "instant_cash"},
    {"CommonChest", 4, " ", "DonCommonChest"},
    {"ElevatorBoost", 5, " ", "DonElevator"},
    {"BaseBoost", 6, " ", "DonBase"},
    {"FloorBoost", 7, " ", "DonFloor"},
    {"RareChest", 8, " ", "RareChest"},
    {"ReferralReward1", 9, " ", "10x1hour"},
    {"10xBoost", 9, " ", "Don10xBoost"},
    {"100xBoost", 10, " ", "Don100xBoost"},
    {"ReferralReward20", 11, " ", "1000x10min"},
    {"ReferralReward50", 12, " ", "2000x10min"},
    {"ReferralReward5", 13, " ", "EpicCardSet"},
    {"ReferralReward30", 14, " ", "LegendaryCardSet"},
    {"ReferralReward10", 15, " ", "EpicChest"},
    {"ReferralReward40", 16, " ", "LegendaryChest"},
}};

// The match is exact, including case. The result points into the constant table, so it stays valid
// for the whole run.
const RewardRow* rowFor(const std::string& name)
{
    for (const RewardRow& row : kRewardRows)
        if (row.name == name)
            return &row;
    return nullptr;
}

// %g keeps six significant digits and drops trailing zeros: 2.50 gives "2.5", 1234567 gives
// "1.23457e+06".
std::string decimal(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}
} // namespace

void CongratulationPanelController::startDialog(CongratulationsInfo obj)
{
    // Must come first, since the next call writes through the references it sets.
    initPanel();
    setItemImageAndText(obj.name, obj.amount);
}

void CongratulationPanelController::initPanel()
{
    // A child that is not found leaves its reference empty; the later steps test for that and skip
    // it.
    itemText = engine::componentAt<engine::Text>(&gameObject(), kRewardTextObject);
    itemImage = engine::componentAt<engine::Image>(&gameObject(), kRewardImageObject);
}

void CongratulationPanelController::setItemImageAndText(const std::string& name, const IdleNumber& amount)
{
    // The poster names have no table row, so they must be caught before the lookup, which would
    // drop them as unknown.
    if (name == "PosterElement")
        return handleNewCraftedPosterElement();
    if (name == "PosterUpgradeItem")
        return handleNewCraftedPosterUpgradeItem();
    const RewardRow* row = rowFor(name);
    if (!row)
        return;
    showSprite(itemImage.get(), itemSpriteList, row->spriteIndex);
    // "Cash" gives the localized "YouReceive", a space, the amount, a space and the localized
    // "InstantCash"; "ReferralReward3" has " 24h " in the middle and no amount.
    std::string text = ScriptTexts::Localize("YouReceive") + std::string(row->between);
    if (row->extra == Extra::CashFlight)
        text += amount.ToString() + " ";
    text += ScriptTexts::Localize(std::string(row->key));
    if (itemText)
        itemText->setText(text);
    if (row->extra == Extra::CashFlight)
        flyTo(IRewardCounter::kCashCounter, kCashFlight);
    else if (row->extra == Extra::BossMoneyFlight)
        flyTo(IRewardCounter::kPremiumCounter, kBossMoneyFlight);
}

void CongratulationPanelController::flyTo(const char* counter, double amount)
{
    // The counter is searched by object name in the scene, outside this panel. As the flight is
    // only show, a missing one costs no reward.
    engine::GameObject* object = engine::GameObject::find(counter);
    IRewardCounter* target = object ? object->getComponent<IRewardCounter>() : nullptr;
    if (!target)
    {
        engine::Log::warning(std::string("Congratulations: no reward fly-in on ") + counter);
        return;
    }
    // The icons start at the reward picture, or at the origin when there is none.
    const engine::Vec3 from = itemImage ? itemImage->gameObject().transform().position() : engine::Vec3{};
    target->Cash(amount, &gameObject(), from);
}

void CongratulationPanelController::showSprite(engine::Image* image, const std::vector<engine::SpriteRef>& sprites,
                                               int index)
{
    if (!image)
        return;
    // An unfilled list has size 0, so every index is refused here rather than read out of bounds.
    if (index < 0 || static_cast<size_t>(index) >= sprites.size())
    {
        // The scene's picture stays.
        engine::Log::warning("Congratulations: no picture " + std::to_string(index) + " of " +
                             std::to_string(sprites.size()));
        return;
    }
    image->setSprite(sprites[static_cast<size_t>(index)]);
}

engine::GameObject* CongratulationPanelController::cardFrom(const std::string& prefab)
{
    return engine::Resources::instantiate(prefab, &gameObject());
}

std::optional<PosterElementSummary> CongratulationPanelController::getLastCreatedPosterElement()
{
    const IPosterOwner& owner = Service<IPosterOwner>::get();
    // Read before the delete below. The flag is removed even if the owner then has no element, so
    // a 1 counts for one call only.
    const bool upgraded = engine::PlayerPrefs::GetInt(kItemUpgradedPref) == 1;
    engine::PlayerPrefs::DeleteKey(kItemUpgradedPref);
    return upgraded ? owner.lastUpgradedPosterElement() : owner.lastOwnedPosterElement();
}

void CongratulationPanelController::handleNewCraftedPosterElement()
{
    std::optional<PosterElementSummary> element = getLastCreatedPosterElement();
    if (!element)
    {
        engine::Log::warning("Congratulations: the poster owner holds no element to show");
        return;
    }
    // Both early exits up to here leave the plain picture and text visible, as no card exists to
    // replace them.
    engine::GameObject* card = cardFrom(posterElementPrefab);
    if (!card)
        return;
    // The card is offered the whole element first; if the message returns true, the text filling
    // below is skipped.
    if (card->sendMessage(IPosterOwner::kShowElementMessage, *element))
    {
        deactivateRewardImageAndText();
        return;
    }
    if (auto* name = engine::componentAt<engine::Text>(card, "ElementName"))
        name->setText(element->name);
    std::string stats;
    // The separator is left out while stats is empty, so 1.5 and 20 give "1.5 20" with no leading
    // space.
    for (double value : element->bonusValues)
        stats += (stats.empty() ? "" : " ") + decimal(value);
    if (auto* text = engine::componentAt<engine::Text>(card, "Stats"))
        text->setText(stats);
    deactivateRewardImageAndText();
}

void CongratulationPanelController::handleNewCraftedPosterUpgradeItem()
{
    // Unlike the element path, this one neither reads nor clears the "ItemUpgraded" preference.
    std::optional<PosterUpgradeItemSummary> item = Service<IPosterOwner>::get().lastPosterUpgradeItem();
    if (!item)
    {
        engine::Log::warning("Congratulations: the poster owner holds no upgrade item to show");
        return;
    }
    engine::GameObject* card = cardFrom(upgradeItemPrefab);
    if (!card)
        return;
    // Each of the three pictures asks for the index on its own, as each reports a bad type.
    showSprite(engine::componentAt<engine::Image>(card, "TypeImage"), posterUpgradeItemSprites,
               boostTypeIndex(item->posterCardBoostType));
    showSprite(engine::componentAt<engine::Image>(card, "Banner"), bannerSprites,
               boostTypeIndex(item->posterCardBoostType));
    if (auto* stat = engine::componentAt<engine::Text>(card, "StatBox/Stat"))
        stat->setText(std::to_string(item->upgradeAmount));
    showSprite(engine::componentAt<engine::Image>(card, "StatBox/StatIcon"), statIconSprites,
               boostTypeIndex(item->posterCardBoostType));
    deactivateRewardImageAndText();
}

// The poster lists are ordered differently from the types: 4 is at index 1, 2 and 3 keep their
// number, and 1 and 5 share index 0. Callers evaluate this before showSprite tests the image, so a
// bad type such as 9 is logged three times per card, even where a picture is absent.
int CongratulationPanelController::boostTypeIndex(int posterCardBoostType)
{
    switch (posterCardBoostType)
    {
    case 2: // OUTFIT
        return 2;
    case 3: // WEALTH
        return 3;
    case 4: // TOOLS
        return 1;
    case 1: // LUCK
    case 5: // Random
        return 0;
    default:
        ZylLogger::Error(kNoBoostTypeMessage);
        return 0;
    }
}

// Both card methods call this last, once a card is in place.
void CongratulationPanelController::deactivateRewardImageAndText()
{
    if (itemImage)
        itemImage->gameObject().setActive(false);
    if (itemText)
        itemText->gameObject().setActive(false);
}
