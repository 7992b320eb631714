#pragma once
// The real business scene "Scene_A1" with the poster collection on its "Scripts", and helpers that
// read and write the poster file behind the game's back (deciphered and enciphered as the game does).
#include "game/collection/PosterBoostHandler.h"
#include "game/collection/PosterCardSetManager.h"
#include "game/collection/PosterController.h"
#include "game/foundation/SecureVrax.h"
#include "game/simulation/BusinessSceneFixture.h"
#include "platform/json/JsonRecord.h"

#include <filesystem>
#include <fstream>
#include <sstream>

class PosterFixture : public BusinessSceneFixture
{
protected:
    using R = PosterCardRarityType;
    using K = PosterCardBoostType;

    PosterController& posters()
    {
        PosterController* found = PosterController::find();
        if (!found)
            throw std::runtime_error("no PosterController on Scripts");
        return *found;
    }
    PosterCardSetManager& catalogue() { return *PosterCardSetManager::getInstance(); }

    std::filesystem::path plainFile() const { return dataDir / "PosterCards.json"; }
    std::filesystem::path twinFile() const { return dataDir / "PosterCards.dat"; }
    static std::string bytesOf(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// The deciphered poster file as the game last wrote it; empty when there is none.
    std::string fileText() const { return decipher(twinFile()); }
    /// The generation the last write replaced.
    std::string previousFileText() const { return decipher(twinFile().string() + ".prev"); }
    static std::string decipher(const std::filesystem::path& file)
    {
        platform::CryptoResult plain = SecureVrax::getInstance().DecryptString(bytesOf(file));
        return plain ? plain.value : std::string();
    }
    static PosterSaveData recordOf(const std::string& text)
    {
        PosterSaveData data;
        EXPECT_TRUE(platform::JsonRecord::read(text, data)) << text;
        return data;
    }
    /// Puts the text in place of the poster file, enciphered as the game writes it.
    void replaceFile(const std::string& text) const
    {
        std::filesystem::remove(twinFile().string() + ".prev");
        dataDir.write("PosterCards.dat", SecureVrax::getInstance().EncryptString(text).value);
    }

    /// Quits, puts the poster file in place while the game is closed, and opens the business again.
    void reopenWithFile(double secondsAway, const std::string& text)
    {
        engine->quit();
        clock->advance(secondsAway);
        replaceFile(text);
        restartEngine(false);
        prepareEngine();
        openBusiness();
    }

    static PosterCard card(CARDTYPE type, K kind, int value, R rarity = R::COMMON)
    {
        return PosterCard(type, PosterBonus{kind, value}, rarity);
    }
    /// Four common cards, one of each kind, with these points.
    static std::vector<PosterCard> statCards(int outfit, int luck, int tools, int wealth)
    {
        return {card(CARDTYPE::Cigar, K::OUTFIT, outfit), card(CARDTYPE::Dice, K::LUCK, luck),
                card(CARDTYPE::Slingshot, K::TOOLS, tools), card(CARDTYPE::Coins, K::WEALTH, wealth)};
    }
    /// Gives the player the cards, crafts the element from them and activates it, as the crafting
    /// and poster scenes do, and refreshes the factors as the poster scene does after activating.
    void craftAndActivate(POSTERELEMENTID id, PosterElementType type, const std::vector<PosterCard>& cards)
    {
        craft(id, type, cards);
        ASSERT_TRUE(posters().setActivePosterElement(id));
        PosterBoostHandler::getInstance().refreshAllBonuses();
    }
    void craft(POSTERELEMENTID id, PosterElementType type, const std::vector<PosterCard>& cards)
    {
        for (const PosterCard& c : cards)
            posters().addNewPosterCard(c);
        ASSERT_TRUE(posters().createNewPosterElement(id, type, cards));
    }
};
