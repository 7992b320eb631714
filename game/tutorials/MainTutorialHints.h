#pragma once
// The hint objects of the main tutorial in "Scene_A1": on "TutorialCanvas" the message panel with
// the seven intro pages, the Don's three pictures and messages "Tut1"-"Tut16" and the praise
// objects; beside the controls their arrows "TutArrow1"-"TutArrow15" and short texts
// "TutText1"-"TutText17", "explainArrow" at the "?" button and "questArrow" at the quest button; and
// the HUD pictures the tutorial switches that the scene lacks ("BoostBackground", "ImageBoost",
// "MenueItemObjekt", "DailyRewardImage"). Call after the building and the HUD are built.
#include "engine/core/Scene.h"

class MainTutorialHints
{
public:
    static void build(engine::Scene& scene);

private:
    static void buildPanel(engine::Scene& scene);
    static void buildArrows(engine::Scene& scene);
    static void buildLabels(engine::Scene& scene);
    static void buildPictures(engine::Scene& scene);
};
