#pragma once
// Names, places and sizes of the start scene in the 1080 x 1920 portrait design.
#include "engine/core/Vector.h"

struct StartSceneLayout
{
    static constexpr const char* kSceneName = "StartScene";
    static constexpr const char* kMusicPath = "Audio/IntroMusic";
    /// Without a music file the intro music is a silent clip of this length.
    static constexpr double kMusicSeconds = 14.0;
    static constexpr engine::Vec2 kDesignSize{1080.f, 1920.f};
    static constexpr engine::Vec2 kBarPosition{0.f, -700.f};
    static constexpr engine::Vec2 kBarSize{800.f, 70.f};
    /// The percentage's plate in the middle of the bar.
    static constexpr engine::Vec2 kBarLabelSize{180.f, 62.f};
    static constexpr engine::Vec2 kStartButtonPosition{0.f, -500.f};
    static constexpr engine::Vec2 kStartButtonSize{420.f, 150.f};
    static constexpr engine::Vec2 kUserIdPosition{0.f, -900.f};
    static constexpr engine::Vec2 kUserIdSize{1000.f, 60.f};
};
