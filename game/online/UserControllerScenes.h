#pragma once
// The online subsystem's answer to IUserControllerScenes: the kept start-scene UserController
// (made from its template once per run) and the map's.
#include "game/foundation/IUserControllerScenes.h"

class UserControllerScenes : public IUserControllerScenes
{
public:
    void startSceneStarted(engine::Text* label) override;
    void mapSceneBuilt(engine::GameObject& scripts, engine::GameObject& infoButton,
                       engine::GameObject& infoPanel) override;
};
