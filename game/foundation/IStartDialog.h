#pragma once
// A dialog controller that takes an argument when its scene has been opened through
// SceneChangeManager::LoadSceneAndStartDialog; called once, after the scene is loaded and active.
template <class T> class IStartDialog
{
public:
    virtual ~IStartDialog() = default;
    virtual void startDialog(T obj) = 0;
};
