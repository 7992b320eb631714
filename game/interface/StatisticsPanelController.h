#pragma once
// The statistics panel of the settings dialog ("SettingsCanvas/Settings/StatisticsPanel"), toggled
// by "StatisticsButton": the cash and idle cash per second of the four cities and, over every
// unlocked business, the levels, workers, managers and floors. The open business counts its live
// stages; the others count their scene saves, read once per panel and never written. A missing or
// damaged save counts nothing (logged). It needs an open business (the idle manager on "Scripts").
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/simulation/SaveData.h"

#include <array>
#include <map>
#include <string>

class IdleManager;

class StatisticsPanelController : public engine::Component
{
public:
    static constexpr const char* kContentPath = "Content/Scroll View/Viewport/Content";
    static constexpr std::array<const char*, 20> sceneList{"A1", "B1", "D1", "E1", "F1", "A2", "B2", "D2", "E2", "F2",
                                                           "A3", "B3", "D3", "E3", "F3", "A4", "B4", "D4", "E4", "F4"};

    /// The panel's texts, in the layout the controller reads.
    static void buildContent(engine::GameObject& panel);

    void switchStatisticsPanelState();
    void startDialog();

    int calculateTotalLevesOfAllScenes();
    int getTotalWorkersForAllScenes();
    int getTotalManagersForAllScenes();
    int getTotalFloorsForAllScenes();
    bool sceneExists(const std::string& sceneId);

    bool panelActiveState = false;

protected:
    void awake() override { gameObject().setActive(panelActiveState); }

private:
    /// One business's stages: the live ones of the open business, else its loaded save.
    struct Stages
    {
        const std::vector<FloorIdleProps>* floors = nullptr;
        int elevatorLevel = 0;
        int baseLevel = 0;
        int managers = 0;
    };
    void initStatisticsPanel();
    void loadAllSveDataNeeded();
    void fillStatisticsPanel();
    std::optional<Stages> stagesOf(const std::string& sceneId);
    template <class Count> int sumOverScenes(Count count);
    void setText(const std::string& path, const std::string& text);

    engine::Ref<IdleManager> _idleManager;
    std::map<std::string, SaveData> allSaveDataNeeded;
};
