// Service routes: what each form sends, how each answer reads, which route each operation posts to,
// login state, the map upload's parts and downloads.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "OnlineFixture.h"
#include "online/AccountRegisterForm.h"
#include "online/AntiAddictionInfoForm.h"
#include "online/BookmarkForm.h"
#include "online/CloudUserInfoResponse.h"
#include "online/ComplaintForm.h"
#include "online/LikeForm.h"
#include "online/MapDetailForm.h"
#include "online/MapPassForm.h"
#include "online/MapPlayCountForm.h"
#include "online/MapUploadForm.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/NicknameForm.h"
#include "online/PassMapResponse.h"
#include "online/PhoneRegisterForm.h"
#include "online/ServiceFormatConfig.h"
#include "online/TokenForm.h"
#include "online/UserTokenData.h"

namespace TamselPuzzle {
namespace {

// Checks the service layer from the inside out: forms turned into JSON, answers turned into
// records, text patterns, and then whole operations against the loopback server. The form and
// record tests need no network and compare exact text or single fields. The operation tests use
// the fixture, put a user and a token in place when a login is needed, start an operation, and
// drive frames until its callback has run. What the server received is read only after that, so
// the request is known to be complete.
TEST(Forms, EachFormSendsItsFieldsInOrder) {
    // The first argument is the number of maps asked for and the second is where to start: the
    // expected JSON has queryCount 16 and fromIndex 32.
    MapSearchForm paged(16, 32);
    paged.sort = MapSearchSortOrder::Trend;
    paged.filter = MapSearchFilterType::Bookmarked;
    paged.searchType = MapSearchType::AuthorName;
    struct Case {
        const char* form;
        std::string json;
        std::string expected;
    };
    auto j = [](const BasePostForm& f) { return BaseModule::ToJson(f); };
    // The comparison is on the whole text, so a change in field order or in the spelling of a name
    // fails too; note "create_time" for a like but "createTime" for a complaint. Watch the
    // argument order: PhoneRegisterForm takes the captcha first, PhoneCaptchaRegisterForm the
    // phone number. In the last row the byte 0xff is not valid UTF-8 and is replaced by U+FFFD,
    // whose bytes are EF BF BD.
    const std::vector<Case> cases = {
        {"search, defaults", j(MapSearchForm()),
         R"({"filter":0,"fromIndex":0,"mapDesc":"","mapId":"","mapTitle":"","queryCount":9,"search":"","searchType":0,"sort":0,"userId":""})"},
        {"search, paged", j(paged),
         R"({"filter":1,"fromIndex":32,"mapDesc":"","mapId":"","mapTitle":"","queryCount":16,"search":"","searchType":3,"sort":6,"userId":""})"},
        {"login", j(AccountPasswordForm("me", "pw", 1, "")),
         R"({"operateType":1,"proof":"me","password":"pw","nickName":""})"},
        {"account register", j(AccountPasswordRegisterForm("me", "pw", "Nick")),
         R"({"operateType":0,"proof":"me","password":"pw","nickName":"Nick"})"},
        {"game account register", j(AccountRegisterForm("", "me", "pw", "Nick", 0)),
         R"({"operateType":0,"proof":"me","password":"pw","nickName":"Nick","captcha":""})"},
        {"phone register", j(PhoneCaptchaRegisterForm("13800000000", "123456", "pw")),
         R"({"operateType":1,"proof":"13800000000","password":"pw","nickName":"","captcha":"123456"})"},
        {"game phone register", j(PhoneRegisterForm("123456", "13800000000", "pw", "Nick", 1)),
         R"({"operateType":1,"proof":"13800000000","password":"pw","nickName":"Nick","captcha":"123456"})"},
        {"phone", j(PhoneForm("13800000000")), R"({"phone":"13800000000"})"},
        {"token", j(TokenForm("t")), R"({"token":"t"})"},
        {"sensitive", j(SensitiveWordPostForm("词")), R"({"content":"词"})"},
        {"nickname", j(NicknameForm("N")), R"({"nickName":"N"})"},
        {"anti-addiction", j(AntiAddictionInfoForm(R"({"a":1})")), R"({"antiAddictionInfo":"{\"a\":1}"})"},
        {"user info", j(CloudUserInfoForm()), "{}"},
        {"user info by id", j(CloudUserInfoByIDForm("u1")), R"({"userId":"u1"})"},
        {"upload", j(MapUploadForm(3, "Title", "Desc")),
         R"({"difficult":3,"map_desc":"Desc","map_title":"Title"})"},
        {"remove", j(MapRemoveForm()), R"({"mapId":""})"},
        {"modify", j(MapModifyForm("m1", "T", "D")), R"({"mapId":"m1","mapDesc":"D","mapTitle":"T"})"},
        {"play count", j(MapPlayCountForm("m1")), R"({"mapId":"m1"})"},
        {"detail", j(MapDetailForm("m1")), R"({"mapId":"m1"})"},
        {"bookmark add", j(BookmarkForm("m1", BookmarkOperate::Add)), R"({"mapId":"m1","operateState":1})"},
        {"bookmark remove", j(BookmarkForm("m1", BookmarkOperate::Remove)),
         R"({"mapId":"m1","operateState":0})"},
        {"like", j(LikeForm("m1", "", "u1")), R"({"mapId":"m1","create_time":"","userId":"u1"})"},
        {"complaint", j(ComplaintForm("m1", "", "u1", "rude")),
         R"({"mapId":"m1","createTime":"","reason":"rude","reportUid":"u1"})"},
        {"pass", j(MapPassForm("m1", "u1", 2, 90, 0, "")),
         R"({"createTime":"","difficult":2,"id":0,"mapId":"m1","passTime":90,"userId":"u1"})"},
        {"bad utf-8 never throws", j(NicknameForm("a\xff")), "{\"nickName\":\"a\xEF\xBF\xBD\"}"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.json, c.expected) << c.form;
}

TEST(Records, AnswersReadByFieldNameWithDefaultsForTheRest) {
    // The unknown field is ignored. The second entry has just an id and a play count of the wrong
    // type, which must cost it that one value and not the entry or the list.
    auto search = JsonUtils::FromJson<MapSearchSuccessResponse>(R"({"code":"200","message":"m","unknown":5,
        "data":{"totalCount":41,"data":[{"creatorUserId":"u","difficult":-1,"favoriteCount":2,"mapDesc":"d",
        "mapId":"id1","mapPath":"https://cdn.invalid/a.map","mapTitle":"t","nickName":"n","playCount":7,
        "playTime":30,"starCount":4,"showState":3,"thumbnail":"https://cdn.invalid/a.png","updateTime":"2024",
        "whetherStar":true,"whetherFavorite":true,"auditFailureReason":"r"},{"mapId":"id2","playCount":"bad"}]}})");
    EXPECT_EQ(search.code, "200");
    EXPECT_EQ(search.data.totalCount, 41);
    // This one is an ASSERT because the lines below index both entries.
    ASSERT_EQ(search.data.data.size(), 2u);
    const MapItemData& a = search.data.data[0];
    EXPECT_EQ(a.creatorUserId, "u");
    EXPECT_EQ(a.difficult, -1);
    EXPECT_EQ(a.favoriteCount, 2);
    EXPECT_EQ(a.mapPath, "https://cdn.invalid/a.map");
    EXPECT_EQ(a.showState, 3);
    EXPECT_EQ(a.thumbnail, "https://cdn.invalid/a.png");
    EXPECT_EQ(a.updateTime, "2024");
    EXPECT_TRUE(a.whetherStar);
    EXPECT_TRUE(a.whetherFavorite);
    EXPECT_EQ(a.auditFailureReason, "r");
    EXPECT_EQ(search.data.data[1].mapId, "id2");
    EXPECT_EQ(search.data.data[1].playCount, 0);  // wrong type: default

    // The user sits two levels down: the outer data holds the token beside an inner data with the
    // user. The anti-addiction info is itself JSON but stays plain text here.
    auto login = JsonUtils::FromJson<LoginSuccessResponse>(
        R"({"code":"200","data":{"token":"t","data":{"nickName":"N","platformId":"p","userId":"u","antiAddictionInfo":"{}"}}})");
    EXPECT_EQ(login.data.token, "t");
    EXPECT_EQ(login.data.data.nickName, "N");
    EXPECT_EQ(login.data.data.platformId, "p");
    EXPECT_EQ(login.data.data.antiAddictionInfo, "{}");

    // This answer and those below carry no code, which does not stop the data from being read.
    EXPECT_EQ(JsonUtils::FromJson<TokenLoginResponse>(R"({"data":{"data":{"userId":"u"}}})").data.data.userId,
              "u");
    EXPECT_TRUE(JsonUtils::FromJson<CheckSensitiveResponse>(R"({"data":{"isDirty":true}})").data.isDirty);
    auto replaced =
        JsonUtils::FromJson<ReplaceSensitiveResponse>(R"({"data":{"isDirty":true,"content":"**"}})");
    EXPECT_EQ(replaced.data.content, "**");
    auto stats = JsonUtils::FromJson<CloudUserInfoResponse>(
        R"({"data":{"data":{"favoriteCount":1,"nickName":"N","playCount":2,"starCount":3,"uploadCount":4}}})");
    EXPECT_EQ(stats.data.data.uploadCount, 4);
    EXPECT_EQ(stats.data.data.nickName, "N");
    auto pass = JsonUtils::FromJson<PassMapResponse>(
        R"({"data":{"avgDifficult":1,"avgPassTime":2,"passCount":3,"passTime":4,"playCount":5,"starCount":6}})");
    EXPECT_EQ(pass.data.avgPassTime, 2);
    EXPECT_EQ(pass.data.starCount, 6);
    // This record names its inner part "user", not "data" as the login answer does.
    EXPECT_EQ(JsonUtils::FromJson<UserTokenData>(R"({"token":"t","user":{"userId":"u"}})").user.userId, "u");
    // Not JSON, or JSON of another shape: the defaults.
    EXPECT_EQ(JsonUtils::FromJson<PassMapResponse>("nope").data.passCount, 0);
    // Here the text is valid JSON but the data is an array where an object belongs, and the record
    // still reads as defaults.
    EXPECT_EQ(JsonUtils::FromJson<PassMapResponse>(R"({"data":[1]})").data.passCount, 0);
}

TEST(FormatChecks, PatternsSearchTheText) {
    // Clearing the overrides and unloading makes the patterns come from the asset itself, not from
    // something an earlier test set.
    engine::Assets::ClearOverrides();
    ServiceFormatConfig::Unload();
    const ServiceFormatConfig& f = ServiceFormatConfig::Instance();
    struct Case {
        // A pointer to a member function lets one table drive all the checks.
        bool (ServiceFormatConfig::*check)(std::string_view) const;
        const char* text;
        bool match;
    };
    // A pattern may match anywhere in the text unless it is tied to the ends. The captcha check
    // finds six digits inside "code 1234567 here", while one digit too many fails the phone check.
    // An identity number passes with 15 digits or with 17 and a closing X, but not with 16. An
    // account may not start with a digit, and "abcd" is too short.
    const std::vector<Case> cases = {
        {&ServiceFormatConfig::CheckMatchForPhone, "13812345678", true},
        {&ServiceFormatConfig::CheckMatchForPhone, "12812345678", false},
        {&ServiceFormatConfig::CheckMatchForPhone, "138123456789", false},
        {&ServiceFormatConfig::CheckMatchForCaptcha, "123456", true},
        {&ServiceFormatConfig::CheckMatchForCaptcha, "code 1234567 here", true},
        {&ServiceFormatConfig::CheckMatchForCaptcha, "12345", false},
        {&ServiceFormatConfig::CheckMatchForMail, "a.b+c@x-y.example.cn", true},
        {&ServiceFormatConfig::CheckMatchForMail, "a@b", false},
        {&ServiceFormatConfig::CheckMatchForIdCard, "11010119900307123X", true},
        {&ServiceFormatConfig::CheckMatchForIdCard, "110101900307123", true},
        {&ServiceFormatConfig::CheckMatchForIdCard, "1101011990030712", false},
        {&ServiceFormatConfig::CheckMatchForPostal, "100080", true},
        {&ServiceFormatConfig::CheckMatchForPostal, "012345", false},
        {&ServiceFormatConfig::CheckMatchForAccount, "player_1", true},
        {&ServiceFormatConfig::CheckMatchForAccount, "1player", false},
        {&ServiceFormatConfig::CheckMatchForAccount, "abcd", false},
    };
    for (const Case& c : cases) EXPECT_EQ((f.*c.check)(c.text), c.match) << c.text;
    engine::LogCapture log;
    // A pattern that does not compile counts as no match and logs one error; it must not throw.
    EXPECT_FALSE(ServiceFormatConfig::IsMatch("x", "(unclosed"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
}

class RoutesTest : public OnlineTest {
  protected:
    // Sets both halves of a login without a request: the user, whose id goes into some of the
    // bodies, and the token, which goes into the header.
    void LogIn(const std::string& userId = "u-7") {
        UserInfoData user;
        user.userId = userId;
        TamselGame::user.CurrentUserInfo = user;
        UserModule::SetToken("tok-9");
    }
};

TEST_F(RoutesTest, EachOperationPostsItsFormToItsRoute) {
    AnswerAll(R"({"code":"200","message":"ok"})");
    LogIn();
    SorvanelServiceModule& m = NetworkManager::ServiceModule;
    int calls = 0;
    // Counts success and failure alike, because this test is about what is sent and not about how
    // the answer is read.
    auto done = [&](const auto&) { ++calls; };
    struct Case {
        const char* route;
        std::function<void()> send;
        std::string body;
    };
    // Several calls pass no user id, and the expected bodies show "u-7" filled in from the
    // logged-in user. A bookmark's true and false become the states 1 and 0. Two routes appear
    // twice, once for each kind of form or state.
    const std::vector<Case> cases = {
        {"selMapMsgByCondition", [&] { m.SearchMap(MapSearchForm(), done, done); },
         BaseModule::ToJson(MapSearchForm())},
        {"modifyUserNickName", [&] { m.ChangeNickname("New", done, done); }, R"({"nickName":"New"})"},
        {"modifyAntiAddictionInfo", [&] { m.ModifyAntiAddictionInfo("{}", done, done); },
         R"({"antiAddictionInfo":"{}"})"},
        {"playerFavorite", [&] { m.BookmarkMap("m1", true, done, done); },
         R"({"mapId":"m1","operateState":1})"},
        {"playerFavorite", [&] { m.BookmarkMap("m1", false, done, done); },
         R"({"mapId":"m1","operateState":0})"},
        {"starMap", [&] { m.LikeMap("m1", done, done); },
         R"({"mapId":"m1","create_time":"","userId":"u-7"})"},
        {"submitComplaint", [&] { m.ComplaintMap("m1", "why", done, done); },
         R"({"mapId":"m1","createTime":"","reason":"why","reportUid":"u-7"})"},
        {"completeLevel", [&] { m.SetPassMap("m1", 4, 120, done, done); },
         R"({"createTime":"","difficult":4,"id":0,"mapId":"m1","passTime":120,"userId":"u-7"})"},
        {"levelDetails", [&] { m.GetMapDetails("m1", done, done); }, R"({"mapId":"m1"})"},
        {"deleteMapMsg", [&] { m.RemoveMap(MapRemoveForm("m1"), done, done); }, R"({"mapId":"m1"})"},
        {"modifyMapMsg", [&] { m.ModifyMap(MapModifyForm("m1", "T", "D"), done, done); },
         R"({"mapId":"m1","mapDesc":"D","mapTitle":"T"})"},
        {"selUserMsgByToken", [&] { m.GetUserInfo(CloudUserInfoForm(), done, done); }, "{}"},
        {"selUserMsgByUserId", [&] { m.GetUserInfoByID(CloudUserInfoByIDForm("u2"), done, done); },
         R"({"userId":"u2"})"},
        {"map/increasePlayCount", [&] { m.IncreasePlayCount("m1", done, done); }, R"({"mapId":"m1"})"},
        {"checkSensitiveWords",
         [&] { TamselGame::sensitive.CheckSensitiveWords(SensitiveWordPostForm("x"), done, done); },
         R"({"content":"x"})"},
        {"replaceSensitiveWords",
         [&] { TamselGame::sensitive.ReplaceSensitiveWords(SensitiveWordPostForm("x"), done, done); },
         R"({"content":"x"})"},
        {"sendSms", [&] { TamselGame::user.SendSms(PhoneForm("13800000000"), done, done); },
         R"({"phone":"13800000000"})"},
        {"sorvanelUserRegister",
         [&] { TamselGame::user.Register(AccountRegisterForm("", "me", "pw", "N", 0), done, done); },
         R"({"operateType":0,"proof":"me","password":"pw","nickName":"N","captcha":""})"},
        {"sorvanelUserRegister",
         [&] { TamselGame::user.Register(PhoneRegisterForm("1", "13800000000", "pw", "N", 1), done, done); },
         R"({"operateType":1,"proof":"13800000000","password":"pw","nickName":"N","captcha":"1"})"},
        // Last: its answer replaces the logged-in user.
        {"getUserInfoByToken", [&] { m.LoginWithToken("tok-9", done, done); }, R"({"token":"tok-9"})"},
    };
    for (const Case& c : cases) {
        // Requests and count start again for each case, so the check for exactly one request
        // speaks of this operation alone.
        seen.clear();
        calls = 0;
        c.send();
        ASSERT_TRUE(RunUntil([&] { return calls > 0; })) << c.route;
        auto got = Requests();
        ASSERT_EQ(got.size(), 1u) << c.route;
        EXPECT_EQ(got[0].path, std::string("/tamsel/") + c.route);
        EXPECT_EQ(got[0].body, c.body) << c.route;
        // The fixture exempts no route from the token, so even registering and asking for an SMS
        // carry it here.
        EXPECT_EQ(got[0].headers.find("token")->second, "tok-9") << c.route;
    }
}

TEST_F(RoutesTest, OperationsForALoggedInPlayerSendNothingWithoutOne) {
    // The server would answer with success, so an operation that did send something would run into
    // the failing success callback.
    AnswerAll(R"({"code":"200"})");
    SorvanelServiceModule& m = NetworkManager::ServiceModule;
    std::vector<std::string> fails;
    auto ok = [](const auto&) { ADD_FAILURE() << "success without a login"; };
    auto fail = [&](const FailResponse& f) { fails.push_back(f.code + "|" + f.message); };
    m.LikeMap("m1", ok, fail);
    m.ComplaintMap("m1", "r", ok, fail);
    m.SetPassMap("m1", 1, 1, ok, fail);
    m.BookmarkMap("m1", true, ok, fail);
    m.IncreasePlayCount("m1", ok, fail);
    m.GetMapDetails("m1", ok, fail);
    m.ChangeNickname("n", ok, fail);
    m.ModifyAntiAddictionInfo("{}", ok, fail);
    EXPECT_TRUE(fails.empty());  // never during the call
    // The failures are reported by a later frame, as real answers are, so a caller never gets its
    // callback while still inside the call.
    Frames(2);
    // Eight operations give eight equal entries. The text before the bar is the empty code, and
    // after it comes the message that a login is needed.
    EXPECT_EQ(fails, std::vector<std::string>(8, std::string("|") + SorvanelServiceModule::kNeedLogin));
    // The failures come from the client itself: nothing may have reached the server.
    EXPECT_TRUE(Requests().empty());
}

TEST_F(RoutesTest, LoginKeepsTokenAndUserAndATokenLoginFailureLogsOut) {
    // One route grants a login and the other refuses the token, so the same test can follow a
    // login from its start to its end.
    server.server.Post("/tamsel/playerLogin", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            R"({"code":"200","data":{"token":"fresh-token","data":{"platformId":"pid-3","userId":"u3"}}})",
            "application/json");
    });
    server.server.Post("/tamsel/getUserInfoByToken", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"code":"720","message":"expired"})", "application/json");
    });
    int calls = 0;
    bool loggedInDuringCallback = false;
    TamselGame::user.Login(
        AccountPasswordForm("me", "pw", 0, ""),
        [&](const LoginSuccessResponse&) {
            ++calls;
            // The user and the token must be in place before the success callback runs, since
            // callers may act as logged in from there.
            loggedInDuringCallback = NetworkManager::IsLogin();
        },
        [&](const FailResponse&) { ++calls; });
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    EXPECT_TRUE(loggedInDuringCallback);
    EXPECT_EQ(UserModule::Token(), "fresh-token");
    // The token is also written to the stored preferences, not just kept in memory.
    EXPECT_EQ(engine::Prefs::GetString("TamselGame_Token"), "fresh-token");
    // The log names the platform id of the user, while the token must not show up in it.
    EXPECT_TRUE(log.Contains("登录成功：pid-3"));
    EXPECT_FALSE(log.Contains("fresh-token"));

    // An expired token, from either module, and then no network at all: each ends the login.
    struct Case {
        const char* what;
        bool gameModule;
        bool reachable;
        const char* code;
    };
    for (const Case& c :
         {Case{"game module, 720", true, true, "720"}, Case{"account module, 720", false, true, "720"},
          Case{"no network", true, false, ""}}) {
        // The previous case ended the login, so the user and the token are put back before each
        // try.
        TamselGame::user.CurrentUserInfo = UserInfoData{};
        UserModule::SetToken("fresh-token");
        // The unreachable address stands for having no network. Configure comes before the login
        // call so that the call already uses it.
        Configure(false, {}, c.reachable ? server.Url() : "http://127.0.0.1:1");
        // A marker is needed because the empty code is a real result, the one for no network, and
        // could not be told from "no callback yet".
        std::string failCode = "none";
        auto ok = [](const TokenLoginResponse&) { ADD_FAILURE(); };
        auto fail = [&](const FailResponse& f) {
            failCode = f.code;
            // The logout has to be done by the time the failure callback runs, not after it.
            EXPECT_FALSE(NetworkManager::IsLogin());
        };
        // Both modules offer a token login, and a refusal must end the login whichever was asked.
        if (c.gameModule) {
            NetworkManager::ServiceModule.LoginWithToken(UserModule::Token(), ok, fail);
        } else {
            TamselGame::user.LoginWithToken(UserModule::Token(), ok, fail);
        }
        ASSERT_TRUE(RunUntil([&] { return failCode != "none"; })) << c.what;
        EXPECT_EQ(failCode, c.code) << c.what;
        EXPECT_EQ(UserModule::Token(), "") << c.what;
        EXPECT_FALSE(TamselGame::user.CurrentUserInfo.has_value()) << c.what;
    }
    // There were three failures but the line is logged twice, so one of the three cases logs out
    // without it.
    EXPECT_EQ(log.Count("自动登录失败, 登出"), 2);
}

