#pragma once
// The revolver's pistol and the reload of its cylinder. Its animator (flags "StopSpinning",
// "StartSpinning", "Close", "Open", "Ready", triggers "Fire" and "DoUpgrade") calls the events below:
// the sounds, the muzzle effect, ReadyToSpin, FiringAnimationFinished (the shot: draw, fill the reward
// panel, hit the round's target), changeBullet (at the end of opening: reload the drawn chamber) and
// UpgradeBullets (a chamber's upgrade effect). The reload runs on the end events of its effects: the
// shell's copy sends "insertDeathBullet", the death bullet's copy "startUpgradingBoostAnimation".
// A firing that ends after its spin ended (a cash-out meanwhile) draws nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>

namespace engine
{
class Animator;
class AudioSource;
} // namespace engine

class RevolverGUIController;
class RevolverTargetController;
class SpinController;
class Trommel;

class RevolverController : public engine::Component
{
public:
    static constexpr const char* kStopSpinning = "StopSpinning";
    static constexpr const char* kStartSpinning = "StartSpinning";
    static constexpr const char* kClose = "Close";
    static constexpr const char* kOpen = "Open";
    static constexpr const char* kReady = "Ready";
    static constexpr const char* kFire = "Fire";
    static constexpr const char* kDoUpgrade = "DoUpgrade";

    RevolverController();

    std::map<int, engine::Ref<engine::GameObject>> bulletTransformsWithIndex;
    int indexOfBulletToChange = 0;
    int indexOfInstantCash = 0;
    bool instantCashAlreadyDeactivated = false;
    bool inShootingPosition = false;

    // Set in the scene.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Trommel> _trommel;
    std::string huelseRaus;
    std::string TodeskugelRein;
    std::string BoostUpgrade;
    std::string Bang;
    engine::Ref<engine::GameObject> _bangPosition;
    engine::Ref<engine::AudioSource> bangSound;
    engine::Ref<engine::AudioSource> clickSound;
    engine::Ref<engine::AudioSource> drumSpinLongSound;
    engine::Ref<engine::AudioSource> revolverInSound;
    engine::Ref<engine::AudioSource> revolverOutSound;
    engine::Ref<engine::AudioSource> upgradeBulletSound;

    /// Closes the cylinder for a round: flags for spinning, shooting position.
    void prepareShot();
    /// The shoot button: only in shooting position, leaves it and fires.
    void shoot();
    /// The reward panel's next button: opens the cylinder.
    void openCylinder();
    /// The round view's reset: cylinder, targets and the instant-cash mark.
    void resetSpinRound();

    void FiringAnimationFinished();
    void changeBullet();
    void insertDeathBullet();
    void startUpgradingBoostAnimation();
    void UpgradeBullets(int chamber);

protected:
    void start() override;

private:
    void play(const engine::Ref<engine::AudioSource>& sound) const;
    void setFlag(const char* name, bool on);
    void spawnAtBullet(const std::string& templatePath, int chamber);

    engine::Ref<SpinController> _spinController;
    engine::Ref<RevolverGUIController> _screen;
    engine::Ref<RevolverTargetController> _targets;
};
