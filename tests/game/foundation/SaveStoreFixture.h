#pragma once
// A running engine on an empty data folder with a scene whose object "Scripts" carries a
// SaveLoadManager woken as a file store only, and helpers that read and write the data folder's files behind the
// store's back.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/simulation/ScopedTutorialsOff.h"
#include "platform/crypto/Aes128Ecb.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

/// The save component with only its file store woken: no game save is created or loaded at wake,
/// and pausing or quitting the app writes nothing, so tests of the store see only their own files.
class StoreOnlySaveLoadManager : public SaveLoadManager
{
public:
    void onApplicationPause(bool) override {}
    void onApplicationQuit() override {}

protected:
    void awake() override { wakeStore(); }
    void start() override {}
};

class SaveStoreFixture : public testsupport::EngineFixture
{
protected:
    /// The business scenes are played as a player whose tutorial is over finds them.
    ScopedTutorialsOff tutorialsOff;

    static constexpr const char* kSceneName = "SaveStoreTestScene";
    static constexpr const char* kPassPhrase = "qwemnrtz??xxpp;hgfa8k2mzupwqeeyr#R#)R4pzmcwery27h5pqmx4k1b3";
    static constexpr const char* kStringSalt = "qweytrmp8 k4dzxvcu27";
    static constexpr const char* kIntSalt = "pqrwzmtyhcxg572";

    SaveStoreFixture()
    {
        engine::SceneManager::registerScene(kSceneName, [](engine::Scene& scene)
                                            { scene.createRoot("Scripts").addComponent<StoreOnlySaveLoadManager>(); });
        loadScene();
    }

    void loadScene()
    {
        engine->scenes().loadScene(kSceneName);
        engine->step();
    }
    /// Quits the game and starts it again on the same data folder, with the scene loaded.
    void restartGame()
    {
        restartEngine();
        loadScene();
    }

    SaveLoadManager& saves()
    {
        SaveLoadManager* found = SaveLoadManager::find();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    std::filesystem::path file(const std::string& name) const { return dataDir.path() / name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
    std::string read(const std::string& name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& name, const std::string& content) const { dataDir.write(name, content); }

    static platform::Aes128Key defaultKey() { return *platform::Aes128Key::fromPassPhrase(kPassPhrase); }
    /// The text enciphered as the game's files are, with the default pass phrase.
    static std::string encipher(const std::string& text)
    {
        return platform::Aes128Ecb::encryptToBase64(defaultKey(), text);
    }
    /// The deciphered content of a file; empty when it does not decipher.
    std::string decipher(const std::string& name) const
    {
        platform::CryptoResult plain = platform::Aes128Ecb::decryptFromBase64(defaultKey(), read(name));
        return plain ? plain.value : std::string();
    }
    std::vector<std::string> filesInDataFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};
