#pragma once
// The progression fixture with stand-ins of the skill tree (factors set by kind, 1 for every other
// kind) and of event tracking (a recorder of the game-progress and ads events), installed in every
// engine the test starts, the scene save as JSON and screenshots that a test can read back.
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/SecureVrax.h"
#include "tests/game/progression/ProgressionFixture.h"

#include "engine/render/Renderer.h"
#include "support/ui/UiTestBed.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

class FixedSkills : public ISkillTreeManager
{
public:
    IdleNumber getSkillFactor(SkillItemType kind) const override
    {
        auto it = factors.find(kind);
        return IdleNumber(it == factors.end() ? 1.0 : it->second);
    }
    std::map<SkillItemType, double> factors;
};

class RecordingTracking : public IEventTrackingBase
{
public:
    void startGameProgressEventRequest(const GameProgressDataForm& record) override
    {
        progress.emplace_back(record.gameProgress, record.scene, record.specialIndicator);
    }
    void startAdsetsEventRequest(VideoRequestors requestor, bool, bool, bool, bool completed) override
    {
        if (completed)
            ads.push_back(requestor);
    }
    std::vector<std::tuple<GameProgress, std::string, int>> progress;
    std::vector<VideoRequestors> ads;
};

class ProgressionSceneFixture : public ProgressionFixture
{
protected:
    ProgressionSceneFixture() { ProgressionSceneFixture::installFakes(); }

    /// The test's stand-ins for the neighbours, installed in every engine the test starts.
    virtual void installFakes()
    {
        Service<ISkillTreeManager>::install(skills);
        Service<IEventTrackingBase>::install(tracking);
    }
    /// Quits, starts again on the same data folder after the time away, and opens the business.
    void reopen(double secondsAway)
    {
        engine->quit();
        clock->advance(secondsAway);
        restartEngine(false);
        prepareEngine();
        installFakes();
        openBusiness();
    }

    /// The deciphered scene save of the open business.
    nlohmann::json sceneSave(const std::string& sceneId = "A1") const
    {
        std::ifstream in(dataDir.path() / ("Scene_" + sceneId + "_save.dat"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        platform::CryptoResult plain = SecureVrax::getInstance().DecryptString(text.str());
        return nlohmann::json::parse(plain ? plain.value : std::string(), nullptr, false);
    }
    void setCash(double amount)
    {
        game().removeCashMoney(game().getCashMoney());
        game().addCashMoney(IdleNumber(amount));
    }
    bool interactable(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
        return button && button->isInteractable();
    }
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }

    /// Draws the current frame into dataDir/name (and, when RAVELWICK_SCREENSHOTS names a folder,
    /// a copy there to look at).
    std::filesystem::path screenshot(const std::string& name)
    {
        const std::filesystem::path file = dataDir.path() / name;
        EXPECT_TRUE(static_cast<bool>(engine->module<engine::Renderer>()->writePng(file)));
        if (const char* folder = std::getenv("RAVELWICK_SCREENSHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(folder) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return file;
    }

    FixedSkills skills;
    RecordingTracking tracking;
};
