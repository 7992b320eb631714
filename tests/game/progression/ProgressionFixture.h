#pragma once
// The real business scene with the shop state as a player's device has it: a ShopItems file
// crafted into the data folder before the app starts, a local clock the test sets (local time is
// UTC here), and helpers for the dialogs' texts and buttons.
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputModule.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/simulation/BusinessSceneFixture.h"
#include "platform/json/JsonRecord.h"

#include <cstdlib>
#include <string>

class ProgressionFixture : public BusinessSceneFixture
{
protected:
    static constexpr int64_t kDay = LocalDate::kTicksPerDay;
    static constexpr int64_t kMinute = 60LL * engine::DeviceClock::kTicksPerSecond;

    int64_t now() const { return clock->nowTicks(); }
    /// Midnight of a day 2027-01-15 (the default clock's day), plus the ticks given.
    static int64_t day0(int64_t plus = 0) { return 739'995LL * kDay + plus; }
    void setNow(int64_t localTicks) { clock->setUtc(localTicks); }

    /// Writes the plain ShopItems file the app reads at its first start (no enciphered twin yet).
    void craftShopFile(const ShopItemsData& data)
    {
        dataDir.write("ShopItems.json", platform::JsonRecord::write(data));
    }
    static ShopItemsData& shop() { return ShopItemsManager::state(); }

    void pressBack()
    {
        input->pressKey(engine::Key::Escape);
        frames(3);
    }
    engine::Button* button(const std::string& path)
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object ? object->getComponent<engine::Button>() : nullptr;
    }
    /// Runs the frames an additive load or unload takes.
    void settleScenes() { frames(engine::SceneManager::kPrepareFrames + 3); }
    /// With RAVELWICK_SCREENSHOTS naming a folder, the screen as drawn now goes there as NAME.png.
    void snapshot(const std::string& name)
    {
        const char* folder = std::getenv("RAVELWICK_SCREENSHOTS");
        if (!folder)
            return;
        engine::RenderStatus written =
            engine->module<engine::Renderer>()->writePng(std::filesystem::path(folder) / (name + ".png"));
        EXPECT_TRUE(written.ok) << written.message;
    }
    std::string activeScene() const
    {
        engine::Scene* active = engine->scenes().activeScene();
        return active ? active->name() : std::string();
    }
};
