#pragma once
// A short-lived hint panel: its creator calls initializeTemporaryPrefabTextPanel right after making
// it; the child "Text" then shows the text and the panel destroys itself after 3 s of scaled game
// time (a hint made while the game is paused waits for the game to run on).
#include "engine/core/Component.h"

#include <string>

class TemporaryPrefabController : public engine::Component
{
public:
    static constexpr double kLifetimeSeconds = 3.0;
    static constexpr const char* kTextChild = "Text";

    void initializeTemporaryPrefabTextPanel(const std::string& textToDisplay);

private:
    engine::Routine destroyLater();
};
