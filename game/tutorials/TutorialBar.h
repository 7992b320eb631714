#pragma once
// The bar's business tutorial (StepTables::bar), the one that sends Tutorial records (scene id
// "B1") and leads to the first prestige. Every frame, in this order: while the tutorial setting
// "B1" is at most 15 the second floor and the first floor's manager slot stay hidden; at step 20
// the prestige rule (cash of the open city above 2.33e22 while "A1" has a record never prestiged:
// "PrestigeAvailable" 1 and step 21); then the bar line's level-up and first-message checks.
// Steps 17 to 19 move on by taps on the manager slots.
#include "engine/core/Component.h"
#include "game/tutorials/BarLineTutorial.h"

class TutorialBar : public BarLineTutorial<engine::Component>
{
public:
    static constexpr const char* kRecordScene = "B1";
    static constexpr int kSecondFloorHiddenUpTo = 15;
    static constexpr int kPrestigeStep = 20;
    static constexpr double kPrestigeCash = 2.33e22;
    static constexpr const char* kPrestigeAvailableKey = "PrestigeAvailable";

    TutorialBar();

protected:
    void update() override;

private:
    void checkPrestige();
};
