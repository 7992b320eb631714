#include "game/widgets/PanelOutro.h"

#include "game/widgets/DefaultPanel.h"

#include <map>
#include <string>

std::shared_ptr<const engine::AnimatorController> PanelOutro::program(const char* endEvent)
{
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>> programs;
    std::shared_ptr<const engine::AnimatorController>& program = programs[endEvent];
    if (!program)
    {
        auto c = std::make_shared<engine::AnimatorController>();
        c->addTrigger(DefaultPanel::kClosePanel);
        engine::AnimatorControllerLayer& layer = c->layer(0);
        engine::AnimatorState& shown = layer.addState("Shown", 0.1, true);
        shown.clip().scale("", {{0.0, {1.f, 1.f, 1.f}}}); // a panel shown again starts at full size
        shown.addTransition("Outro").when(DefaultPanel::kClosePanel);
        layer.addState("Outro", kSeconds, false)
            .clip()
            .scale("", {{0.0, {1.f, 1.f, 1.f}}, {kSeconds, {0.6f, 0.6f, 1.f}}})
            .event(0.0, "OnOutro")
            .event(kSeconds, endEvent);
        program = c;
    }
    return program;
}
