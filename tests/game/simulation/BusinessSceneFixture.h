#pragma once
// The real business scene "Scene_A1" as the player has it: an engine with a headless screen,
// injected input, physics and silent audio on a fresh data folder and a manual device clock. openBusiness
// loads the scene by name and runs past the start's click debounce; reopen quits the app, starts
// a new engine on the same data folder and opens the scene again. Transfers of cash with coins are
// recorded (and paid at once, as without the animation) unless a test asks for the game's own payer.
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SecureVrax.h"
#include "game/foundation/Service.h"
#include "game/shop/ShopItemsManager.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/ICashMoneyTransferer.h"
#include "game/simulation/IdleManager.h"
#include "game/simulation/MoneyTransportController.h"
#include "game/simulation/OfflineManager.h"
#include "game/simulation/ScopedTutorialsOff.h"
#include "support/EngineFixture.h"
#include "support/ui/ScreenCheck.h"
#include "support/ui/UiTestBed.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/FakeReachability.h"
#include "platform/device/LowMemoryMonitor.h"
#include "platform/device/ReachabilityModule.h"

struct RecordedTransfer
{
    double amount;
    int coins;
};

class RecordingCashTransferer : public ICashMoneyTransferer
{
public:
    void transferMoneyToCash(engine::Vec3 start, const IdleNumber& amount, double boostFactor, int coins,
                             bool playAudio) override
    {
        transfers.push_back({amount.getValue() * boostFactor, coins});
        ICashMoneyTransferer::transferMoneyToCash(start, amount, boostFactor, coins, playAudio);
    }
    std::vector<RecordedTransfer> transfers;
};

class BusinessSceneFixture : public testsupport::EngineFixture
{
protected:
    static constexpr const char* kScene = "Scene_A1";

    /// Other subsystems' tests play the business without its tutorial; the tutorials' tests keep it.
    explicit BusinessSceneFixture(bool withTutorials = false) : tutorialsOff(!withTutorials)
    {
        engine::Log::setStderrEnabled(false);
        prepareEngine();
    }
    ~BusinessSceneFixture() override
    {
        engine.reset();
        engine::Log::setStderrEnabled(true);
    }

    void prepareEngine()
    {
        engine::RendererOptions render;
        render.mode = engine::RenderMode::Headless;
        if (!engine->addModule<engine::Renderer>(render).open())
            throw std::runtime_error("the headless renderer did not open");
        input = &engine->addModule<engine::InputModule>();
        engine->addModule<engine::PhysicsModule>(); // as the app runs it: debris falls
        engine::AudioModule::installSilent(*engine);
        // The device is online unless a test takes the network away, and has memory to spare unless a
        // test reports it low.
        engine->addModule<platform::ReachabilityModule>(reachability);
        engine->addModule<platform::LowMemoryMonitor>([] { return platform::MemoryInfo{8ULL << 30, 4ULL << 30}; });
        if (recordPayments)
            Service<ICashMoneyTransferer>::install(coins);
        // A player who confirmed the consent panel once: it no longer covers the HUD.
        if (!engine::PlayerPrefs::HasKey("dataPrivacy"))
            engine::PlayerPrefs::SetString("dataPrivacy", "checked");
    }

    /// Loads the business ("Scene_A1" unless a test chose another) by name, runs its first frames
    /// and past the click debounce. Unless a test clears `firstSpendMade`, the game's first tracked
    /// boss-money spend (which opens the one-time offer over the screen) lies behind the player.
    void openBusiness()
    {
        engine->scenes().loadScene(businessScene);
        frames(engine::SceneManager::kPrepareFrames + 2);
        if (firstSpendMade)
            ShopItemsManager::state().oneTimeOfferActivated = true;
        gameSeconds(0.6);
    }

    /// From the next reopen on, the scene's own CashMoneyTransferer pays with coins, as in the game.
    void payWithTheGamesCoins()
    {
        recordPayments = false;
        Service<ICashMoneyTransferer>::uninstall(coins);
    }

    /// Quits the app, starts it again on the same data folder (and clock) and opens the business.
    void reopen(double secondsAway)
    {
        engine->quit();
        clock->advance(secondsAway);
        restartEngine(false);
        prepareEngine();
        openBusiness();
    }

