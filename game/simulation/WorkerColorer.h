#pragma once
// The tinted overlay "Coloring" of a worker figure that shows the colour of its stage's active
// worker card; it follows the worker's frames through the sprite controller ("_color" variants).
// Its owner calls setColor every 0.3 s; the first 0.5 s after construction only settle.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/simulation/IdleBaseTypes.h"

class SpriteController;

class WorkerColorer
{
public:
    static constexpr const char* kColoring = "Coloring";
    static constexpr const char* kColoringTemplate = "Prefabs/Coloring";
    static constexpr float kSettleSeconds = 0.5f;

    /// The sprite controller (may be null) must outlive the colourer.
    WorkerColorer(SpriteController* spriteController, engine::GameObject& worker, IdleBaseTypes::IdleType idleType);
    void setColor();

    engine::Ref<engine::GameObject> _coloringTransform;
    IdleBaseTypes::IdleType _idleType;
    SpriteController* _spriteController;
    float startTime;
    bool attached = false;
};
