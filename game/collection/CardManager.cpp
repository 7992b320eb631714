/*
 * Keeps the player's worker cards in two lists, draws new ones from chests, turns copies into
 * levels and tells which card is active for a stage kind. buyChest appends its draws to
 * `_cardsList`, LevelUp can then rebuild both lists, and the result is saved before the open
 * building's cached values are cleared; activate ends the same way. Whether a card is owned is
 * decided by ownedRecord, which searches the spare copies before the cards without copies. The
 * catalogue built in the constructor supplies both the pools for the draws and the cards listed as
 * not owned.
 */
#include "game/collection/CardManager.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "game/collection/CardsPropertyValues.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <array>
#include <memory>
#include <set>

namespace
{
using IdleType = CardManager::IdleType;
using RarityType = CardManager::RarityType;
using CardKey = std::pair<IdleType, int>;

constexpr std::array<IdleType, 3> kKinds{IdleType::Floor, IdleType::Elevator, IdleType::Base};
constexpr std::array<RarityType, 4> kRarities{RarityType::Common, RarityType::Rare, RarityType::Epic,
                                              RarityType::Legendary};
// Totals by chest rarity 0 to 3, with the guaranteed cards counted in: a chest of rarity 3 holds
// 200 cards, of which 14 + 2 + 1 = 17 are guaranteed and 183 are drawn at random.
constexpr std::array<int, 4> kCardsInChest{20, 40, 100, 200};
/// Per chest rarity, the percentage of each card rarity (Common, Rare, Epic, Legendary).
constexpr std::array<std::array<float, 4>, 4> kRarityPercentages{
    {{94.5f, 5.2f, 0.2f, 0.1f}, {85.f, 14.4f, 0.4f, 0.2f}, {80.f, 17.f, 2.7f, 0.3f}, {77.f, 17.f, 5.5f, 0.5f}}};

struct Guaranteed
{
    RarityType rarity;
    int count;
};

/// The cards a chest holds for sure, drawn before the random ones, in this order.
std::vector<Guaranteed> guaranteedCards(int chestRarityType)
{
    switch (chestRarityType)
    {
    case 1:
        return {{RarityType::Rare, 2}};
    case 2:
        return {{RarityType::Rare, 5}, {RarityType::Epic, 1}};
    case 3:
        return {{RarityType::Rare, 14}, {RarityType::Epic, 2}, {RarityType::Legendary, 1}};
    default:
        return {};
    }
}

// Guards the table lookups, where the value is cast to size_t: -1 would become a huge index.
bool validChest(int chestRarityType)
{
    return chestRarityType >= 0 && chestRarityType < CardManager::kChestRarities;
}

// The rarity is left out because the constructor derives it from the id, so kind and id already
// tell the cards apart.
CardKey keyOf(const Card& card)
{
    return {card.idleType, card.cardId};
}

struct Instance
{
    std::unique_ptr<CardManager> manager;
};

Instance& instance()
{
    return engine::processState<Instance>();
}

ICardManager& makeForService(ICardManager&)
{
    return CardManager::getInstance();
}

const Service<ICardManager>::Provider g_provider(&makeForService);

/// Activation and draws change stage values that the open building caches per floor.
void refreshOpenBuilding()
{
    Service<IIdleManager>::get().clearCachedFloorIdleCash();
}
} // namespace

// Made and dropped.

CardManager& CardManager::getInstance()
{
    Instance& held = instance();
    if (!held.manager)
    {
        // The constructor runs before held.manager is set, so nothing it calls may go through
        // getInstance: that would find no manager and start making another.
        held.manager = std::make_unique<CardManager>();
        SaveFileOwners::add(SaveStep::CardList, *held.manager);
        // A stand-in that a test installed keeps answering.
        if (!Service<ICardManager>::isInstalled())
            Service<ICardManager>::install(*held.manager);
    }
    return *held.manager;
}

