/*
 * Loads the saved card lists, repairs them and writes them back on request. load lets the save
 * store choose the text and parse it, then passes the lists to clean, whose helpers change them in
 * place and report every change to one RecordValidator. The number of changes decides whether the
 * file is copied aside and the result becomes Cleaned. The repaired lists are only returned; they
 * reach the disk when a caller uses save.
 */
#include "game/collection/CardListFile.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/foundation/RecordValidator.h"
#include "game/foundation/SaveFileStore.h"
#include "game/foundation/SaveFileType.h"
#include "game/foundation/SaveLoadManager.h"
#include "platform/device/DataFolder.h"
#include "platform/json/JsonRecord.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

namespace
{
using CardKey = std::pair<int, int>;
constexpr const char* kCopies = "savedCardList";
constexpr const char* kWithoutCopies = "savedCardsWithoutCopies";

// Identifies a card by stage kind and id together, so the same id under two kinds means two cards.
// Level, flag and rarity do not take part.
CardKey keyOf(const Card& card)
{
    return {static_cast<int>(card.idleType), card.cardId};
}

bool inCatalogue(const Card& card)
{
    const int kind = static_cast<int>(card.idleType);
    const std::optional<Card::RarityType> rarity = Card::rarityOfId(card.cardId);
    // The optional is tested before it is read, so an id without a rarity is refused rather than
    // dereferenced.
    return kind >= 1 && kind <= 3 && rarity && *rarity == card.rarity;
}

/// Drops the entries that name no catalogue card and clamps the levels.
void checkEntries(RecordValidator& check, const char* member, std::vector<Card>& cards)
{
    std::vector<Card> kept;
    kept.reserve(cards.size());
    for (Card& card : cards)
    {
        if (!inCatalogue(card))
        {
            check.changed(std::string(member) + " entry", "holding " + card.ToString(), "without it (no such card)");
            continue;
        }
        // The rarity has been matched to the id above, so it gives the right upper limit; a level
        // of -3 becomes 0.
        const int32_t level = std::clamp(card.level, 0, Card::getMaxLevel(card.rarity));
        // Logged before the level is overwritten, so that the message shows the old value.
        if (level != card.level)
            check.changed(std::string(member) + " level", "holding " + card.ToString(),
                          "level " + std::to_string(level));
        card.level = level;
        kept.push_back(card);
    }
    cards = std::move(kept);
}

/// Every copy of a card takes the level and flag of the card's first copy.
void alignCopies(RecordValidator& check, std::vector<Card>& copies)
{
    std::map<CardKey, Card> first;
    for (Card& card : copies)
    {
        // emplace leaves an existing entry alone, so the first copy in file order decides, not the
        // highest: levels 3, 5, 3 become 3, 3, 3 with one change.
        auto [at, isFirst] = first.emplace(keyOf(card), card);
        if (isFirst || (card.level == at->second.level && card.active == at->second.active))
            continue;
        check.changed(std::string(kCopies) + " copy", "holding " + card.ToString(),
                      "its first copy's " + at->second.ToString());
        card.level = at->second.level;
        card.active = at->second.active;
    }
}

/// A record without copies counts only for a card with no copies, once.
void dropOwnedTwice(RecordValidator& check, const std::vector<Card>& copies, std::vector<Card>& withoutCopies)
{
    std::set<CardKey> owned;
    for (const Card& card : copies)
        owned.insert(keyOf(card));
    std::vector<Card> kept;
    for (const Card& card : withoutCopies)
    {
        // Kept records join the same set, so one test catches both a card that has copies and a
        // repeated record.
        if (!owned.insert(keyOf(card)).second)
        {
            check.changed(std::string(kWithoutCopies) + " entry", "holding " + card.ToString(),
                          "without it (the card is listed already)");
            continue;
        }
        kept.push_back(card);
    }
    withoutCopies = std::move(kept);
}

/// The first active card of each stage kind keeps its flag; every other card loses it.
void oneActivePerKind(RecordValidator& check, std::vector<Card>& copies, std::vector<Card>& withoutCopies)
{
    std::map<int, CardKey> active;
    const auto visit = [&](const char* member, Card& card)
    {
        if (!card.active)
            return;
        auto [at, isFirst] = active.emplace(static_cast<int>(card.idleType), keyOf(card));
        // Other copies of the active card keep their flag, since they are the same card and must
        // agree with each other.
        if (isFirst || at->second == keyOf(card))
            return;
        check.changed(std::string(member) + " active flag", card.ToString() + " active",
                      "inactive (its stage has an active card)");
        card.active = false;
    };
    // Copies are visited first, so an active card with copies wins over an active record without
    // any.
    for (Card& card : copies)
        visit(kCopies, card);
    for (Card& card : withoutCopies)
        visit(kWithoutCopies, card);
}

void copyAside(const std::string& file)
{
    const std::filesystem::path aside = engine::AtomicFile::damagedOf(file);
    std::error_code error;
    // Reports failure through the error code instead of throwing, so a failed copy is logged and
    // loading goes on. An earlier file of that name is replaced.
    std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        engine::Log::warning(std::filesystem::path(file).filename().string() +
                             " could not be copied aside: " + error.message());
    else
        engine::Log::warning(std::filesystem::path(file).filename().string() +
                             " was read with changes; it is kept as " + aside.filename().string());
}
} // namespace

std::string CardListFile::path()
{
    // A folder set in the engine options takes precedence over the one of the platform.
    std::filesystem::path folder = engine::Engine::current().options().dataDir;
    if (folder.empty())
        folder = platform::DataFolder::path();
    return (folder / (std::string(SaveFileTypes::name(SaveFileType::CardList)) + SaveFileStore::kPlainExtension))
        .string();
}

CardListFile::Read CardListFile::load() const
{
    Read read;
    const auto parse = [&read](const std::string& text)
    {
        CardSaveData record;
        if (platform::JsonStatus parsed = platform::JsonRecord::read(text, record); !parsed)
            return "not a card file: " + parsed.error;
        // Reached only when the whole text has parsed, so a failed attempt leaves no half-filled
        // lists.
        read.data = std::move(record);
        return std::string();
    };
    const SaveFileText text = SaveFileStore::read(path(), parse);
    if (!text.loaded())
    {
        read.data = {};
        read.result = text.status == SaveReadStatus::Missing ? LoadResult::Missing : LoadResult::Damaged;
        return read;
    }
    read.result = LoadResult::Loaded;
    if (clean(read.data) > 0)
    {
        // Copies the file the text really came from, which need not be the one path() names.
        copyAside(text.source);
        read.result = LoadResult::Cleaned;
    }
    return read;
}

SaveWriteStatus CardListFile::save(const CardSaveData& data) const
{
    if (SaveLoadManager::STOP_SAVING())
        return SaveWriteStatus::Stopped;
    return SaveFileStore::write(path(), platform::JsonRecord::write(data), true);
}

int CardListFile::clean(CardSaveData& data)
{
    // The order matters. Invalid entries go first, so they neither set the level of other copies
    // nor count as owned. Copies are aligned before the active flags are compared, so all copies
    // of a card keep or lose the flag together. Lists already in valid form give 0.
    RecordValidator check("CardList");
    checkEntries(check, kCopies, data.savedCardList);
    checkEntries(check, kWithoutCopies, data.savedCardsWithoutCopies);
    alignCopies(check, data.savedCardList);
    dropOwnedTwice(check, data.savedCardList, data.savedCardsWithoutCopies);
    oneActivePerKind(check, data.savedCardList, data.savedCardsWithoutCopies);
    return check.changes();
}
