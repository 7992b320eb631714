#pragma once
// The animation programs and effect templates of the scene "RevolverScene". The timing of a shot
// lives here: the firing 0.8 s, a target's hit 0.5 s, the shell and the death bullet 0.4 s each, the
// upgrade of the cylinder 0.5 s.
#include "engine/anim/AnimatorController.h"

#include <memory>

namespace RevolverAnimations
{
inline constexpr double kFiringSeconds = 0.8;
inline constexpr double kHitSeconds = 0.5;
inline constexpr double kShellSeconds = 0.4;
inline constexpr double kDeathBulletSeconds = 0.4;
inline constexpr double kUpgradeSeconds = 0.5;
inline constexpr double kCloseSeconds = 0.3;
inline constexpr double kOpenSeconds = 0.3;

inline constexpr const char* kShellTemplate = "Prefabs/Revolver/HuelseRaus";
inline constexpr const char* kDeathBulletTemplate = "Prefabs/Revolver/TodeskugelRein";
inline constexpr const char* kUpgradeTemplate = "Prefabs/Revolver/BoostUpgrade";
inline constexpr const char* kBangTemplate = "Prefabs/Revolver/Bang";
inline constexpr const char* kHitTemplate = "Prefabs/Revolver/HitEffect";
inline constexpr const char* kSummaryLineTemplate = "Prefabs/Revolver/SpinRewardLine";

/// The pistol: close and spin, aim, fire, open (reload), upgrade.
std::shared_ptr<const engine::AnimatorController> pistol();
/// A target: "Hit" plays the hit and ends with FinishedSpinAnimation; "Reset" returns to rest.
std::shared_ptr<const engine::AnimatorController> target();
} // namespace RevolverAnimations
