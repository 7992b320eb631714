/*
 * Draws poster cards at random from a catalogue of one prepared card per type and turns owned card
 * sets into cards. The constructor rolls the bonus value of each type once; a later draw picks a
 * type from the block of its rarity and copies that catalogue card. openCardSet asks the bound
 * collection whether a set is owned, lets drawCardSet choose the cards and gives them to the
 * collection in one step. The manager sits in process state, so createCardSetManagerInstance has
 * to run before getInstance returns anything but null.
 */
#include "game/collection/PosterCardSetManager.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "game/collection/PosterController.h"
#include "game/foundation/ZylLogger.h"

#include <array>

namespace
{
using R = PosterCardRarityType;

// The process-wide slot of the manager, empty until the first creation.
struct Instance
{
    std::unique_ptr<PosterCardSetManager> manager;
};

/// Card counts by the band of r (<= 80, <= 89, <= 98, above) and set rarity COMMON to LEGENDARY.
constexpr std::array<std::array<int, 4>, 4> kCardCounts{
    {{3, 13, 33, 66}, {2, 12, 32, 65}, {4, 14, 34, 67}, {5, 15, 35, 68}}};

/// Per mille of each card rarity (COMMON to LEGENDARY) in a set of the rarity (COMMON to LEGENDARY).
constexpr std::array<std::array<float, 4>, 4> kRarityPerMille{
    {{945, 52, 2, 1}, {850, 144, 4, 2}, {800, 170, 27, 3}, {770, 170, 55, 5}}};

/// The card types in draw order; each rarity draws from its block of indexes.
constexpr std::array<CARDTYPE, 20> kMaterials{
    CARDTYPE::Cigar,        CARDTYPE::Fedora,    CARDTYPE::Dice,      CARDTYPE::Horseshoe,  CARDTYPE::Slingshot,
    CARDTYPE::BrassKnuckle, CARDTYPE::Coins,     CARDTYPE::Bills,     CARDTYPE::ViolinCase, CARDTYPE::Talisman,
    CARDTYPE::SwitchBlade,  CARDTYPE::GoldCoins, CARDTYPE::Revolver,  CARDTYPE::RabbitPaw,  CARDTYPE::Shades,
    CARDTYPE::Clover,       CARDTYPE::TNT,       CARDTYPE::GoldIngot, CARDTYPE::TommyGun,   CARDTYPE::Ruby};

// Rarities count from 1 and the tables from 0, so COMMON (1) gives 0 and LEGENDARY (4) gives 3. A
// value of 0 would wrap to a huge index, which is why callers test isRarity first.
size_t rarityIndex(R rarity)
{
    return static_cast<size_t>(static_cast<int>(rarity) - 1);
}

/// Draws `count` cards of the rarity onto the list.
void drawInto(std::vector<PosterCard>& cards, PosterCardSetManager& manager, R rarity, int count)
{
    for (int i = 0; i < count; ++i)
        cards.push_back(manager.drawPosterCard(rarity));
}
} // namespace

PosterCardSetManager& PosterCardSetManager::createCardSetManagerInstance(PosterController& posterController)
{
    auto& slot = engine::processState<Instance>().manager;
    // The new manager is complete before the assignment destroys the previous one. Pointers into
    // the previous catalogue, such as those from catalogueCard, end here.
    slot = std::make_unique<PosterCardSetManager>(&posterController);
    return *slot;
}

PosterCardSetManager* PosterCardSetManager::getInstance()
{
    return engine::processState<Instance>().manager.get();
}

PosterCardSetManager::PosterCardSetManager(PosterController* posterController) : _posterController(posterController)
{
    // One card for each boost kind. The values are fixed here and not taken from the catalogue, so
    // a Cigar of this set can differ in value from a Cigar drawn later.
    _firstCardSetToOpen = {{CARDTYPE::Cigar, {PosterCardBoostType::OUTFIT, 3}, R::COMMON},
                           {CARDTYPE::Slingshot, {PosterCardBoostType::TOOLS, 3}, R::COMMON},
                           {CARDTYPE::Horseshoe, {PosterCardBoostType::LUCK, 4}, R::COMMON},
                           {CARDTYPE::Bills, {PosterCardBoostType::WEALTH, 3}, R::COMMON}};
    // Appending in ascending type number puts each card at the index of its type, which
    // catalogueCard relies on.
    for (int t = 0; t < PosterTypes::kCardTypes; ++t)
    {
        const auto type = static_cast<CARDTYPE>(t);
        const R rarity = PosterCard::rarityOfType(type);
        _catalogue.emplace_back(type, createNewPosterBoost(type, rarity), rarity);
    }
}

