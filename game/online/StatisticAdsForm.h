#pragma once
// "statistic_ads": an ads statistic of the player; the answer is not read.
#include "game/online/FormBase.h"

class StatisticAdsForm : public FormBase
{
public:
    static constexpr const char* formKey = "statistic_ads";

    void Request(std::string userId, std::string secret, std::string ads);

protected:
    std::vector<Parameter> apiParameters() const override;
    void parseResult(const nlohmann::json&) override {}

private:
    std::string _userId;
    std::string _secret;
    std::string _ads;
};
