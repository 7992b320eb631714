/*
 * Drives the request forms against a loopback server, over a plain and a TLS connection. The
 * fixture puts one form of each kind on a single object; a test scripts the server's answer, calls
 * Request, steps frames until the form has its answer and then reads the form's getters. A form
 * keeps its values between requests, so what it shows after a failed answer depends on the one
 * before. It also takes one request at a time, which is why answers are awaited before the same
 * form is asked again.
 */
#include "game/online/OnlineFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/CheckFacebookForm.h"
#include "game/online/CheckPlatformSavedForm.h"
#include "game/online/CreateUserForm.h"
#include "game/online/NotificationsOffForm.h"
#include "game/online/SaveOutOfMemoryForm.h"
#include "game/online/StatisticAdsForm.h"
#include "game/online/UserPlatformGameIdForm.h"
#include "platform/device/DeviceInfo.h"
#include "support/ScopedScene.h"

#include <functional>

namespace
{
using ravelwick::test::LoopbackResponse;

class FormsTest : public OnlineFixture
{
protected:
    static constexpr const char* kScene = "OnlineFormsTestScene";

    // Members are built before this body runs, so the scene is already registered when it is
    // loaded by name. The object can be looked up only after the frames in which the scene is
    // built.
    FormsTest()
    {
        engine->scenes().loadScene(kScene);
        frames(2);
        forms = engine::GameObject::find("Forms");
    }
    // The device model is set for the whole process, so a name set by one test would otherwise
    // reach the tests after it.
    ~FormsTest() override { platform::DeviceInfo::setDeviceModelForTests({}); }

public:
    // Public because the case table's lambdas get a plain FormsTest reference, and a derived test
    // may not reach protected members through its base type. The component is dereferenced
    // unchecked, so Form has to be among those added to the scene below.
    template <class Form> Form& form() { return *forms->getComponent<Form>(); }

protected:
    /// Runs until the form has its answer.
    void await(const FormBase& f)
    {
        // A timeout is recorded as a failure but does not stop the test, so the checks after it
        // still run on a form without an answer.
        EXPECT_TRUE(stepUntil([&] { return f.answerAvailable(); }));
    }

