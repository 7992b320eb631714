#pragma once
// The owner of the worker cards: the catalogue of 20 cards per stage kind, the owned cards, the
// chest draws that add to them, the active card of each stage kind and the card file. It is the
// game's ICardManager, one per running game, made on first use (the first stage value that asks
// for a card factor, or getInstance) with the card file read at once.
//
// The owned cards are held as the card file holds them: `_cardsList` has one entry per unspent
// copy, in the order of drawing, every entry of one card carrying the card's level and active
// flag; a card whose copies were all spent on its levels stays owned through its one record in
// `_cardsWithoutCopies`. A card is never in both. Each stage kind has at most one active card.
//
// Every chest and every activation saves the card file at once; the save-all of a pause or quit
// writes it too (SaveFileOwners, step CardList).
#include "game/collection/CardListFile.h"
#include "game/foundation/ISaveFileOwner.h"
#include "game/simulation/Card.h"
#include "game/simulation/ICardManager.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

class CardManager : public ICardManager, public ISaveFileOwner
{
public:
    using IdleType = IdleBaseTypes::IdleType;
    using RarityType = Card::RarityType;

    static constexpr int kChestRarities = 4;

    /// The single instance, made (and installed as ICardManager) on first use.
    static CardManager& getInstance();
    /// Empties the owned cards, saves the empty card file and drops the instance: the next
    /// getInstance starts afresh from that file.
    static void Reset();

    // ICardManager.
    IdleNumber getFactor(IdleType kind) const override;
    std::optional<engine::Color> activeCardColor(IdleType kind) const override;
    engine::Color cardColor(const Card& card) const override;
    std::vector<Card> buyChest(int chestRarityType, bool doLevelUp) override;

    /// The first owned card of the kind whose active flag is set, or none.
    std::optional<Card> getActiveCard(IdleType kind) const;
    /// Makes the card its kind's only active card (other kinds keep theirs) and saves.
    void activate(const Card& card);
    /// Whether the card is owned; on success its owned record is kept in cardToReturn.
    bool IsCardUnlocked(const Card& card);
    /// The card's unspent copies.
    int getNumberOfSameCards(const Card& card) const;
    bool isBasicCardActive(const Card& card) const;
    /// The owned record of the card (level and active flag), or none.
    std::optional<Card> getUnlockedCardInformation(const Card& card) const;

    const std::vector<Card>& getBasicCards4IdleType(IdleType kind) const;
    /// The owned records of the kind: its spare copies in owned order, then its cards without copies.
    std::vector<Card> getCardList4IdleType(IdleType kind) const;
    /// getCardList4IdleType followed by the kind's catalogue cards that are not owned.
    std::vector<Card> getCardList4IdleTypeIncludingLockedCards(IdleType kind) const;
    static bool isSameCardInList(const Card& card, const std::vector<Card>& list);

    /// Cards in a chest: 20, 40, 100, 200 for Common to Legendary; 0 for any other value.
    static int getNumCardsNeeded4ChestOfRarity(int chestRarityType);
    static IdleType getRandomCardIdleType();
    /// A card rarity drawn with the chest's percentages (Common for a chest value outside the four).
    static RarityType getRandomCardRarityType(int chestRarityType);

    const std::vector<Card>& getCardList() const { return _cardsList; }
    const std::vector<Card>& getCardsWithoutCopies() const { return _cardsWithoutCopies; }
    bool ownsAnyCard() const { return !_cardsList.empty() || !_cardsWithoutCopies.empty(); }
    /// Replaces the owned cards (both lists, brought into the invariants above); does not save.
    void SetCardList(std::vector<Card> spareCopies, std::vector<Card> withoutCopies = {});
    /// Reads the card file into the owned cards; false when it was missing or did not read.
    bool LoadCardList();
    /// Writes the owned cards; false when the write was dropped or failed.
    bool SaveCardList();
    /// Replaces the owned cards with the card file's content (empty without a readable file).
    void Reload();

    void saveFile(SaveLoadManager& saves, bool pausingOrQuitting) override;

    /// The owned record found by the last successful IsCardUnlocked.
    std::optional<Card> cardToReturn;

    CardManager();

private:
    /// Appends one new copy of a catalogue card of the rarity, of a random stage kind.
    Card BuyChestCard(RarityType rarity);
    /// Spends copies on levels for every owned card (the owned lists are rebuilt).
    void LevelUp();
    /// The owned record of the card: its first spare copy, else its record without copies.
    const Card* ownedRecord(const Card& card) const;

    std::vector<Card> _cardsList;
    std::vector<Card> _cardsWithoutCopies;
    std::vector<Card> _basicCardsList;
    std::map<IdleType, std::vector<Card>> _basicCardsListByIdleTypeDictionary;
    std::map<std::pair<IdleType, RarityType>, std::vector<Card>> _basicCardsListByIdleTypeAndRarityTypeDictionary;
    CardListFile _file;
};
