#pragma once
// The hint objects that the tutorials show and hide as a whole, and how the screens' tutorial
// parts build them: light boxes with dark text (taps pass through a box that says so) and their
// buttons. Arrows are the business tutorials' (TutorialCanvas::arrow).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <initializer_list>
#include <string>

namespace engine
{
class Button;
}

class TutorialHints
{
public:
    using Object = engine::Ref<engine::GameObject>;
    static constexpr const char* kNextButton = "NextButton";

    /// Switches each object that still exists; a destroyed one is skipped.
    static void setActive(std::initializer_list<const Object*> objects, bool active);
    static bool isShown(const Object& object);

    /// A hidden box `name` with the text (an object `textName`); `takesTaps` false lets taps reach
    /// what lies below it.
    static engine::GameObject& textBox(engine::GameObject& parent, const std::string& name, const std::string& text,
                                       engine::Vec2 position, engine::Vec2 size, bool takesTaps,
                                       const std::string& textName = "Text");
    /// A button at the bottom of the box, the box's text made room for above it.
    static engine::Button& buttonIn(engine::GameObject& box, const std::string& name, const std::string& label);
};