    testsupport::ScopedScene scene{kScene, [](engine::Scene& s)
                                   {
                                       engine::GameObject& o = s.createRoot("Forms");
                                       o.addComponent<CreateUserForm>();
                                       o.addComponent<CheckPlatformSavedForm>();
                                       o.addComponent<CheckFacebookForm>();
                                       o.addComponent<UserPlatformGameIdForm>();
                                       o.addComponent<NotificationsOffForm>();
                                       o.addComponent<SaveOutOfMemoryForm>();
                                       o.addComponent<StatisticAdsForm>();
                                   }};
    // Set in the constructor body after the scene has loaded; the scene owns the object.
    engine::GameObject* forms = nullptr;
};

TEST_P(FormsTest, EveryFormSendsItsKeyWithEachParameterAsOnePathSegment)
{
    // The answer's content does not matter here: the test looks at what was sent, and an empty
    // object is enough to end every request.
    server->setDefault(LoopbackResponse::json("{}"));
    // The space and the slash show the escaping: the model has to arrive as Pixel%207%2FPro, and
    // an unescaped slash would split it into two segments.
    platform::DeviceInfo::setDeviceModelForTests("Pixel 7/Pro");
    using Type = NotificationsOffForm::RequestType;
    // One form serves the three notification cases, which differ in the last segment: asking sends
    // none, switching on sends 2 and switching off sends 1.
    const struct
    {
        const char* name;
        std::function<void(FormsTest&)> send;
        std::string path;
    } cases[] = {
        {"CreateUser", [](FormsTest& t) { t.form<CreateUserForm>().Request(); }, "create_user/Pixel%207%2FPro/English"},
        {"CheckPlatformSaved",
         [](FormsTest& t) { t.form<CheckPlatformSavedForm>().Request("42", "a b/c?d", "local-player", "Play Games"); },
         "check_platform_saved/42/a%20b%2Fc%3Fd/local-player/Play%20Games"},
        {"UserPlatformGameId",
         [](FormsTest& t) { t.form<UserPlatformGameIdForm>().Request("42", "s3cret", "p#1", "../x"); },
         "add_user_platform_game_id/42/s3cret/p%231/..%2Fx"},
        {"CheckFacebook", [](FormsTest& t) { t.form<CheckFacebookForm>().Request("42", "s3cret", "fb 9"); },
         "check_facebook_saved/42/s3cret/fb%209"},
        {"NotificationsRequest",
         [](FormsTest& t) { t.form<NotificationsOffForm>().Request("42", "s3cret", Type::Request); },
         "notifications_off/42/s3cret"},
        {"NotificationsOn", [](FormsTest& t) { t.form<NotificationsOffForm>().Request("42", "s3cret", Type::On); },
         "notifications_off/42/s3cret/2"},
        {"NotificationsOff", [](FormsTest& t) { t.form<NotificationsOffForm>().Request("42", "s3cret", Type::Off); },
         "notifications_off/42/s3cret/1"},
        {"SaveOutOfMemory",
         [](FormsTest& t)
         { t.form<SaveOutOfMemoryForm>().Request("42", "s3cret", "1.0.0", "Pixel 7/Pro", "Android 14", "12.5"); },
         "saveOutOfMemory/42/s3cret/1.0.0/Pixel%207%2FPro/Android%2014/12.5"},
        {"StatisticAds", [](FormsTest& t) { t.form<StatisticAdsForm>().Request("42", "s3cret", "3"); },
         "statistic_ads/42/s3cret/3"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The server keeps all requests, so the new one is recognised by a count above this and is
        // then the last in the list.
        const size_t before = server->requestCount();
        c.send(*this);
        ASSERT_TRUE(stepUntil([&] { return server->requestCount() > before; }));
        // The path is compared as it was sent, still escaped. "../x" arrives as "..%2Fx": the dots
        // stay, but without a real slash the value cannot climb out of its place in the path.
        EXPECT_EQ(server->requests().back().path, path(c.path));
        EXPECT_EQ(server->requests().back().method, "GET");
        // The next case may use the same form, which refuses a request while one is running, so
        // the client has to be idle first.
        EXPECT_TRUE(stepUntil([] { return platform::HttpClient::instance().pendingCount() == 0; }));
    }
}

// Each case: a form that already holds the account {"7", "prev-secret"} gets this answer.
struct AnswerCase
{
    const char* name;
    LoopbackResponse answer;
    bool hasResult;
    // "7" means that the earlier account is still held, and an empty id means that it was dropped.
    std::string id;
    // Only the unanswered case waits for the timeout; the others must arrive in full, also a
    // megabyte over TLS on a loaded machine.
    double timeout = 8.0;
};

TEST_P(FormsTest, AnIdentityAnswerGivesAResultOnlyWithTwoUsableValues)
{
    // Well-formed JSON, but with a secret of 1,048,576 characters, which is not taken as usable.
    const std::string huge = R"({"id":"8","secret":")" + std::string(1 << 20, 'x') + "\"}";
    // Three outcomes are told apart. A usable pair replaces the account, and a numeric id of 8 is
    // read as "8". A failure, a timeout or anything that is not a JSON object leaves the old
    // account. An object with a missing or unusable value drops it. An id of "../x" counts as
    // usable, so whoever puts an id into a path has to escape it.
    const AnswerCase cases[] = {
        {"Both", LoopbackResponse::json(R"({"id":8,"secret":"new-secret"})"), true, "8"},
        {"ServerError", LoopbackResponse::failure(500), true, "7"},
        {"NoAnswer", LoopbackResponse::never(), true, "7", 0.5},
        {"NotJson", LoopbackResponse::text("<html>busy</html>"), true, "7"},
        {"Array", LoopbackResponse::json(R"([{"id":"8","secret":"new-secret"}])"), true, "7"},
        {"IdAlone", LoopbackResponse::json(R"({"id":"8"})"), false, ""},
        {"EmptySecret", LoopbackResponse::json(R"({"id":"8","secret":""})"), false, ""},
        {"SecretNotText", LoopbackResponse::json(R"({"id":"8","secret":{"a":1}})"), false, ""},
        {"PathLikeId", LoopbackResponse::json(R"({"id":"../x","secret":"new-secret"})"), true, "../x"},
        {"SecretWithLineBreak", LoopbackResponse::json(R"({"id":"8","secret":"a\nb"})"), false, ""},
        {"Megabyte", LoopbackResponse::json(huge), false, ""},
    };
    CheckPlatformSavedForm& f = form<CheckPlatformSavedForm>();
    for (const AnswerCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The timeout applies to the requests that follow, so in the unanswered case the first
        // request, too, has to finish within half a second.
        platform::HttpClient::instance().setDefaultTimeout(c.timeout);
        server->respond(path("check_platform_saved/"), LoopbackResponse::json(R"({"id":"7","secret":"prev-secret"})"),
                        true);
        f.Request("42", "s3cret", "local-player", "Play");
        await(f);
        // Without the earlier account in place, a later "7" would say nothing about whether a
        // failed answer keeps it.
        ASSERT_EQ(f.GetId(), "7");
        server->respond(path("check_platform_saved/"), c.answer, true);
        f.Request("42", "s3cret", "local-player", "Play");
        // A new request withdraws the earlier answer at once, before any frame has run. Otherwise
        // the wait below would end immediately on the old one.
        EXPECT_FALSE(f.answerAvailable());
        await(f);
        EXPECT_EQ(f.HasResult(), c.hasResult);
        EXPECT_EQ(f.GetId(), c.id);
        // The unanswered request is still held open at the server after the form has given up, so
        // it is let go before the next case.
        server->releaseHeld();
    }
    EXPECT_TRUE(engine::PlayerPrefs::GetString("userid").empty()) << "a form stores nothing";
    // Even the server error and the unreadable answers must not be logged as errors.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

TEST_P(FormsTest, TheLinkingStatusIsOkWhenItNamesAnAddedOrSavedAccount)
{
    // A result and an ok status are separate things: duplicate_key is a readable status and gives
    // a result, yet it is not ok. A numeric status is turned into text, so 5 becomes "5", and an
    // answer without the status key gives no result at all.
    const struct
    {
        const char* answer;
        bool hasResult;
        bool ok;
        std::string status;
    } cases[] = {
        {R"({"status":"added"})", true, true, "added"},
        {R"({"status":"user_added_again"})", true, true, "user_added_again"},
        {R"({"status":"already_saved"})", true, true, "already_saved"},
        {R"({"status":"duplicate_key"})", true, false, "duplicate_key"},
        {R"({"status":5})", true, false, "5"},
        {R"({"state":"added"})", false, false, ""},
    };
    UserPlatformGameIdForm& f = form<UserPlatformGameIdForm>();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        respond("add_user_platform_game_id/", LoopbackResponse::json(c.answer));
        f.Request("42", "s3cret", "local-player", "Play");
        await(f);
        EXPECT_EQ(f.HasResult(), c.hasResult);
        EXPECT_EQ(f.IsStatusOk(), c.ok);
        EXPECT_EQ(f.StatusString(), c.status);
    }
}

TEST_P(FormsTest, OnlyAnAskedNotificationStateIsRead)
{
    using Type = NotificationsOffForm::RequestType;
    // The state is read under the key exactly as spelled notifcations; the same value under
    // notifications gives no result. After On or Off the answer is not read for a state, even when
    // it holds a valid one.
    const struct
    {
        Type type;
        const char* answer;
        bool hasResult;
        bool on;
    } cases[] = {
        {Type::Request, R"({"notifcations":"on"})", true, true},
        {Type::Request, R"({"notifcations":"off"})", true, false},
        {Type::Request, R"({"notifcations":"maybe"})", false, false},
        {Type::Request, R"({"notifications":"on"})", false, false},
        {Type::Off, R"({"notifcations":"on"})", false, false},
        {Type::On, R"({"notifcations":"on"})", false, false},
    };
    NotificationsOffForm& f = form<NotificationsOffForm>();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        respond("notifications_off/", LoopbackResponse::json(c.answer));
        f.Request("42", "s3cret", c.type);
        await(f);
        EXPECT_EQ(f.hasResult(), c.hasResult);
        EXPECT_EQ(f.isOn(), c.on);
        // isOff is the plain opposite of isOn, so a form without a result also reads as off. A
        // caller has to ask hasResult first.
        EXPECT_EQ(f.isOff(), !c.on);
    }
}

