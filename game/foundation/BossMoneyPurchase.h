#pragma once
// The kind of a boss-money spend, as event tracking reports it.
enum class BossMoneyPurchase : int
{
    FloorUnlock = 0,
    BlockadeRemove = 1,
    PowerUp1h2x = 2,
    PowerUp12h2x = 3,
    PowerUp7d5x = 4,
    PowerUp1h10x = 5,
    PowerUp12h10x = 6,
    PowerUp1h50x = 7,
    InstantCash12h = 8,
    InstantCash3d = 9,
    InstantCash7d = 10,
    CommonChest = 11,
    RareChest = 12,
    EpicChest = 13,
    LegendaryChest = 14,
    CommonCardSet = 15,
    RareCardSet = 16,
    EpicCardSet = 17,
    LegendaryCardSet = 18,
    Skillpoints = 19,
    RevolverSpin = 20
};
