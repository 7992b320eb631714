/*
 * Exchanges referral codes and rewards with the game server. On start, two independent routines
 * ask for the player's own code and for money earned; a code entered by the player starts a third
 * kind of request. Each routine builds its address with requestUrl, awaits the response, filters
 * it through answerOf and hands a valid object to its handler. Both money handlers go through
 * amountOf, credit and open in that order, so a panel appears only after the money is added and
 * the save is called.
 */
#include "game/shop/VoucherManager.h"

#include "engine/core/FileCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/Service.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UriEscape.h"
#include "platform/sdk/ShareSheet.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace
{
// These names serve both as the path part of the request and as the label in the log.
constexpr const char* kBonusCode = "bonusCode";
constexpr const char* kBonusCheck = "bonusCheck";
constexpr const char* kBonusAdd = "bonusAdd";

/// The JSON object answered, or a discarded value (logged) for a failure or another shape.
nlohmann::json answerOf(const platform::HttpRequest& request, const char* key)
{
    if (!request.succeeded())
    {
        engine::Log::info(std::string(key) + ": " + request.error());
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    // Parsing is told not to throw: malformed text gives a discarded value, which is no object and
    // so falls into the same branch as an array or a bare number. Callers need to test only
    // is_discarded.
    nlohmann::json answer = nlohmann::json::parse(request.text(), nullptr, false);
    if (!answer.is_object())
    {
        engine::Log::info(std::string("The answer of ") + key + " is no JSON object; it is not read");
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return answer;
}

/// The text of a value as the log shows it ("" when absent).
std::string textOf(const nlohmann::json& answer, const char* key)
{
    const auto it = answer.find(key);
    if (it == answer.end())
        return {};
    // A string is returned without quotes so that it can be compared directly; other values are
    // written as JSON, so the number 5 becomes "5".
    return it->is_string() ? it->get<std::string>() : it->dump();
}
} // namespace

void VoucherManager::start()
{
    // The stored code of an earlier run is removed first, since update takes the presence of this
    // key as the sign that a code has arrived.
    engine::PlayerPrefs::DeleteKey(kCodePref);
    _referalCode4ShareText = kNoCode;
    wait4ReferalCode = true;
    startRoutine(CheckReferalCode());
    startRoutine(callBonusCheck());
}

void VoucherManager::update()
{
    // Polls until the key appears, copies the code to the label once, then lowers the flag so
    // later frames stop at this test.
    if (!wait4ReferalCode || !engine::PlayerPrefs::HasKey(kCodePref))
        return;
    if (referalCode)
        referalCode->setText(engine::PlayerPrefs::GetString(kCodePref));
    wait4ReferalCode = false;
}

std::string VoucherManager::requestUrl(const std::string& key, const std::string& code)
{
    const std::string server = platform::Settings::current().getString(platform::SettingKey::kGameServerUrl);
    // Checked before the address is built; the empty result tells each caller to end without
    // sending.
    if (server.empty() || !ServerIdentity::stored())
    {
        engine::Log::info(key + ": no game server or no stored identity; nothing is sent");
        return {};
    }
    // The key follows the server setting directly, so that setting must end in its own slash.
    // Escaping keeps a typed slash inside its segment: the code "A/B" is sent as "A%2FB".
    std::string url = server + key + "/" + platform::UriEscape::escape(ServerIdentity::userId()) + "/" +
                      platform::UriEscape::escape(ServerIdentity::secret());
    // Requests without a code, such as bonusCode and bonusCheck, end after the identity.
    if (!code.empty())
        url += "/" + platform::UriEscape::escape(code);
    return url;
}

engine::Routine VoucherManager::CheckReferalCode()
{
    const std::string url = requestUrl(kBonusCode);
    if (url.empty())
        co_return;
    // The shared pointer lives in the coroutine's frame, which keeps the request alive across the
    // wait and while its text is read.
    std::shared_ptr<platform::HttpRequest> request = platform::HttpClient::instance().get(url);
    co_await request;
    const nlohmann::json answer = answerOf(*request, kBonusCode);
    if (answer.is_discarded())
        co_return;
    engine::Log::info("Getting Code");
    getReferalCode(answer);
}

void VoucherManager::getReferalCode(const nlohmann::json& answer)
{
    const auto code = answer.find("code");
    // The type is tested before the text is read, because get<std::string> throws on a value that
    // is not a string.
    if (code == answer.end() || !code->is_string() || code->get<std::string>().empty())
        return engine::Log::warning("The answer of bonusCode holds no code");
    engine::PlayerPrefs::SetString(kCodePref, code->get<std::string>());
    if (referalCode)
        referalCode->setText(code->get<std::string>());
    // The share text uses this copy, not the stored preference; until this line runs it holds
    // kNoCode.
    _referalCode4ShareText = code->get<std::string>();
}

engine::Routine VoucherManager::callBonusCheck()
{
    const std::string url = requestUrl(kBonusCheck);
    if (url.empty())
        co_return;
    std::shared_ptr<platform::HttpRequest> request = platform::HttpClient::instance().get(url);
    co_await request;
    const nlohmann::json answer = answerOf(*request, kBonusCheck);
    if (answer.is_discarded())
        co_return;
    engine::Log::info("Checking For Money");
    collectMoney(answer);
}

void VoucherManager::collectMoney(const nlohmann::json& answer)
{
    engine::Log::info(answer.contains("money") ? textOf(answer, "money") : std::string("0"));
    // No usable amount means nothing to collect: no credit, no save and no panel.
    if (const std::optional<int> amount = amountOf(answer))
    {
        credit(*amount);
        open(ShareReceivedPanel.get(), ShareText.get(), *amount);
    }
}

void VoucherManager::EnterCode(const std::string& code)
{
    startRoutine(sendCode(code));
}

// The code is taken by value because the routine goes on after EnterCode has returned, when a
// reference to the caller's string could dangle.
engine::Routine VoucherManager::sendCode(std::string code)
{
    engine::Log::info(code);
    const std::string url = requestUrl(kBonusAdd, code);
    // An empty code must stop here: requestUrl would leave the segment out and still return an
    // address.
    if (url.empty() || code.empty())
        co_return;
    std::shared_ptr<platform::HttpRequest> request = platform::HttpClient::instance().get(url);
    co_await request;
    const nlohmann::json answer = answerOf(*request, kBonusAdd);
    if (!answer.is_discarded())
        checkIfValid(answer);
}

void VoucherManager::checkIfValid(const nlohmann::json& answer)
{
    const std::string status = textOf(answer, "status");
    engine::Log::info(status);
    engine::Log::info(textOf(answer, "money"));
    // Only this status adds money. The two refusals below share one panel, and any other status,
    // or none, is merely logged.
    if (status == "money_added")
    {
        const std::optional<int> amount = amountOf(answer);
        // The status alone is not enough; without a valid amount neither money nor panel follows.
        if (!amount)
            return engine::Log::warning("bonusAdd: money_added without a whole amount above 0; nothing is added");
        engine::Log::info("Congrats, money received");
        credit(*amount);
        open(VoucherPanel.get(), AmountText.get(), *amount);
    }
    else if (status == "already_or_self" || status == "no_valid_id")
    {
        engine::Log::info("Already used or own RVK");
        if (CodeNotViablePanel)
            CodeNotViablePanel->setActive(true);
    }
}

// Accepts a JSON integer or a string of digits. 250 and "250" give 250, while 2.5, "2.5", "250 "
// and "12abc" give none, as do 0 and -5.
std::optional<int> VoucherManager::amountOf(const nlohmann::json& answer)
{
    const auto money = answer.find("money");
    if (money == answer.end())
        return std::nullopt;
    long long value = 0;
    if (money->is_number_integer())
        value = money->get<long long>();
    else if (money->is_string())
    {
        const std::string text = money->get<std::string>();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so the end must be compared too:
        // "12abc" parses as 12 without an error but stops before the end of the text.
        if (error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
    }
    else
        return std::nullopt;
    // The value is read as long long so that the upper bound can be tested before narrowing;
    // 3000000000 is refused instead of wrapping where int has 32 bits.
    if (value <= 0 || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

void VoucherManager::credit(int amount)
{
    // Declared first so that it spans both the change of money and the save, and ends when the
    // function returns.
    engine::FileCommit action;
    GameManager::addBossMoney(IdleNumber(static_cast<double>(amount)));
    Service<ISaveLoadManager>::get().Save(true, false);
}

void VoucherManager::open(engine::GameObject* panel, engine::Text* amountText, int amount)
{
    // Text and panel are optional independently of each other. The text is set first, so the panel
    // never opens with an older amount.
    if (amountText)
        amountText->setText(IdleNumber(static_cast<double>(amount)).ToString());
    if (panel)
        panel->setActive(true);
}

std::string VoucherManager::shareTextContent() const
{
    return "Hey, check out Ravelwick " +
           platform::Settings::current().getString(platform::SettingKey::kGameWebAddress) +
           " and get Boss Money for free with the code: " + _referalCode4ShareText;
}

void VoucherManager::shareText()
{
    platform::ShareSheet::instance().share(shareTextContent());
}

void VoucherManager::CloseVoucherPanel()
{
    // The panel references are set from outside and may be empty, so each close method tests its
    // own.
    if (VoucherPanel)
        VoucherPanel->setActive(false);
}

void VoucherManager::CloseSharePanel()
{
    if (ShareReceivedPanel)
        ShareReceivedPanel->setActive(false);
}

void VoucherManager::CloseErrorPanel()
{
    if (CodeNotViablePanel)
        CodeNotViablePanel->setActive(false);
}
