/*
 * Registers five triggers with rising amounts and checkpoints, each carrying the same addendum.
 */
#include "game/tutorials/TutorialChicagoInvoker.h"

void TutorialChicagoInvoker::registerTriggers()
{
    LoadTutorialWhen(4.6e20, 0, "A2", kAddendum);
    LoadTutorialWhen(5.89e25, 1, "B2", kAddendum);
    LoadTutorialWhen(3.24e30, 2, "D2", kAddendum);
    LoadTutorialWhen(4.12e36, 3, "E2", kAddendum);
    LoadTutorialWhen(1.59e38, 4, "F2", kAddendum);
}