std::vector<PosterCard> PosterCardSetManager::openCardSet(PosterCardRarityType cardsetRarityType)
{
    PosterController* collection = _posterController.get();
    // Ownership is checked before anything is drawn, so a refused opening leaves the collection
    // and the preference as they were.
    if (!collection || collection->getAllCardsetsForPosterType(cardsetRarityType).empty())
        return {};
    // drawCardSet asks the same question itself, so the preference must not change before the
    // draw. It is written only after the collection has taken the cards; a process ending in
    // between would get the fixed set again.
    const bool firstSet = isPlayerOpeningTheVeryFirstCommonCardset(cardsetRarityType);
    std::vector<PosterCard> cards = drawCardSet(cardsetRarityType);
    collection->addCardsOfOpenedSet(cards, cardsetRarityType);
    if (firstSet)
    {
        engine::PlayerPrefs::SetInt(kFirstCardsetToOpenKey, 1);
        engine::PlayerPrefs::Save();
    }
    return cards;
}

std::vector<PosterCard> PosterCardSetManager::drawCardSet(PosterCardRarityType cardsetRarityType)
{
    if (isPlayerOpeningTheVeryFirstCommonCardset(cardsetRarityType))
        return _firstCardSetToOpen;
    // The count includes the guaranteed cards: a LEGENDARY set with a count of 66 starts with 8 of
    // them and draws 58 more. For a value that is no rarity the count is 0 and the list stays
    // empty.
    const size_t count = static_cast<size_t>(getRandomCardNumber(cardsetRarityType));
    std::vector<PosterCard> cards = getDefaultPosterCardsForCardsetRarityType(cardsetRarityType);
    while (cards.size() < count)
        cards.push_back(drawPosterCard(getRandomPosterCardRarityType(cardsetRarityType)));
    return cards;
}

PosterCard PosterCardSetManager::BuyPosterCard(PosterCardRarityType cardRarityType)
{
    PosterCard card = drawPosterCard(cardRarityType);
    // Without a collection the card is still drawn and returned, but nothing owns it.
    if (PosterController* collection = _posterController.get())
        collection->addNewPosterCard(card);
    return card;
}

PosterCard PosterCardSetManager::drawPosterCard(PosterCardRarityType cardRarityType)
{
    const CARDTYPE type = PosterCardMaterialByRarity(cardRarityType);
    ZylLogger::Fine("Retrieving list for " + PosterTypes::name(type) + " and " + PosterTypes::name(cardRarityType));
    // The pointer is used unchecked, so each entry of kMaterials must be a type that has a
    // catalogue card.
    return *catalogueCard(type);
}

PosterCardRarityType PosterCardSetManager::getRandomPosterCardRarityType(PosterCardRarityType chestRarityType)
{
    // The column stays zero for a value that is no rarity; its sum of 0 then fails the check
    // below, which logs it and answers COMMON.
    std::array<float, 4> column{};
    if (PosterTypes::isRarity(chestRarityType))
        column = kRarityPerMille[rarityIndex(chestRarityType)];
    const float sum = column[0] + column[1] + column[2] + column[3];
    if (sum < 999.999f || sum > 1000.01f)
    {
        ZylLogger::Error("Wrong total Percentage (" + std::to_string(sum) +
                         ") in PosterCard.getRandomCardRarityType() for chestRarityType " +
                         PosterTypes::name(chestRarityType));
        return R::COMMON;
    }
    // The shares are added up as thresholds. In a COMMON set they lie at 945, 997 and 999, so 960
    // gives RARE, 998 gives EPIC and 999.5 gives LEGENDARY.
    const float r = engine::Random::range(0.f, 1000.f);
    if (r <= column[0])
        return R::COMMON;
    if (r <= column[0] + column[1])
        return R::RARE;
    if (r <= column[0] + column[1] + column[2])
        return R::EPIC;
    return R::LEGENDARY;
}