TEST_P(FormsTest, NothingIsSentWithoutAServerOrAStoredIdentityOrWhileARequestRuns)
{
    CheckPlatformSavedForm& f = form<CheckPlatformSavedForm>();
    // An empty secret and then an empty id each end the request inside the call itself, so the
    // answer is there without a single frame in between.
    f.Request("42", "", "local-player", "Play");
    EXPECT_TRUE(f.answerAvailable()) << "answered at once";
    f.Request("", "s3cret", "local-player", "Play");
    EXPECT_TRUE(f.answerAvailable());
    // CreateUserForm takes no identity, so the missing server address is the one thing that can
    // hold this request back.
    platform::Settings::current().setString(platform::SettingKey::kGameServerUrl, "");
    form<CreateUserForm>().Request();
    EXPECT_TRUE(form<CreateUserForm>().answerAvailable());
    EXPECT_FALSE(form<CreateUserForm>().HasResult());
    // The frames give a wrongly queued request time to reach the server before the count is taken
    // for all three attempts.
    frames(5);
    EXPECT_EQ(server->requestCount(), 0u);

    connect();
    respond("check_platform_saved/", LoopbackResponse::never());
    f.Request("42", "s3cret", "local-player", "Play");
    // The first request has to have arrived before the second is tried; otherwise a count of 1
    // could belong to either of them.
    ASSERT_TRUE(stepUntil([&] { return server->requestCount() == 1; }));
    f.Request("42", "other", "local-player", "Play");
    frames(5);
    EXPECT_EQ(server->requestCount(), 1u) << "the second request is refused";
    EXPECT_FALSE(f.answerAvailable()) << "the first one still runs";
    server->releaseHeld();
}

