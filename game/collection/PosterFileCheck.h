#pragma once
// The check a poster file goes through once when it is read. Dropped, each with a log line: an entry
// with an enumeration out of range, a card whose boost kind or rarity is not its card type's, an
// element without exactly four good cards, a second element of an id. Negative points and counts
// become 0. Of two active elements of one type the first stays active. Recipes are not checked.
#include "game/collection/PosterSaveData.h"

#include <string>

class RecordValidator;

class PosterFileCheck
{
public:
    /// Brings the record into range; the number of changes made.
    static int check(PosterSaveData& data);

    /// Why the card cannot be owned; empty for a good card.
    static std::string cardProblem(const PosterCard& card);

private:
    static void checkElements(PosterSaveData& data, RecordValidator& log);
    static std::string elementProblem(const PosterElement& element);
    static void checkCards(std::vector<PosterCard>& cards, const std::string& member, RecordValidator& log);
    static void checkSets(PosterSaveData& data, RecordValidator& log);
    static void checkItems(PosterSaveData& data, RecordValidator& log);
};
