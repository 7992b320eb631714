/*
 * Turns the car's placement into an operating mode and stores nothing.
 */
#include "game/foundation/IGetAwayCar.h"

#include "engine/core/GameObject.h"

GameSceneOpMode IGetAwayCar::opModeFromPosition(const engine::Transform& car)
{
    const engine::GameObject* parent = car.gameObject().parent();
    float parentX = parent ? parent->transform().position().x : 0.f;
    // A car exactly at its parent's x counts as Normal.
    return car.position().x < parentX ? GameSceneOpMode::Deliver : GameSceneOpMode::Normal;
}