TEST_P(FormsTest, LogsMaskTheSentSecretAndEveryAnsweredOne)
{
    // The finest level is needed for the request and answer lines to be written at all. The level
    // is static, so it is set back below for the tests that follow.
    ZylLogger::LogLevel = ZylLogger::LFinest;
    respond("check_platform_saved/", LoopbackResponse::json(R"({"id":"7","secret":"their-secret"})"));
    CheckPlatformSavedForm& f = form<CheckPlatformSavedForm>();
    // The space and the question mark make the plain and the escaped secret differ, so a mask that
    // knew one form would let the other through. Both are searched for below.
    f.Request("42", "my secret?", "local-player", "Play");
    await(f);
    // Here the server repeats the sent secret in the body of an error, so masking the request line
    // and the JSON secret field is not enough.
    respond("check_platform_saved/", LoopbackResponse::failure(500, "my secret?"));
    f.Request("42", "my secret?", "local-player", "Play");
    await(f);
    ZylLogger::LogLevel = ZylLogger::LError;
    // The failed second answer left the secret of the first one in the form.
    EXPECT_EQ(f.GetSecret(), "their-secret");
    EXPECT_TRUE(log.contains("check_platform_saved/42/***/local-player/Play"));
    EXPECT_TRUE(log.contains(R"("secret":"***")"));
    expectNoLineHolds("my secret?");
    expectNoLineHolds("my%20secret%3F");
    expectNoLineHolds("their-secret");
}

TEST_P(FormsTest, APostCarriesTheJsonTypeFirstThenTheGivenHeadersInOrder)
{
    respond("post", LoopbackResponse::json("{}"));
    // The helper builds the request without sending it, so its headers can be read first and the
    // caller decides when it goes out.
    auto request = FormBase::createPostWebRequest(server->url("api/V1/post"), R"({"a":1})",
                                                  {{"userId", "42"}, {"secret", "s3cret"}});
    // The comparison includes the order: the content type comes first, then the given headers as
    // they were passed.
    const platform::HttpHeaders expected{{"Content-Type", "application/json"}, {"userId", "42"}, {"secret", "s3cret"}};
    EXPECT_EQ(request->headers(), expected);
    EXPECT_FALSE(request->isSent());
    platform::HttpClient::instance().send(request);
    ASSERT_TRUE(stepUntil([&] { return request->isDone(); }));
    ASSERT_EQ(server->requestCount(), 1u);
    const ravelwick::test::RecordedRequest got = server->requests().front();
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.body, R"({"a":1})");
    EXPECT_EQ(got.header("userId").value_or(""), "42");
    EXPECT_EQ(got.header("secret").value_or(""), "s3cret");
    EXPECT_EQ(got.header("Content-Type").value_or(""), "application/json");
}

INSTANTIATE_TEST_SUITE_P(Transports, FormsTest, ::testing::Values(Transport::Plain, Transport::Tls), transportName);

} // namespace
