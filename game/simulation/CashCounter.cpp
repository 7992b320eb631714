/*
 * Reads the pending earnings once at start and lets a per-frame routine show a growing share of
 * them.
 */
#include "game/simulation/CashCounter.h"

#include "engine/core/Time.h"
#include "game/simulation/OfflineManager.h"

#include <algorithm>

void CashCounter::start()
{
    const OfflineManager* offline = OfflineManager::find();
    Earnings = offline ? offline->calculatedOfflineEarnings : 0.0;
    startRoutine(count());
}

engine::Routine CashCounter::count()
{
    const double begin = engine::Time::realtimeSinceStartup();
    // After 0.75 s t is 0.5 and half is shown. The loop ends without showing t = 1, so the exact
    // amount is set afterwards.
    for (double t = 0.0; t < 1.0; t = (engine::Time::realtimeSinceStartup() - begin) / kCountSeconds)
    {
        show(Earnings * std::max(0.0, t));
        co_await engine::nextFrame();
    }
    show(Earnings);
    if (engine::Text* glow = textGlow.get())
        glow->setText(IdleNumber(Earnings).ToString());
}

void CashCounter::show(double amount)
{
    if (engine::Text* text = amountText.get())
        text->setText(IdleNumber(amount).ToString());
}
