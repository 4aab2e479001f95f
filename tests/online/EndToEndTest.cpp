// The web client against the stand-in service: accounts, the map routes, search and paging, and
// answers that go wrong on purpose.
#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "ServiceFixture.h"
#include "online/CloudUserInfoForm.h"
#include "online/DownLoadRequest.h"
#include "online/MapModifyForm.h"
#include "online/MapRemoveForm.h"
#include "online/PhoneForm.h"
#include "online/PhoneRegisterForm.h"
#include "online/UserModule.h"

namespace TamselPuzzle {
namespace {

class AccountsEndToEnd : public ServiceTest {};

TEST_F(AccountsEndToEnd, RegisterLoginAndTokenLoginAfterRestart) {
    RegisterAndLogin("alice01", "password1", "Alice");
    ASSERT_TRUE(TamselGame::user.CurrentUserInfo);
    EXPECT_EQ(TamselGame::user.CurrentUserInfo->nickName, "Alice");
    const std::string token = UserModule::Token();
    EXPECT_FALSE(token.empty());

    // A new process: the token is all that is left.
    TamselGame::user.CurrentUserInfo.reset();
    auto again = Call<TokenLoginResponse>([&](auto ok, auto fail) {
        NetworkManager::ServiceModule.LoginWithToken(UserModule::Token(), ok, fail);
    });
    ASSERT_TRUE(again.ok);
    // Only the token was sent, so the nickname shows that the token login filled the user record
    // again.
    EXPECT_EQ(TamselGame::user.CurrentUserInfo->nickName, "Alice");

    // An expired token ends the stored login.
    service.ExpireAllTokens();
    // Cleared first, so that the last check of this test can tell whether a refused login filled
    // it in.
    TamselGame::user.CurrentUserInfo.reset();
    auto expired = Call<TokenLoginResponse>([&](auto ok, auto fail) {
        NetworkManager::ServiceModule.LoginWithToken(UserModule::Token(), ok, fail);
    });
    ASSERT_TRUE(expired.fail);
    EXPECT_EQ(expired.fail->code, "720");
    // The client drops a token that the service calls expired, so the next start does not try it
    // again.
    EXPECT_TRUE(UserModule::Token().empty());
    EXPECT_FALSE(TamselGame::user.CurrentUserInfo);
}

TEST_F(AccountsEndToEnd, ServiceRefusalsCarryTheirCodes) {
    RegisterAndLogin("bobby01");
    // One refused request. Every start takes the plain SuccessResponse handler, so registrations
    // and logins fit in one table.
    struct Case {
        const char* what;
        std::function<void(SuccessHandle<SuccessResponse>, FailHandle)> start;
        const char* code;
    };
    // Builds a registration to be run later by the loop. The inner lambda copies its arguments
    // because these strings are gone by the time it runs.
    auto reg = [this](std::string proof, std::string pw, std::string nick) {
        return [=](SuccessHandle<SuccessResponse> ok, FailHandle fail) {
            TamselGame::user.Register(AccountRegisterForm("", proof, pw, nick, 0), ok, fail);
        };
    };
    // Login reports a LoginSuccessResponse, so its handler is wrapped to pass the answer on as the
    // plain type of the table. Type 0 logs in by account name and type 1 by phone number.
    auto login = [](std::string proof, std::string pw, int type) {
        return [=](SuccessHandle<SuccessResponse> ok, FailHandle fail) {
            TamselGame::user.Login(
                AccountPasswordForm(proof, pw, type, ""), [ok](const LoginSuccessResponse& r) { ok(r); },
                fail);
        };
    };
    // Each row breaks one rule and keeps the other fields acceptable, so the code points to that
    // rule alone. The name carol01 can be used in several rows because each of those registrations
    // is refused; if one went through, the next would fail as a taken account instead.
    const std::vector<Case> cases = {
        {"empty account", reg("", "password1", "N"), "700"},
        {"taken account", reg("bobby01", "password1", "N"), "701"},
        {"unknown account", login("nobody1", "password1", 0), "702"},
        {"bad account name", reg("1abc", "password1", "N"), "703"},
        {"empty password", login("bobby01", "", 0), "704"},
        {"wrong password", login("bobby01", "password2", 0), "705"},
        {"short password", reg("carol01", "short", "N"), "706"},
        {"empty nickname", reg("carol01", "password1", ""), "709"},
        {"unknown phone", login("13900000000", "password1", 1), "712"},
        {"sensitive nickname", reg("carol01", "password1", "a badword"), "715"},
    };
    for (const auto& c : cases) {
        auto out = Call<SuccessResponse>(c.start);
        ASSERT_TRUE(out.fail) << c.what;
        EXPECT_EQ(out.fail->code, c.code) << c.what;
        // Players are shown the message, so a refusal must carry a text as well as its code.
        EXPECT_FALSE(out.fail->message.empty()) << c.what;
    }
}

TEST_F(AccountsEndToEnd, PhoneRegistrationWithSmsCode) {
    const std::string phone = "13912345678";
    // No code has been requested for this number yet, so whatever is sent has to be refused. The
    // refusal must leave the number free, as the same number registers below.
    auto wrong = Call<SuccessResponse>([&](auto ok, auto fail) {
        TamselGame::user.Register(PhoneRegisterForm("000000", phone, "password1", "Pho", 1), ok, fail);
    });
    ASSERT_TRUE(wrong.fail);
    EXPECT_EQ(wrong.fail->code, "713");

    ASSERT_TRUE(Call<SuccessResponse>([&](auto ok, auto fail) {
                    TamselGame::user.SendSms(PhoneForm(phone), ok, fail);
                }).ok);
    // The test reads the code from the service, in place of the phone that would receive it.
    const auto code = service.LastSmsCode(phone);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->size(), 6u);
    ASSERT_TRUE(Call<SuccessResponse>([&](auto ok, auto fail) {
                    TamselGame::user.Register(PhoneRegisterForm(*code, phone, "password1", "Pho", 1), ok,
                                              fail);
                }).ok);
    // Type 1 makes the phone number the login name, with the password chosen at registration.
    auto login = Call<LoginSuccessResponse>([&](auto ok, auto fail) {
        TamselGame::user.Login(AccountPasswordForm(phone, "password1", 1, ""), ok, fail);
    });
    ASSERT_TRUE(login.ok);
    EXPECT_EQ(login.ok->data.data.nickName, "Pho");
}

class MapsEndToEnd : public ServiceTest {
  protected:
    // Runs a search and returns the maps of that page in the order of the answer. A failed search
    // is recorded as a test failure and gives an empty list, with total left as it was. EXPECT is
    // used because ASSERT cannot leave a function that returns a value.
    std::vector<MapItemData> Search(MapSearchForm form, int* total = nullptr) {
        auto out = Call<MapSearchSuccessResponse>(
            [&](auto ok, auto fail) { NetworkManager::ServiceModule.SearchMap(form, ok, fail); });
        EXPECT_TRUE(out.ok);
        if (!out.ok) return {};
        if (total) *total = out.ok->data.totalCount;
        return out.ok->data.data;
    }
    // Keeps the order of the items, so comparing titles checks the sorting as well as the
    // contents.
    static std::vector<std::string> Titles(const std::vector<MapItemData>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.mapTitle);
        return out;
    }
    // Runs a request that is expected to succeed and prints the code and message of a refusal. It
    // returns a bool so that the caller can stop its test with ASSERT_TRUE. T must be named when
    // the route answers with something other than SuccessResponse.
    template <typename T = SuccessResponse, typename F>
    bool Ok(F start) {
        auto out = Call<T>(start);
        if (out.fail) ADD_FAILURE() << out.fail->code << " " << out.fail->message;
        return out.ok.has_value();
    }
};