std::vector<PosterCard>
PosterCardSetManager::getDefaultPosterCardsForCardsetRarityType(PosterCardRarityType chestRarityType)
{
    std::vector<PosterCard> cards;
    switch (chestRarityType)
    {
    case R::RARE:
        drawInto(cards, *this, R::RARE, 2);
        break;
    case R::EPIC:
        drawInto(cards, *this, R::RARE, 3);
        drawInto(cards, *this, R::EPIC, 1);
        break;
    case R::LEGENDARY:
        drawInto(cards, *this, R::RARE, 5);
        drawInto(cards, *this, R::EPIC, 2);
        drawInto(cards, *this, R::LEGENDARY, 1);
        break;
    default:
        break;
    }
    return cards;
}

CARDTYPE PosterCardSetManager::PosterCardMaterialByRarity(PosterCardRarityType rarityType)
{
    // The starting block, 18 to 19, serves LEGENDARY and also any value not matched below. The
    // card's rarity comes from PosterCard::rarityOfType, so moving a type to another block needs
    // the same change there.
    int first = 18, last = 19;
    if (rarityType == R::COMMON)
        first = 0, last = 7;
    else if (rarityType == R::RARE)
        first = 8, last = 13;
    else if (rarityType == R::EPIC)
        first = 14, last = 17;
    // The integer range leaves out its upper end, hence the + 1: for COMMON, range(0, 8) gives 0
    // to 7.
    return kMaterials[static_cast<size_t>(engine::Random::range(first, last + 1))];
}

int PosterCardSetManager::getRandomCardNumber(PosterCardRarityType postRarityType)
{
    if (!PosterTypes::isRarity(postRarityType))
        return 0;
    const float r = engine::Random::range(1.f, 101.f);
    // The bands take about 79, 9, 9 and 3 percent of the draws. The second band holds the smallest
    // counts: for EPIC, r = 85 gives 32 cards, while r = 50 gives 33 and r = 100 gives 35.
    const size_t band = r <= 80.f ? 0 : r <= 89.f ? 1 : r <= 98.f ? 2 : 3;
    return kCardCounts[band][rarityIndex(postRarityType)];
}

int PosterCardSetManager::getPostCardBoostValueByRarityType(PosterCardRarityType rarityType)
{
    // The upper bounds are exclusive, so range(6, 11) yields 6 to 10. The ranges of the four
    // rarities do not overlap: a card of a higher rarity has a higher value.
    switch (rarityType)
    {
    case R::RARE:
        return engine::Random::range(6, 11);
    case R::EPIC:
        return engine::Random::range(11, 16);
    case R::LEGENDARY:
        return engine::Random::range(16, 20);
    default:
        return engine::Random::range(3, 6);
    }
}

PosterBonus PosterCardSetManager::createNewPosterBoost(CARDTYPE cardtype, PosterCardRarityType rarityType)
{
    return {getPosterCardBoostTypeByCardType(cardtype), getPostCardBoostValueByRarityType(rarityType)};
}

bool PosterCardSetManager::isPlayerOpeningTheVeryFirstCommonCardset(PosterCardRarityType cardsetRarityType)
{
    return cardsetRarityType == R::COMMON && engine::PlayerPrefs::GetInt(kFirstCardsetToOpenKey, 0) == 0;
}

PosterPersistency::LoadResult PosterCardSetManager::LoadPosterElements()
{
    PosterController* collection = _posterController.get();
    return collection ? _posterPersistency.loadFromJSONs(*collection) : PosterPersistency::LoadResult::NoSaveSystem;
}

bool PosterCardSetManager::saveToJSONs()
{
    PosterController* collection = _posterController.get();
    return collection && _posterPersistency.saveToJSONS(*collection);
}

void PosterCardSetManager::createDictionaryAtInit() const
{
    if (_catalogue.size() == static_cast<size_t>(PosterTypes::kCardTypes))
        return;
    for (const PosterCard& card : _catalogue)
        ZylLogger::Error("Created ressource " + card.toString());
}

const PosterCard* PosterCardSetManager::catalogueCard(CARDTYPE type) const
{
    // The pointer leads into the catalogue of this manager and is valid only as long as the
    // manager lives.
    return PosterTypes::isCardType(type) ? &_catalogue[static_cast<size_t>(type)] : nullptr;
}
