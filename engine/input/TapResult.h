#pragma once
// What a tap did: whether a click handler took it, and which object the hit test found.
#include <string>

namespace engine
{

enum class TapStatus
{
    Clicked,   // a click handler acted on it
    Refused,   // the tapped handler was not interactable (or refused the click)
    NoHandler, // a raycast target was hit, but nothing there takes clicks (or a drag began)
    NothingHit,
    NotFound // tap(path): no active object with a RectTransform at that path
};

struct TapResult
{
    TapStatus status = TapStatus::NothingHit;
    /// The scene path of the graphic the hit test found (empty when none).
    std::string hitPath;
    /// The scene path of the object whose click handler the tap reached (Clicked and Refused).
    std::string handlerPath;
    bool clicked() const { return status == TapStatus::Clicked; }
};

} // namespace engine
