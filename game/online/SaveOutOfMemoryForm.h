#pragma once
// "saveOutOfMemory": the low-memory report (build, device, operating system, game seconds); the
// answer is not read.
#include "game/online/FormBase.h"

class SaveOutOfMemoryForm : public FormBase
{
public:
    static constexpr const char* formKey = "saveOutOfMemory";

    void Request(std::string userId, std::string secret, std::string build, std::string device, std::string os,
                 std::string runtime);

protected:
    std::vector<Parameter> apiParameters() const override;
    void parseResult(const nlohmann::json&) override {}

private:
    std::vector<Parameter> _parameters;
};
