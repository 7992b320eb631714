#pragma once
// Applies to its object and everything below it: alpha multiplies the drawn alpha, interactable
// false makes every selectable below non-interactable, blocksRaycasts false lets taps pass through
// its graphics. ignoreParentGroups stops the groups above from applying.
#include "engine/core/Component.h"

namespace engine
{

class CanvasGroup : public Component
{
public:
    float alpha() const { return _alpha; }
    void setAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void setIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    /// Whether the groups on the object and above allow interaction.
    static bool allowsInteraction(const GameObject& object);

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