void CardManager::Reset()
{
    // Makes the manager when there is none yet, so the card file is emptied even if no card was
    // used before.
    CardManager& manager = getInstance();
    manager.SetCardList({}, {});
    manager.SaveCardList();
    // Both registrations refer to this object, so they are taken back before it is destroyed.
    SaveFileOwners::remove(SaveStep::CardList, manager);
    Service<ICardManager>::uninstall(manager);
    instance().manager.reset();
}

CardManager::CardManager()
{
    for (IdleType kind : kKinds)
        for (int id = 0; id < Card::kCardsPerIdleType; ++id)
        {
            // The dereference needs rarityOfId to give a rarity for every id from 0 to
            // kCardsPerIdleType - 1.
            const Card card(id, kind, *Card::rarityOfId(id));
            _basicCardsList.push_back(card);
            _basicCardsListByIdleTypeDictionary[kind].push_back(card);
            _basicCardsListByIdleTypeAndRarityTypeDictionary[{kind, card.rarity}].push_back(card);
        }
    LoadCardList();
}

// Factors and colours.

IdleNumber CardManager::getFactor(IdleType kind) const
{
    const std::optional<Card> active = getActiveCard(kind);
    // Without an active card the factor is 1, which leaves a multiplied value unchanged.
    return IdleNumber(active ? static_cast<double>(active->getFactor()) : 1.0);
}

std::optional<engine::Color> CardManager::activeCardColor(IdleType kind) const
{
    const std::optional<Card> active = getActiveCard(kind);
    if (!active)
        return std::nullopt;
    return cardColor(*active);
}

engine::Color CardManager::cardColor(const Card& card) const
{
    const CardsPropertyValues* values = CardsPropertyValues::GetInstance();
    return values ? values->getColor(card.idleType, card.rarity, card.cardId) : engine::Color::white();
}

// Chests.

int CardManager::getNumCardsNeeded4ChestOfRarity(int chestRarityType)
{
    return validChest(chestRarityType) ? kCardsInChest[static_cast<size_t>(chestRarityType)] : 0;
}

IdleType CardManager::getRandomCardIdleType()
{
    // The upper bound is exclusive, as for the pool index in BuyChestCard, so this gives 1, 2 or
    // 3; the cast relies on the stage kinds having these numbers.
    return static_cast<IdleType>(engine::Random::range(1, 4));
}

// Lays the four percentages end to end from 0 to 100 and sees where one draw lands. For chest 0
// the borders are about 94.5, 99.7 and 99.9, so a draw of 50 is Common, 97 Rare, 99.8 Epic and
// 99.95 Legendary.
RarityType CardManager::getRandomCardRarityType(int chestRarityType)
{
    const std::array<float, 4> none{};
    const std::array<float, 4>& column =
        validChest(chestRarityType) ? kRarityPercentages[static_cast<size_t>(chestRarityType)] : none;
    // Single precision throughout, summed from the common end as the thresholds are.
    const float common = column[0];
    const float upToRare = column[1] + common;
    const float upToEpic = column[2] + upToRare;
    const float sum = column[3] + upToEpic;
    // Float sums may miss 100 slightly, hence the tolerance. The zero column used for an invalid
    // chest sums to 0 and leaves here, before a random number is drawn.
    if (static_cast<double>(sum) < 99.999 || static_cast<double>(sum) > 100.001)
        return RarityType::Common;
    const float r = engine::Random::range(0.f, 100.f);
    if (r <= common)
        return RarityType::Common;
    if (r <= upToRare)
        return RarityType::Rare;
    if (r <= upToEpic)
        return RarityType::Epic;
    return RarityType::Legendary;
}

Card CardManager::BuyChestCard(RarityType rarity)
{
    const IdleType kind = getRandomCardIdleType();
    // Relies on the catalogue having at least one card of this rarity for each kind, since the
    // index is drawn from that pool.
    const std::vector<Card>& pool = _basicCardsListByIdleTypeAndRarityTypeDictionary[{kind, rarity}];
    const int index = engine::Random::range(0, static_cast<int>(pool.size()));
    const Card card(pool[static_cast<size_t>(index)].cardId, kind, rarity);
    // The new copy is made from id, kind and rarity alone and goes to the end, behind older copies
    // of the same card, so LevelUp meets the older record first and keeps its level and flag.
    _cardsList.push_back(card);
    return card;
}

