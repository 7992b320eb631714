#pragma once
// A text on the building that shows one number (IdleNumber::ToString): the number is formatted and
// written only when it differs from the one shown, so a frame that writes it every time costs a compare.
#include "engine/core/Ref.h"
#include "game/foundation/IdleNumber.h"

#include <optional>

namespace engine
{
class GameObject;
}

class NumberLabel
{
public:
    /// The object whose Text shows the number (nullptr: nothing is shown).
    void setObject(engine::GameObject* object);
    void show(const IdleNumber& number);
    /// An empty text.
    void clear();

private:
    engine::Ref<engine::GameObject> _object;
    std::optional<double> _shown;
    bool _cleared = false;
};
