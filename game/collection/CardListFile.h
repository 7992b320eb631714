#pragma once
// The card file (file type CardList, "CardList" in the data folder, written enciphered through the
// save store): `savedCardList`, one entry per spare copy, then `savedCardsWithoutCopies`, one record
// per owned card whose copies were all spent (older files lack it and read as written).
//
// A read file is brought into its valid form once, each change logged: an entry naming no catalogue
// card (card id 0-19, stage kind 1-3, the rarity of that id) is dropped; a level is clamped to
// 0..the card's highest; all entries of a card take its first entry's level and active flag; a
// record without copies of a card that has copies, or a second one, is dropped; a second active card
// of a stage kind loses its flag. A file so changed is first copied aside as ".bad", as one that
// does not read is moved aside by the store.
#include "game/foundation/SaveFileResult.h"
#include "game/simulation/Card.h"
#include "platform/json/JsonFields.h"

#include <string>
#include <vector>

class CardListFile
{
public:
    struct CardSaveData
    {
        std::vector<Card> savedCardList;
        std::vector<Card> savedCardsWithoutCopies;
        RAVELWICK_RECORD(CardSaveData, savedCardList, savedCardsWithoutCopies)
    };

    enum class LoadResult
    {
        Loaded,
        /// Read, but brought into its valid form (the file as it was is kept as ".bad").
        Cleaned,
        Missing,
        /// Unreadable (moved aside as ".bad" by the store): nothing was read.
        Damaged
    };

    struct Read
    {
        LoadResult result = LoadResult::Missing;
        CardSaveData data;
    };

    /// The plain path; the store writes and prefers its enciphered ".dat" twin.
    static std::string path();
    Read load() const;
    /// Dropped while saving is stopped (a server restore), like every save file.
    SaveWriteStatus save(const CardSaveData& data) const;
    /// Brings the lists into their valid form; the number of changes, each logged.
    static int clean(CardSaveData& data);
};