TEST_F(MapsEndToEnd, UploadSearchPageAndDownload) {
    RegisterAndLogin("author1", "password1", "Author");
    for (const char* t : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"}) ASSERT_FALSE(Upload(t).empty());

    // Asks for two maps from index 0. No sort order is set and the newest come first, so the last
    // two uploads are expected.
    MapSearchForm page(2, 0);
    int total = 0;
    EXPECT_EQ(Titles(Search(page, &total)), (std::vector<std::string>{"Epsilon", "Delta"}));
    // The total counts all matches, here 5, and not the 2 on this page.
    EXPECT_EQ(total, 5);
    // fromIndex counts maps, not pages: index 4 is the fifth and oldest map, and the page holds it
    // alone although two were asked for.
    page.fromIndex = 4;
    EXPECT_EQ(Titles(Search(page)), (std::vector<std::string>{"Alpha"}));

    MapSearchForm byName;
    byName.searchType = MapSearchType::MapName;
    byName.search = "ta";  // Beta, Delta
    EXPECT_EQ(Titles(Search(byName, &total)), (std::vector<std::string>{"Delta", "Beta"}));
    byName.search = "%";  // a wildcard character is searched as itself
    EXPECT_TRUE(Search(byName).empty());
    MapSearchForm byAuthor;
    byAuthor.searchType = MapSearchType::AuthorName;
    // Author names match on a part as well: "uth" lies inside "Author".
    byAuthor.search = "uth";
    // Set above five, so that all the matches come in one page.
    byAuthor.queryCount = 16;
    EXPECT_EQ(Search(byAuthor).size(), 5u);

    // The map file by plain GET of its address, decoded as a map record.
    byName.search = "Gamma";
    const MapItemData item = Search(byName).front();
    auto file = Call<SuccessResponse>([&](auto ok, auto fail) {
        RequestManager::PostTo(item.mapPath, std::make_shared<DownLoadRequest>(DownLoadType::ByteArray),
                               [ok, fail](const RequestOverData& r) {
                                   // Turns the raw answer into a call of ok or fail. Call waits
                                   // for one of the two, so this step is what ends it.
                                   RequestManager::ResponseDispose<SuccessResponse>(
                                       DownLoadRequest(DownLoadType::ByteArray), r, ok, fail);
                               });
    });
    ASSERT_TRUE(file.ok);
    auto decoded = SaveFormat::Decode<GameSaveData>(file.ok->responseBytes);
    ASSERT_TRUE(decoded);
    // The title is read from inside the downloaded file, so it shows that the uploaded map came
    // back intact.
    EXPECT_EQ(decoded->info_title, "Gamma");
}

TEST_F(MapsEndToEnd, LikesBookmarksPassesReportsAndSortOrders) {
    RegisterAndLogin("author2", "password1", "Maker");
    // The number is the difficulty given at upload. The upload order also matters, because maps
    // that are equal under a sort order are listed newest first: Mid, Hard, Easy.
    const std::string a = Upload("Easy", 1), b = Upload("Hard", 4), c = Upload("Mid", 2);
    // The rest runs as another player, so that the likes and plays come from somebody other than
    // the author and the removal below can be refused.
    TamselGame::user.Logout();
    RegisterAndLogin("player2", "password1", "Player");
    auto& svc = NetworkManager::ServiceModule;

    ASSERT_TRUE(Ok([&](auto ok, auto fail) { svc.LikeMap(a, ok, fail); }));
    // Hard is bookmarked before Easy. The order by bookmark time therefore starts with Easy, while
    // the order by upload would start with Hard.
    ASSERT_TRUE(Ok([&](auto ok, auto fail) { svc.BookmarkMap(b, true, ok, fail); }));
    ASSERT_TRUE(Ok([&](auto ok, auto fail) { svc.BookmarkMap(a, true, ok, fail); }));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Ok([&](auto ok, auto fail) { svc.IncreasePlayCount(c, ok, fail); }));
    // Votes difficulty 5 with a time of 90. It is the only vote, so the average is 5 and not a mix
    // with the 4 set at upload.
    auto pass = Call<PassMapResponse>([&](auto ok, auto fail) { svc.SetPassMap(b, 5, 90, ok, fail); });
    ASSERT_TRUE(pass.ok);
    EXPECT_EQ(pass.ok->data.passCount, 1);
    EXPECT_EQ(pass.ok->data.passTime, 90);
    EXPECT_EQ(pass.ok->data.avgDifficult, 5);
    ASSERT_TRUE(Ok([&](auto ok, auto fail) { svc.ComplaintMap(c, "copied from a friend", ok, fail); }));
    EXPECT_EQ(service.LastReportReason(), "copied from a friend");

    struct Case {
        MapSearchSortOrder sort;
        MapSearchFilterType filter;
        std::vector<std::string> titles;
    };
    // The expected orders follow from the actions above. By plays, Mid has 2 and the others 0, so
    // Hard comes before Easy as the newer one. By bookmarks, Hard and Easy have 1 each, so Hard
    // leads again and Mid with 0 is last. By difficulty, the values are 1 for Easy, 2 for Mid and
    // 5 for Hard.
    const std::vector<Case> cases = {
        {MapSearchSortOrder::Latest, MapSearchFilterType::All, {"Mid", "Hard", "Easy"}},
        {MapSearchSortOrder::PlayCount, MapSearchFilterType::All, {"Mid", "Hard", "Easy"}},
        {MapSearchSortOrder::LikeCount, MapSearchFilterType::All, {"Easy", "Mid", "Hard"}},
        {MapSearchSortOrder::BookmarkCount, MapSearchFilterType::All, {"Hard", "Easy", "Mid"}},
        {MapSearchSortOrder::DiffUp, MapSearchFilterType::All, {"Easy", "Mid", "Hard"}},
        {MapSearchSortOrder::DiffDown, MapSearchFilterType::All, {"Hard", "Mid", "Easy"}},
        {MapSearchSortOrder::BookmarkTime, MapSearchFilterType::Bookmarked, {"Easy", "Hard"}},
        {MapSearchSortOrder::Latest, MapSearchFilterType::Passed, {"Hard"}},
    };
    for (const auto& k : cases) {
        MapSearchForm form;
        form.sort = k.sort;
        form.filter = k.filter;
        EXPECT_EQ(Titles(Search(form)), k.titles)
            << static_cast<int>(k.sort) << "/" << static_cast<int>(k.filter);
    }
    MapSearchForm trend;
    trend.sort = MapSearchSortOrder::Trend;
    // Only the number of maps is checked for this order, not their sequence.
    EXPECT_EQ(Search(trend).size(), 3u);

    MapSearchForm one;
    one.searchType = MapSearchType::MapId;
    one.search = a;
    const MapItemData easy = Search(one).front();
    // Both flags describe the player who is logged in, while starCount counts the likes of
    // everyone.
    EXPECT_TRUE(easy.whetherStar);
    EXPECT_TRUE(easy.whetherFavorite);
    EXPECT_EQ(easy.starCount, 1);

    // Somebody else's map cannot be changed; the author's statistics count what others did.
    auto refused = Call<MapSearchSuccessResponse>(
        [&](auto ok, auto fail) { svc.RemoveMap(MapRemoveForm(a), ok, fail); });
    ASSERT_TRUE(refused.fail);
    EXPECT_EQ(refused.fail->code, "723");
    // These figures are sums over the author's three maps: one like on Easy, one bookmark each on
    // Easy and Hard, and two plays of Mid.
    auto byId = Call<CloudUserInfoResponse>([&](auto ok, auto fail) {
        svc.GetUserInfoByID(CloudUserInfoByIDForm(easy.creatorUserId), ok, fail);
    });
    ASSERT_TRUE(byId.ok);
    EXPECT_EQ(byId.ok->data.data.uploadCount, 3);
    EXPECT_EQ(byId.ok->data.data.starCount, 1);
    EXPECT_EQ(byId.ok->data.data.favoriteCount, 2);
    EXPECT_EQ(byId.ok->data.data.playCount, 2);
}

