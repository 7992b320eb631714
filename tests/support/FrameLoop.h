#pragma once
// Drives an engine's frame loop in tests until something has happened, with a bound in real time
// so that a fault shows as a failed check instead of a hung test.
#include "engine/core/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace ravelwick::test
{

/// Steps frames (of the default frame time, with a short real pause between them, so that
/// transfers on other threads and sockets can progress) until `done()` or `realSecondsLimit`
/// of wall time have passed. Returns done().
bool stepUntil(engine::Engine& engine, const std::function<bool()>& done, double realSecondsLimit = 10.0);

/// The names of the engine's loaded scenes, bottom (the base scene) first: the screen stack.
std::vector<std::string> loadedScenes(engine::Engine& engine);

} // namespace ravelwick::test
