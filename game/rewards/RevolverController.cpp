/*
 * Drives the pistol through one round by setting animator flags and triggers and by answering the
 * events the animations send back. Shooting, drawing a reward and reloading are separate steps: a
 * button handler sets the flags, and the later steps run when their event arrives. The drawn
 * reward comes from the spin controller, and its result is handed to the screen and the round's
 * target. The chamber stored by changeBullet is shared by the reload steps after it, so they must
 * follow it. Absent scene parts are skipped.
 */
#include "game/rewards/RevolverController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/GameManager.h"
#include "game/rewards/RevolverGUIController.h"
#include "game/rewards/RevolverTargetController.h"
#include "game/rewards/SpinController.h"
#include "game/rewards/Trommel.h"

RevolverController::RevolverController()
{
    answer("activateSpinSound", [this] { play(clickSound); });
    answer("activateDrumSpinSound", [this] { play(drumSpinLongSound); });
    // The drum's long spin sound is stopped even when sound is switched off; only the bang itself
    // goes through the soundOn check in play.
    answer("activateBangSound",
           [this]
           {
               if (engine::AudioSource* drum = drumSpinLongSound.get())
                   drum->stop();
               play(bangSound);
           });
    answer("activateRevolverInSound", [this] { play(revolverInSound); });
    answer("activateRevolverOutSound", [this] { play(revolverOutSound); });
    answer("activateUpgradeBulletSoundSound", [this] { play(upgradeBulletSound); });
    answer("cloneBang",
           [this]
           {
               if (!Bang.empty() && _bangPosition)
                   engine::Resources::instantiate(Bang, _bangPosition.get());
           });
    answer("ReadyToSpin", [this] { setFlag(kReady, true); });
    answer("FiringAnimationFinished", [this] { FiringAnimationFinished(); });
    answer("changeBullet", [this] { changeBullet(); });
    answer("insertDeathBullet", [this] { insertDeathBullet(); });
    answer("startUpgradingBoostAnimation", [this] { startUpgradingBoostAnimation(); });
    answer("UpgradeBullets",
           [this](const std::any& chamber)
           {
               // The pointer form of any_cast gives null for a payload that is not exactly an int,
               // so such an event is ignored instead of throwing.
               if (const int* index = std::any_cast<int>(&chamber))
                   UpgradeBullets(*index);
           });
}

void RevolverController::start()
{
    _spinController = SpinController::find();
    _screen = gameObject().getComponentInParent<RevolverGUIController>();
    if (RevolverGUIController* screen = _screen.get())
        _targets = screen->gameObject().getComponentInChildren<RevolverTargetController>(true);
    if (!_animator)
        _animator = getComponent<engine::Animator>();
    // Keys run from 0 to kChambers - 1. Without a cylinder the map stays empty and spawnAtBullet
    // creates nothing.
    if (Trommel* trommel = _trommel.get())
        for (int chamber = 0; chamber < Trommel::kChambers; ++chamber)
            bulletTransformsWithIndex[chamber] = trommel->bulletObject(chamber);
}

// Clears the opposite flags before setting its own, so that Open and Close, or StartSpinning and
// StopSpinning, are not left on together. openCylinder does the reverse.
void RevolverController::prepareShot()
{
    setFlag(kStopSpinning, false);
    setFlag(kOpen, false);
    setFlag(kStartSpinning, true);
    setFlag(kClose, true);
    inShootingPosition = true;
}

void RevolverController::shoot()
{
    if (!inShootingPosition)
        return;
    // Leaving the shooting position first makes a second click return above, so one prepareShot
    // allows one shot.
    inShootingPosition = false;
    setFlag(kReady, false);
    if (engine::Animator* animator = _animator.get())
        animator->setTrigger(kFire);
    setFlag(kStopSpinning, true);
}

void RevolverController::openCylinder()
{
    setFlag(kClose, false);
    setFlag(kStartSpinning, false);
    setFlag(kOpen, true);
    setFlag(kStopSpinning, true);
}

void RevolverController::resetSpinRound()
{
    if (Trommel* trommel = _trommel.get())
        trommel->resetCylinder();
    if (RevolverTargetController* targets = _targets.get())
        targets->resetTargets();
    instantCashAlreadyDeactivated = false;
}