TEST_F(MapsEndToEnd, AuthorModifiesAndRemovesOwnMaps) {
    RegisterAndLogin("author3", "password1", "Owner");
    const std::string id = Upload("Draft");
    auto& svc = NetworkManager::ServiceModule;
    // Changing and removing a map both answer with the type of a search result, so the type is
    // named here.
    ASSERT_TRUE(Ok<MapSearchSuccessResponse>(
        [&](auto ok, auto fail) { svc.ModifyMap(MapModifyForm(id, "Final", "done"), ok, fail); }));
    MapSearchForm mine;
    mine.searchType = MapSearchType::AuthorId;
    // For a search by author id, the search text is the user id itself.
    mine.search = TamselGame::user.CurrentUserInfo->userId;
    auto list = Search(mine);
    // Must stop the test when the list is empty, since the next lines read its first item.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].mapTitle, "Final");
    EXPECT_EQ(list[0].mapDesc, "done");
    ASSERT_TRUE(Ok<MapSearchSuccessResponse>(
        [&](auto ok, auto fail) { svc.RemoveMap(MapRemoveForm(id), ok, fail); }));
    EXPECT_TRUE(Search(mine).empty());
}

TEST_F(MapsEndToEnd, RoutesNeedALiveToken) {
    RegisterAndLogin("author4");
    // The tokens expire in the service only. The client is not told and finds out from the refusal
    // of its next request.
    service.ExpireAllTokens();
    MapSearchForm form;
    auto out = Call<MapSearchSuccessResponse>(
        [&](auto ok, auto fail) { NetworkManager::ServiceModule.SearchMap(form, ok, fail); });
    ASSERT_TRUE(out.fail);
    EXPECT_EQ(out.fail->code, "720");
}