    IdleManager& idle()
    {
        IdleManager* found = IdleManager::find();
        if (!found)
            throw std::runtime_error("no IdleManager on Scripts");
        return *found;
    }
    OfflineManager& offline() { return *OfflineManager::find(); }
    GameManager& game() { return *GameManager::find(); }
    double cash() { return game().getCashMoney().getValue(); }
    template <class T> T& stage(const std::string& path) { return *engine::GameObject::find(path)->getComponent<T>(); }
    FloorIdle& floor(int n)
    {
        return *engine::GameObject::find("HellFloorgrid")
                    ->findChild("Floor -" + std::to_string(n))
                    ->getComponent<FloorIdle>();
    }
    ElevatorController& elevator() { return stage<ElevatorController>(IdleManager::kElevatorObject); }
    MoneyTransportController& base() { return stage<MoneyTransportController>(IdleManager::kBaseObject); }

    /// Hires and assigns a manager on floor 1, the elevator and the base (as the recruit dialog does).
    void hireManagers(bool floors = true, bool lift = true, bool transport = true)
    {
        if (floors)
            floor(1).hireManagerAndReturnIndex(IdleNumber(0.0));
        if (lift)
            elevator().hireManagerAndReturnIndex(IdleNumber(0.0));
        if (transport)
            base().hireManagerAndReturnIndex(IdleNumber(0.0));
    }

    engine::TapResult tap(const std::string& path)
    {
        engine::TapResult result = input->tap(path);
        frames(3);
        return result;
    }
    bool sceneLoaded(const std::string& name) const
    {
        engine::SceneManager& scenes = engine->scenes();
        for (size_t i = 0; i < scenes.sceneCount(); ++i)
            if (scenes.sceneAt(i)->isLoaded() && scenes.sceneAt(i)->name() == name)
                return true;
        return false;
    }
    std::string text(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        engine::Text* t = object ? object->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<no text at " + path + ">");
    }

    /// A save file of the data folder as it holds it now (null when it does not decipher or parse).
    nlohmann::json savedFile(const std::string& name) const
    {
        std::ifstream in(dataDir.path() / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        platform::CryptoResult plain = SecureVrax::getInstance().DecryptString(text.str());
        return nlohmann::json::parse(plain ? plain.value : std::string(), nullptr, false);
    }
    nlohmann::json gameSave() const { return savedFile("Game_save.dat"); }
    /// The record of a business in the game save (null when it has none).
    nlohmann::json savedSceneInfo(const std::string& sceneId) const
    {
        const nlohmann::json save = gameSave();
        if (save.is_object() && save.contains("savedSceneInfos"))
            for (const nlohmann::json& record : save["savedSceneInfos"])
                if (record.value("SceneId", std::string()) == sceneId)
                    return record;
        return nullptr;
    }

    /// The frame as drawn now, written and read back; null when it cannot be written.
    std::unique_ptr<engine::test::PngPixels> screenPixels()
    {
        const std::filesystem::path file = dataDir.path() / "screen.png";
        if (!engine->module<engine::Renderer>()->writePng(file).ok)
            return nullptr;
        return std::make_unique<engine::test::PngPixels>(file);
    }
    static engine::Rect screenBounds(const std::string& path)
    {
        return engine::GameObject::find(path)->getComponent<engine::RectTransform>()->worldQuad().bounds();
    }

    /// The share of the screenshot's pixels inside the object's rectangle that have the colour.
    double colourShare(const std::string& path, engine::Color colour)
    {
        std::unique_ptr<engine::test::PngPixels> shot = screenPixels();
        if (!shot)
            return 0.0;
        const engine::Rect area = screenBounds(path);
        const float x0 = area.x + 4.f, x1 = area.x + area.width - 4.f;
        const float y0 = area.y + 4.f, y1 = area.y + area.height - 4.f;
        const int all = shot->count(x0, y0, x1, y1, [](engine::Color) { return true; });
        const int hits =
            shot->count(x0, y0, x1, y1, [&](engine::Color c) { return engine::test::near(c, colour, 0.03f); });
        return all == 0 ? 0.0 : static_cast<double>(hits) / all;
    }
    /// The share of the object's rectangle in the screenshot that shows the sprite, untinted, as drawn
    /// over it (engine::test::spriteShare).
    double spriteShare(const std::string& path, const std::string& sprite)
    {
        std::unique_ptr<engine::test::PngPixels> shot = screenPixels();
        return shot ? engine::test::spriteShare(*shot, screenBounds(path), sprite, engine::Color::white(), {}) : 0.0;
    }

    ScopedTutorialsOff tutorialsOff;
    engine::InputModule* input = nullptr;
    RecordingCashTransferer coins;
    /// The network the device reaches (a test may take it away).
    std::shared_ptr<platform::FakeReachability> reachability = std::make_shared<platform::FakeReachability>();
    /// Off: the next engines run the game's own coin payer (see payWithTheGamesCoins).
    bool recordPayments = true;
    /// The scene that openBusiness and reopen open.
    std::string businessScene = kScene;
    bool firstSpendMade = true;
};