TEST_F(RoutesTest, UploadSendsThreeNamedPartsWithOneTokenHeader) {
    // The handler fills these on the server's side before it sets the answer. The test reads them
    // only once the answer's callback has run, so they are complete by then.
    httplib::MultipartFormDataItems parts;
    std::size_t tokenHeaders = 0;
    std::string token;
    server.server.Post("/tamsel/uploadMapFileAndMsg",
                       [&](const httplib::Request& req, httplib::Response& res) {
                           for (const auto& f : req.files) parts.push_back(f.second);
                           tokenHeaders = req.headers.count("token");
                           token = req.get_header_value("token");
                           res.set_content(R"({"code":"200"})", "application/json");
                       });
    LogIn();
    // A zero byte and bytes above 0x7f would be cut short or changed if the data were handled as
    // text on the way.
    const engine::Bytes map = {1, 0, 2, 0xfe};
    const engine::Bytes png = {0x89, 'P', 'N', 'G'};
    int calls = 0;
    NetworkManager::ServiceModule.UploadMapFile(
        map, png, MapUploadForm(2, "T", "D"), [&](const SuccessResponse&) { ++calls; },
        [&](const FailResponse& f) { ADD_FAILURE() << f.message; });
    // The waiting state must be on as soon as the call returns, before a frame has run.
    EXPECT_TRUE(NetworkMessagePanel::Waiting);
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    // Counting matters here, since reading the value alone would not reveal a header sent twice.
    EXPECT_EQ(tokenHeaders, 1u);
    EXPECT_EQ(token, "tok-9");
    // The number is checked before the parts go into a map, where two of the same name would
    // become one.
    ASSERT_EQ(parts.size(), 3u);
    std::map<std::string, httplib::MultipartFormData> byName;
    for (const auto& p : parts) byName[p.name] = p;
    EXPECT_EQ(byName["json"].content, R"({"difficult":2,"map_desc":"D","map_title":"T"})");
    EXPECT_EQ(byName["json"].content_type, "text/plain; charset=utf-8");
    // Building the expected string from a byte range keeps the zero byte, which a C string would
    // end at.
    EXPECT_EQ(byName["file"].content, std::string(map.begin(), map.end()));
    EXPECT_EQ(byName["image"].content, std::string(png.begin(), png.end()));
    // All three parts go without a file name, the map and the picture included.
    for (const auto& p : parts) EXPECT_EQ(p.filename, "") << p.name;
}

