#pragma once
// What the worker-card tests share: the card file as the data folder holds it (the enciphered
// "CardList.dat"), entries to write into it, and chest draws scripted through the engine's
// generator (a random card takes a rarity value, then its stage 1-3, then its index among the
// catalogue cards of that stage and rarity; a guaranteed card only the last two).
#include "engine/core/Random.h"
#include "game/collection/CardManager.h"
#include "game/foundation/SecureVrax.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cardtest
{
using Kind = IdleBaseTypes::IdleType;
using Rarity = Card::RarityType;

constexpr const char* kCardFile = "CardList.dat";
/// A rarity value that draws a Common card from any chest (below every chest's Common share).
constexpr double kCommonDraw = 50.0;

inline nlohmann::json entry(int cardId, int idleType, int rarity, int level = 0, bool active = false)
{
    return {{"cardId", cardId}, {"idleType", idleType}, {"rarity", rarity}, {"level", level}, {"active", active}};
}

/// `copies` equal entries.
inline nlohmann::json copiesOf(const nlohmann::json& one, int copies)
{
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < copies; ++i)
        list.push_back(one);
    return list;
}

inline void writeEnciphered(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << SecureVrax::getInstance().EncryptString(text).value;
}

inline void writeCardFile(const std::filesystem::path& folder, const nlohmann::json& content)
{
    writeEnciphered(folder / kCardFile, content.dump());
}

/// The deciphered text of the card file; empty when there is none or it does not decipher.
inline std::string cardFileText(const std::filesystem::path& folder)
{
    std::ifstream in(folder / kCardFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    platform::CryptoResult plain = SecureVrax::getInstance().DecryptString(text.str());
    return plain ? plain.value : std::string();
}

inline nlohmann::json cardFile(const std::filesystem::path& folder)
{
    return nlohmann::json::parse(cardFileText(folder), nullptr, false);
}

inline void scriptRandomCard(engine::RandomSource& random, double rarityValue, Kind kind, int index)
{
    random.script({rarityValue, static_cast<double>(kind), static_cast<double>(index)});
}

inline void scriptGuaranteedCard(engine::RandomSource& random, Kind kind, int index)
{
    random.script({static_cast<double>(kind), static_cast<double>(index)});
}

/// A Common chest (20 cards) of `copies` draws of the Common card `cardId` (0-7) of the stage, then
/// Common cards that are each drawn once (Base, Elevator, then Floor cards, never the given card).
inline void scriptCommonChest(engine::RandomSource& random, Kind kind, int cardId, int copies)
{
    for (int i = 0; i < copies; ++i)
        scriptRandomCard(random, kCommonDraw, kind, cardId);
    int filler = 0;
    for (Kind other : {Kind::Base, Kind::Elevator, Kind::Floor})
        for (int id = 0; id < 8; ++id)
            if ((other != kind || id != cardId) && filler < 20 - copies)
            {
                scriptRandomCard(random, kCommonDraw, other, id);
                ++filler;
            }
}

inline const Card& only(const std::vector<Card>& cards)
{
    static const Card none(-1, Kind::Floor, Rarity::Common);
    return cards.size() == 1 ? cards.front() : none;
}
} // namespace cardtest
