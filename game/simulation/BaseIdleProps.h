#pragma once
// The saved state of the base: level, manager, its own manager list and price, and the cash on its
// way: at the base, at the building entrance, per get-away car and per transport worker.
#include "game/simulation/IdlePropsBaseClass.h"

class BaseIdleProps : public IdlePropsBaseClass
{
public:
    void setFromDefault() override;
    IdleNumber getManagerBuyPrice() const override { return priceAsked(buyPrice); }
    void setManagerBuyPrice(float f) override { buyPrice = IdleNumber(f); }
    void setNextManagerBuyPrice() override { buyPrice = IdleNumber(buyPrice.getValue() * 5.0); }
    void initManagerInstance() override { IdleManagerList.clear(); }
    std::vector<ManagerObject>& GetManagerList() override { return IdleManagerList; }
    void HandleManagerIndexDeleted(int sellManagerIndex) override { OnManagerIndexDeleted(sellManagerIndex); }

    /// The lists grow with zeros up to the index; a negative index reads 0 and stores nothing.
    IdleNumber getGetAwayCarMoney(int carNumber) { return entryOf(_getAwayCarMoneyList, carNumber); }
    /// Amounts below 0.01 (negative ones too) are stored as 0.
    void setGetAwayCarMoney(int carNumber, const IdleNumber& m) { storeInto(_getAwayCarMoneyList, carNumber, m); }
    IdleNumber getTransportWorkerMoney(int workerNumber) { return entryOf(_transportWorkerMoneyList, workerNumber); }
    void setTransportWorkerMoney(int workerNumber, const IdleNumber& m)
    {
        storeInto(_transportWorkerMoneyList, workerNumber, m);
    }
    IdleNumber getBaseMoney() const { return _baseMoney; }
    void setBaseMoney(const IdleNumber& m) { _baseMoney = m; }
    IdleNumber getSkyScraperEntranceMoney() const { return _skyScraperEntranceMoney; }
    void setSkyScraperEntranceMoney(const IdleNumber& m) { _skyScraperEntranceMoney = m; }

    IdleNumber _baseMoney;
    std::vector<IdleNumber> _getAwayCarMoneyList;
    std::vector<IdleNumber> _transportWorkerMoneyList;
    IdleNumber _skyScraperEntranceMoney;
    IdleNumber buyPrice;
    std::vector<ManagerObject> IdleManagerList;

    RAVELWICK_RECORD_DERIVED(BaseIdleProps, IdlePropsBaseClass, _baseMoney, _getAwayCarMoneyList,
                             _transportWorkerMoneyList, _skyScraperEntranceMoney, buyPrice, IdleManagerList)

private:
    static IdleNumber entryOf(std::vector<IdleNumber>& list, int index);
    static void storeInto(std::vector<IdleNumber>& list, int index, const IdleNumber& m);
    static void growTo(std::vector<IdleNumber>& list, int index);
};