std::vector<Card> CardManager::buyChest(int chestRarityType, bool doLevelUp)
{
    std::vector<Card> drawn;
    for (const Guaranteed& guaranteed : guaranteedCards(chestRarityType))
        for (int i = 0; i < guaranteed.count; ++i)
            drawn.push_back(BuyChestCard(guaranteed.rarity));
    // The guaranteed cards count towards the total: a chest of rarity 2 starts with 6 and gets 94
    // more. An invalid chest has a total of 0 and nothing guaranteed, so nothing is drawn.
    const size_t total = static_cast<size_t>(getNumCardsNeeded4ChestOfRarity(chestRarityType));
    while (drawn.size() < total)
        drawn.push_back(BuyChestCard(getRandomCardRarityType(chestRarityType)));
    // Levels are settled before the save, so that one write holds the draws and their effect.
    // `drawn` keeps the cards as they were drawn, without the new levels.
    if (doLevelUp)
        LevelUp();
    SaveCardList();
    refreshOpenBuilding();
    return drawn;
}

// Each distinct card is handled once: its owned record (the record without copies when it has one,
// else its first copy) gives level and flag, all its copies pay for levels.
void CardManager::LevelUp()
{
    std::map<CardKey, int> copies;
    for (const Card& card : _cardsList)
        ++copies[keyOf(card)];
    std::vector<Card> order;
    std::set<CardKey> seen;
    // Cards without copies come first: their record holds the level reached, which a copy drawn
    // since then does not carry. The set lets only the first record of each key through.
    for (const std::vector<Card>* list : {&_cardsWithoutCopies, &_cardsList})
        for (const Card& card : *list)
            if (seen.insert(keyOf(card)).second)
                order.push_back(card);
    std::vector<Card> spare;
    std::vector<Card> withoutCopies;
    for (Card card : order)
    {
        int left = copies[keyOf(card)];
        const int highest = Card::getMaxLevel(card.rarity);
        // Each round pays the price of the current level, then asks for the next price. If the
        // prices were 2 and then 4, 7 copies would shrink to 5 and then 1, raising the card by two
        // levels. At the highest level the loop ends and the copies left over stay spare.
        for (int needed = card.getNeededCards(); left >= needed && card.level < highest; needed = card.getNeededCards())
        {
            left -= needed;
            ++card.level;
        }
        // The card goes into exactly one of the lists, which keeps them disjoint. The spare
        // entries are all made from the raised record, so they agree on level and flag.
        if (left > 0)
            spare.insert(spare.end(), static_cast<size_t>(left), card);
        else
            withoutCopies.push_back(card);
    }
    SetCardList(std::move(spare), std::move(withoutCopies));
}

// The active card.

std::optional<Card> CardManager::getActiveCard(IdleType kind) const
{
    for (const std::vector<Card>* list : {&_cardsList, &_cardsWithoutCopies})
        for (const Card& card : *list)
            if (card.idleType == kind && card.active)
                return card;
    return std::nullopt;
}

// The argument only says which card is meant; its own level and active flag play no part, so a
// catalogue card will do.
void CardManager::activate(const Card& card)
{
    // Checked before any change, because for a card not owned the loop below would clear the
    // kind's active card and set no other.
    if (!ownedRecord(card))
    {
        ZylLogger::Warning("CardManager.activate: " + card.ToString() + " is not owned; nothing changes");
        return;
    }
    for (std::vector<Card>* list : {&_cardsList, &_cardsWithoutCopies})
        for (Card& owned : *list)
            if (owned.idleType == card.idleType)
                owned.active = owned.isSame(card);
    SaveCardList();
    refreshOpenBuilding();
}

// Owned cards.