void RevolverController::FiringAnimationFinished()
{
    SpinController* spins = _spinController.get();
    RevolverGUIController* screen = _screen.get();
    if (!spins || !screen || !spins->spinIsRunning())
        return; // cashed out while the shot was on its way
    // The round is read before the draw, so the panel and the target use the same round. Nothing
    // after the draw asks whether the spin still runs, so a reward that ends it is still shown.
    const int round = spins->getActiveRevolverSpin()->getCurrentSpinState();
    const std::optional<SpinReward> reward = spins->getRewardFromSpinning();
    if (!reward)
        return;
    screen->fillRewardPanel(*reward, round);
    spins->removeRewardFromRevolverCylinder(*reward);
    if (RevolverTargetController* targets = _targets.get())
        targets->hitTarget(round, screen->getSpriteForReward(*reward, round));
}

// Without a running spin, opening the cylinder resets the round instead of reloading. Otherwise
// the drawn chamber is remembered for insertDeathBullet and startUpgradingBoostAnimation.
void RevolverController::changeBullet()
{
    SpinController* spins = _spinController.get();
    if (!spins || !spins->spinIsRunning())
    {
        resetSpinRound();
        return;
    }
    indexOfBulletToChange = spins->getIndexOfCurrentlyUsedBullet();
    Trommel* trommel = _trommel.get();
    if (!trommel)
        return;
    if (!instantCashAlreadyDeactivated)
    {
        // The label stays until its own chamber is drawn. With indexOfInstantCash 2, drawing
        // chamber 4 shows it and leaves the mark false; drawing chamber 2 hides it and sets the
        // mark, and later draws skip this block until resetSpinRound.
        const bool labelShown = indexOfBulletToChange != indexOfInstantCash;
        trommel->showInstantCashLabel(labelShown);
        instantCashAlreadyDeactivated = !labelShown;
    }
    trommel->emptyChamber(indexOfBulletToChange);
    spawnAtBullet(huelseRaus, indexOfBulletToChange);
}

void RevolverController::insertDeathBullet()
{
    spawnAtBullet(TodeskugelRein, indexOfBulletToChange);
}

void RevolverController::startUpgradingBoostAnimation()
{
    SpinController* spins = _spinController.get();
    RevolverGUIController* screen = _screen.get();
    Trommel* trommel = _trommel.get();
    RevolverSpin* spin = spins ? spins->getActiveRevolverSpin() : nullptr;
    if (!spin || !screen || !trommel || !spins->spinIsRunning())
        return;
    const int round = spin->getCurrentSpinState();
    for (const SpinReward& reward : spin->getRewardsInRevolver())
    {
        const int chamber = reward.getIndexInChamber();
        trommel->setIcon(chamber, screen->getSpriteForReward(reward, round));
        if (reward.getRewardType() == RewardType::InstantCash)
            trommel->setInstantCashText(SpinReward::getBonusText(reward));
    }
    // Follows the icon loop, which covers the rewards still in the cylinder, so the used chamber
    // is loaded last.
    trommel->loadDeathBullet(indexOfBulletToChange);
    if (engine::Animator* animator = _animator.get())
        animator->setTrigger(kDoUpgrade);
    trommel->setCylinderText(round);
    // Ends the lock that the screen's StartSpinning put on the spin-again and cash-out buttons.
    screen->setRoundButtonsInteractable(true);
}

void RevolverController::UpgradeBullets(int chamber)
{
    Trommel* trommel = _trommel.get();
    // The range check must come before isDeathBullet is indexed, because the chamber number
    // arrives from an event.
    if (!trommel || chamber < 0 || chamber >= Trommel::kChambers ||
        trommel->isDeathBullet[static_cast<size_t>(chamber)])
        return;
    play(upgradeBulletSound);
    spawnAtBullet(BoostUpgrade, chamber);
}

void RevolverController::play(const engine::Ref<engine::AudioSource>& sound) const
{
    if (engine::AudioSource* source = sound.get(); source && GameManager::statics().soundOn)
        source->play();
}

void RevolverController::setFlag(const char* name, bool on)
{
    if (engine::Animator* animator = _animator.get())
        animator->setBool(name, on);
}

void RevolverController::spawnAtBullet(const std::string& templatePath, int chamber)
{
    // find leaves the map unchanged for an unknown chamber, where operator[] would add an empty
    // entry.
    auto bullet = bulletTransformsWithIndex.find(chamber);
    if (templatePath.empty() || bullet == bulletTransformsWithIndex.end() || !bullet->second)
        return;
    engine::Resources::instantiate(templatePath, bullet->second.get());
}
