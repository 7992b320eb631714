#pragma once
// The referral entry "ReferalCode" of the shop: the player's own code in "Code", the share button
// "ShareButton" and the code input "CodeInput" (a code entered there is redeemed). When it starts it
// asks the game server for the player's code ("bonusCode") and for the boss money that others'
// redemptions earned the player ("bonusCheck"); a redemption is "bonusAdd" with the entered code
// as one escaped path segment. Nothing is sent without a server or a stored identity. An amount
// counts only as a whole number above 0; boss money credited here is saved at once, in one commit
// with its panel's amount. Until the code has arrived the share text carries "-" in its place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace engine
{
class GameObject;
class Text;
} // namespace engine

class VoucherManager : public engine::Component
{
public:
    static constexpr const char* kEntryName = "ReferalCode";
    static constexpr const char* kCodePref = "ReferalCode";
    static constexpr const char* kNoCode = "-";

    void EnterCode(const std::string& code);
    void shareText();
    /// The text shareText shares.
    std::string shareTextContent() const;
    void CloseVoucherPanel();
    void CloseSharePanel();
    void CloseErrorPanel();

    engine::Ref<engine::GameObject> VoucherPanel;
    engine::Ref<engine::GameObject> ShareReceivedPanel;
    engine::Ref<engine::GameObject> CodeNotViablePanel;
    engine::Ref<engine::Text> AmountText;
    engine::Ref<engine::Text> ShareText;
    engine::Ref<engine::Text> referalCode;

protected:
    void start() override;
    void update() override;

private:
    /// The answer of GET serverUrl + key + "/" + id + "/" + secret (+ "/" + code); none when it was
    /// not sent or failed (logged).
    engine::Routine CheckReferalCode();
    engine::Routine callBonusCheck();
    engine::Routine sendCode(std::string code);
    void getReferalCode(const nlohmann::json& answer);
    void collectMoney(const nlohmann::json& answer);
    void checkIfValid(const nlohmann::json& answer);
    /// The request's URL; empty (logged) without a server or an identity.
    static std::string requestUrl(const std::string& key, const std::string& code = {});
    /// A whole amount above 0 of "money"; none otherwise.
    static std::optional<int> amountOf(const nlohmann::json& answer);
    /// Adds the boss money and saves the game at once.
    static void credit(int amount);
    static void open(engine::GameObject* panel, engine::Text* amountText, int amount);

    std::string _referalCode4ShareText = kNoCode;
    bool wait4ReferalCode = true;
};