// Answers that go wrong: each ends in one failure with an empty code, and nothing crashes.
class HostileAnswers : public ServiceTest {
  protected:
    // Makes a fault for the map search route, so that a case only has to say what goes wrong.
    static standin::Fault SearchFault(const std::function<void(standin::Fault&)>& set) {
        standin::Fault f;
        f.route = "selMapMsgByCondition";
        set(f);
        return f;
    }
};

TEST_F(HostileAnswers, EachFailsCleanly) {
    // The login comes before the first fault, since the searches need its token.
    RegisterAndLogin("victim1");
    // A second server as the target of the redirect. It answers with a valid empty page, so a
    // client that followed the redirect would report success and fail the case.
    LoopbackServer elsewhere;
    // Atomic because the handler counts on a thread of that server while the test reads the value
    // here.
    std::atomic<int> elsewhereHits{0};
    elsewhere.server.Post(".*", [&](const httplib::Request&, httplib::Response& res) {
        ++elsewhereHits;
        res.set_content(R"({"code":"200","message":"ok","data":{"data":[],"totalCount":0}})",
                        "application/json");
    });
    struct Case {
        const char* what;
        std::function<void(standin::Fault&)> set;
    };
    // The size in the last case is 9 times 1,048,576, or 9,437,184 bytes, and the client must give
    // up on an answer that large. In the cut case the answer breaks off before its end.
    const std::vector<Case> cases = {
        {"server error", [](auto& f) { f.status = 500, f.body = "<h1>oops</h1>"; }},
        {"not found", [](auto& f) { f.status = 404; }},
        {"not JSON", [](auto& f) { f.notJson = true; }},
        {"not an object", [](auto& f) { f.status = 200, f.body = "[1,2,3]"; }},
        {"redirect", [&](auto& f) { f.redirectTo = elsewhere.Url("/tamsel/selMapMsgByCondition"); }},
        {"cut", [](auto& f) { f.cut = true; }},
        {"huge", [](auto& f) { f.hugeBytes = 9u << 20; }},
    };
    for (const auto& c : cases) {
        service.AddFault(SearchFault(c.set));
        MapSearchForm form;
        auto out = Call<MapSearchSuccessResponse>(
            [&](auto ok, auto fail) { NetworkManager::ServiceModule.SearchMap(form, ok, fail); });
        ASSERT_TRUE(out.fail) << c.what;
        // An empty code sets these failures apart from refusals by the service, which carry a
        // number such as 720.
        EXPECT_EQ(out.fail->code, "") << c.what;
    }
    EXPECT_EQ(elsewhereHits, 0) << "a redirect was followed with the token";

    // A record of the wrong shape reads as an empty page.
    service.AddFault(
        SearchFault([](auto& f) { f.status = 200, f.body = R"({"code":"200","data":{"data":"x"}})"; }));
    MapSearchForm shape;
    auto odd = Call<MapSearchSuccessResponse>(
        [&](auto ok, auto fail) { NetworkManager::ServiceModule.SearchMap(shape, ok, fail); });
    // The code says 200, so the request counts as successful even though the inner data is a
    // string where a list belongs. Callers get an empty list and need no special case.
    ASSERT_TRUE(odd.ok);
    EXPECT_TRUE(odd.ok->data.data.empty());

    // A slow answer still arrives.
    service.AddFault(SearchFault([](auto& f) { f.delayMs = 600; }));
    MapSearchForm form;
    EXPECT_TRUE(Call<MapSearchSuccessResponse>([&](auto ok, auto fail) {
                    NetworkManager::ServiceModule.SearchMap(form, ok, fail);
                }).ok);
}

}  // namespace
}  // namespace TamselPuzzle
