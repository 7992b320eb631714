#pragma once
// The animation companion of the reward screen, bound to its animation events and exit button:
// Bang makes a burst at the top of the hierarchy at scale 5, PlaySound plays the fanfare only with
// the game's music on, Exit sets the animator's "Exit" trigger and Close unloads the screen (the
// top additive scene, only while more than one scene is loaded).
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class CongratulationsPanel : public engine::Component
{
public:
    static constexpr const char* kExitTrigger = "Exit";

    void Bang();
    void PlaySound();
    void Exit();
    void Close();

    std::string _bangPrefab;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::AudioSource> _audioSource;

protected:
    /// Answers the animation events "Bang", "PlaySound" and "Close".
    void awake() override;
};