const Card* CardManager::ownedRecord(const Card& card) const
{
    // The pointer leads into one of the two vectors, so it holds only until the lists next change;
    // callers copy what they want to keep.
    for (const std::vector<Card>* list : {&_cardsList, &_cardsWithoutCopies})
        for (const Card& owned : *list)
            if (owned.isSame(card))
                return &owned;
    return nullptr;
}

bool CardManager::IsCardUnlocked(const Card& card)
{
    const Card* owned = ownedRecord(card);
    // On failure cardToReturn keeps the record of an earlier success, so it should be read only
    // after a true result.
    if (owned)
        cardToReturn = *owned;
    return owned != nullptr;
}

// An owned card whose copies are all spent gives 0, so a count of 0 does not mean that the card is
// locked.
int CardManager::getNumberOfSameCards(const Card& card) const
{
    int count = 0;
    for (const Card& owned : _cardsList)
        count += owned.isSame(card) ? 1 : 0;
    return count;
}

bool CardManager::isBasicCardActive(const Card& card) const
{
    const Card* owned = ownedRecord(card);
    return owned && owned->active;
}

std::optional<Card> CardManager::getUnlockedCardInformation(const Card& card) const
{
    const Card* owned = ownedRecord(card);
    return owned ? std::optional<Card>(*owned) : std::nullopt;
}

const std::vector<Card>& CardManager::getBasicCards4IdleType(IdleType kind) const
{
    // Returned by reference for a kind without catalogue cards, so it has to outlive the call.
    static const std::vector<Card> none;
    auto it = _basicCardsListByIdleTypeDictionary.find(kind);
    return it == _basicCardsListByIdleTypeDictionary.end() ? none : it->second;
}

std::vector<Card> CardManager::getCardList4IdleType(IdleType kind) const
{
    // Entries are not merged: a card with three spare copies appears three times.
    std::vector<Card> owned;
    for (const std::vector<Card>* list : {&_cardsList, &_cardsWithoutCopies})
        for (const Card& card : *list)
            if (card.idleType == kind)
                owned.push_back(card);
    return owned;
}

std::vector<Card> CardManager::getCardList4IdleTypeIncludingLockedCards(IdleType kind) const
{
    std::vector<Card> cards = getCardList4IdleType(kind);
    for (const Card& card : getBasicCards4IdleType(kind))
        if (!isSameCardInList(card, cards))
            cards.push_back(card);
    return cards;
}

bool CardManager::isSameCardInList(const Card& card, const std::vector<Card>& list)
{
    for (const Card& listed : list)
        if (listed.isSame(card))
            return true;
    return false;
}

// The card file.

void CardManager::SetCardList(std::vector<Card> spareCopies, std::vector<Card> withoutCopies)
{
    _cardsList = std::move(spareCopies);
    _cardsWithoutCopies = std::move(withoutCopies);
    // The record was copied from the lists just replaced and may no longer match them.
    cardToReturn.reset();
}

bool CardManager::LoadCardList()
{
    CardListFile::Read read = _file.load();
    // The lists are taken over whatever the result is, so a failed read replaces the cards held
    // before as well.
    SetCardList(std::move(read.data.savedCardList), std::move(read.data.savedCardsWithoutCopies));
    if (read.result == CardListFile::LoadResult::Damaged)
        ZylLogger::Warning("CardManager: the card file did not read; the game goes on without cards");
    // The cleaned lists replace the file at once, so that the next start reads them as they are.
    if (read.result == CardListFile::LoadResult::Cleaned)
        SaveCardList();
    return read.result == CardListFile::LoadResult::Loaded || read.result == CardListFile::LoadResult::Cleaned;
}

bool CardManager::SaveCardList()
{
    const SaveWriteStatus written = _file.save({_cardsList, _cardsWithoutCopies});
    return written == SaveWriteStatus::Written || written == SaveWriteStatus::Unchanged;
}

void CardManager::Reload()
{
    LoadCardList();
    // The file may name another active card or level, on which the cached stage values depend.
    refreshOpenBuilding();
}

void CardManager::saveFile(SaveLoadManager&, bool)
{
    SaveCardList();
}
