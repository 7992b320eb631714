#pragma once
// The persistent player of named sound effects: the object "TanteEmma" (template
// "Prefabs/TanteEmmaPrefab") has a child "Audio" with one sound source per sound name.
// A sound source is a component of that child that answers the message "Play".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class TanteEmma : public engine::Component
{
public:
    static constexpr const char* kObjectName = "TanteEmma";
    static constexpr const char* kTemplatePath = "Prefabs/TanteEmmaPrefab";
    static constexpr const char* kPlayMessage = "Play";

    /// The persistent instance; nullptr only while no scene is loaded to make it in.
    static TanteEmma* getInstance();
    /// Plays the named sound while sound is on; an unknown name or a child without a source plays
    /// nothing. Returns whether a source played.
    bool PlayAudio(const std::string& soundName);

private:
    static inline engine::Ref<TanteEmma> _instance;
};