TEST_F(RoutesTest, UploadWithoutATokenStillCarriesAnEmptyTokenHeader) {
    // The raw text of the request is captured because httplib compares header names without regard
    // to case and so could not tell "Token" from "token".
    RawCapture raw(R"({"code":"200"})");
    Configure(false, {}, raw.Url(""));
    int calls = 0;
    NetworkManager::ServiceModule.UploadMapFile(
        {1}, {2}, MapUploadForm(0, "T", "D"), [&](const SuccessResponse&) { ++calls; },
        [&](const FailResponse& f) { ADD_FAILURE() << f.message; });
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    const std::string head = raw.Head();
    EXPECT_NE(head.find("POST /tamsel/uploadMapFileAndMsg "), std::string::npos) << head;
    // Without a stored token the header is still there, with nothing between the colon and the
    // line end. JSON posts differ: they leave the header out.
    EXPECT_NE(head.find("\r\nToken:\r\n"), std::string::npos) << head;
    // The search is case-sensitive, so "Token:" does not trip it and only a second header in lower
    // case would.
    EXPECT_EQ(head.find("token:"), std::string::npos) << head;
}

TEST_F(RoutesTest, DownloadsReadTextOrBytesAndFailOnHttpErrors) {
    // Summed over all the downloads and compared with zero at the end.
    int tokenHeaders = 0;
    server.server.Get("/tamsel/selMapMsgByCondition",
                      [&](const httplib::Request& req, httplib::Response& res) {
                          tokenHeaders += static_cast<int>(req.headers.count("token"));
                          if (req.get_param_value("fileName") == "a.map") {
                              // The length is given because the text has a zero byte in the
                              // middle; without it the string would stop after "m".
                              res.set_content(std::string("m\0p", 3), "application/octet-stream");
                          } else {
                              res.status = 404;
                          }
                      });
    // A token is stored on purpose, so that its absence from the downloads means it was withheld
    // and not that there was none.
    UserModule::SetToken("tok-9");
    struct Case {
        const char* file;
        DownLoadType type;
        bool success;
        std::string text;
        engine::Bytes bytes;
        std::string failMessage;
    };
    // The type decides where the same three bytes end up: in the byte array or in the text, with
    // the other left empty. The unknown file gets a 404, which reads as "NotFound" just as it does
    // for a post.
    const std::vector<Case> cases = {
        {"a.map", DownLoadType::ByteArray, true, "", {'m', 0, 'p'}, ""},
        {"a.map", DownLoadType::String, true, std::string("m\0p", 3), {}, ""},
        {"gone.map", DownLoadType::ByteArray, false, "", {}, "NotFound"},
    };
    for (const Case& c : cases) {
        // Starting both as empty shows which callback ran, and an empty answer could not be
        // mistaken for none.
        std::optional<SuccessResponse> ok;
        std::optional<FailResponse> fail;
        NetworkManager::ServiceModule.DownLoadMapFile(
            c.file, c.type, [&](const SuccessResponse& r) { ok = r; },
            [&](const FailResponse& f) { fail = f; });
        ASSERT_TRUE(RunUntil([&] { return ok || fail; })) << c.file;
        // An ASSERT, so a case that ended the wrong way stops here and does not go on to compare
        // the fields of the other outcome.
        ASSERT_EQ(ok.has_value(), c.success) << c.file;
        if (ok) {
            // The body here is raw file data with no code in it, so the "200" is supplied on the
            // client's side.
            EXPECT_EQ(ok->code, "200");
            EXPECT_EQ(ok->responseText, c.text);
            EXPECT_EQ(ok->responseBytes, c.bytes);
        } else {
            EXPECT_EQ(fail->code, "");
            EXPECT_EQ(fail->message, c.failMessage);
        }
    }
    EXPECT_EQ(tokenHeaders, 0);
}

}  // namespace
}  // namespace TamselPuzzle
