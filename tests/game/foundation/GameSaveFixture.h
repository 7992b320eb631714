#pragma once
// A running engine on an empty data folder for the game and scene saves: a start-scene-like test
// scene (the object "Scripts" with a GameManager and a SaveLoadManager), the business scenes
// loaded by name, and helpers that read and write the save files enciphered as the game does.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SecureVrax.h"
#include "game/simulation/ScopedTutorialsOff.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"
#include "support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class GameSaveFixture : public testsupport::EngineFixture
{
protected:
    /// The business scenes are played as a player whose tutorial is over finds them.
    ScopedTutorialsOff tutorialsOff;

    static constexpr const char* kStartScene = "SavesTestStartScene";

    GameSaveFixture()
    {
        engine::SceneManager::registerScene(kStartScene,
                                            [](engine::Scene& scene)
                                            {
                                                engine::GameObject& scripts = scene.createRoot("Scripts");
                                                scripts.addComponent<GameManager>();
                                                scripts.addComponent<SaveLoadManager>();
                                            });
    }
    ~GameSaveFixture() override { platform::Settings::current().setString(platform::SettingKey::kGameServerUrl, ""); }

    /// Loads the scene by name and runs until its components have started.
    void open(const std::string& sceneName)
    {
        engine->scenes().loadScene(sceneName);
        engine->runFrames(2);
    }
    void startGame() { open(kStartScene); }
    void enter(const std::string& sceneId) { open("Scene_" + sceneId); }
    /// Quits and starts again on the same data folder (without opening a scene).
    void restartApp() { restartEngine(); }

    SaveLoadManager& saves() { return *SaveLoadManager::find(); }
    GameManager& gm() { return *GameManager::find(); }
    double cash(GameManager::Location city) { return gm().getCashMoney(city).getValue(); }

    bool exists(const std::string& name) const { return std::filesystem::exists(dataDir.path() / name); }
    std::string read(const std::string& name) const
    {
        std::ifstream in(dataDir.path() / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string decipher(const std::string& name) const
    {
        platform::CryptoResult plain = SecureVrax::getInstance().DecryptString(read(name));
        return plain ? plain.value : std::string();
    }
    /// The deciphered file as JSON (null when it does not decipher or parse).
    nlohmann::json json(const std::string& name) const { return nlohmann::json::parse(decipher(name), nullptr, false); }
    void writeEnciphered(const std::string& name, const std::string& text) const
    {
        dataDir.write(name, SecureVrax::getInstance().EncryptString(text).value);
    }
    void writeEnciphered(const std::string& name, const nlohmann::json& value) const
    {
        writeEnciphered(name, value.dump());
    }
};
