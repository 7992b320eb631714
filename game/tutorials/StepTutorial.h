#pragma once
// What every table-driven tutorial of a business scene does (the business tutorials, the short
// tutorials and the second-city intro): its whole progress is the tutorial setting under
// ActiveScene; progressTutorial runs the hide routine, reads the step and acts on its table row
// (record, objects, delayed message, what it stores). Taps on the fields a row names move that row
// on only while it is the row shown, so a control tapped at another step neither skips a lesson nor
// sends a record. Delayed messages are routines of the owning component and end with it.
//
// The owner calls bind() in its start (before its first progressTutorial) and unbind() in onDestroy.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/tutorials/StepTable.h"
#include "game/tutorials/TutorialObjects.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class FloorController;
class GetAwayCar;
class IdleManager;

class StepTutorial
{
public:
    StepTutorial(engine::Component& owner, const StepTable& table, const char* ownerName);
    StepTutorial(const StepTutorial&) = delete;
    StepTutorial& operator=(const StepTutorial&) = delete;

    std::string ActiveScene;
    int isIntroActive = 1;
    std::array<int, 4> animationTime{2, 7, 8, 5};

    /// Binds the table's objects, the scene's idle state, car and floor grid, and the taps.
    void bind();
    void unbind();

    void progressTutorial();
    /// Stores the current step (0 when absent) + 1.
    void UpdateTutorialStatus();
    int currentStep() const;
    void store(int step) const;
    /// A first start: 0 becomes 1 with isIntroActive 1, else `otherStart`; true when it did.
    bool beginIfNotStarted(int otherStart) const;
    int shownStep() const { return _shownStep; }
    /// A start that shows nothing: the stored step counts as on screen when it waits there, else
    /// the step before it, so that the tap which led on from it still does.
    void resumeWithoutShowing();

    /// The first floor's level index (0-based); -1 without the scene's idle state.
    int firstFloorLevel() const;
    bool carAtHome() const;
    bool isSecondFloorUnlocked() const;
    void initializeNewFloors() const;
    const TutorialObjects& objects() const { return _objects; }

    /// The hide routine: the table's hide set, and the second floor by its unlocked flag where the
    /// table says so.
    void hide() const;

private:
    void run(int step, const StepRow& row);
    void onTapped(const char* field);
    engine::Routine delayed(double seconds, std::vector<const char*> shows);

    engine::Component& _owner;
    const StepTable& _table;
    const char* _ownerName;
    int _shownStep = 0;
    TutorialObjects _objects;
    engine::Ref<IdleManager> _idle;
    engine::Ref<GetAwayCar> _car;
    engine::Ref<FloorController> _floorGrid;
    std::vector<std::pair<engine::Ref<engine::Button>, int>> _tapListeners;
};
