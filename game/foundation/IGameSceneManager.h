#pragma once
// The open business scene's id; GameSceneManager implements it (installed through
// Service<IGameSceneManager>). Neutral answer: no business scene (empty id).
#include <string>

class IGameSceneManager
{
public:
    virtual ~IGameSceneManager() = default;
    virtual std::string GetSceneId() const { return {}; }
};
