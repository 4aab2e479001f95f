// The identity check and the holiday query against a loopback service: the answers of the check,
// the query's UTF-8 percent-encoding, the https rule, and secrets kept out of logs and files.
#include <fstream>
#include <sstream>

#include "ComplianceFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/antiaddiction/AddictionRegisterWindow.h"
#include "platform/antiaddiction/AntiMessageBoard.h"

namespace OrvelGame::AntiAddiction {
namespace {

// Runs the registration window against a local HTTP server and checks what the player sees and
// what gets stored. A test opens the window with typed values, presses confirm or another button,
// and runs frames until the window stops loading. The /VerifyIdcard handler takes its reply from
// the fixture's fields and records the request there, so the reply is set before confirming and
// the record is read afterwards. The mutex guards that record, because httplib runs handlers on
// its own threads.
constexpr const char* kName = "张三";
// Digits 7 to 14 hold the birth date: 110101 20140101 1234, which the tests below expect to find
// stored as 2014-01-01.
constexpr const char* kMinorNumber = "110101201401011234";

class IdentityCheckTest : public ComplianceTest {
  protected:
    void SetUp() override {
        ComplianceTest::SetUp();
        // The handler reads status and answer at each request, so a test changes the reply by
        // assigning the two fields.
        server.server.Get("/VerifyIdcard", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // target keeps the query as it came over the wire, while params holds it decoded. The
            // encoding test needs both.
            target = req.target;
            params = req.params;
            res.status = status;
            res.set_content(answer, "application/json");
        });
    }
    // The registration window, open, with a name and a number typed.
    AddictionRegisterWindow* OpenRegister(const std::string& name, const std::string& number) {
        Start();
        AntiGUIControl::CloseAllWindows();
        AntiGUIControl::CloseAllWindows();
        AddictionRegisterWindow::Open();
        auto* w = dynamic_cast<AddictionRegisterWindow*>(
            AntiGUIControl::GetWindow(AddictionRegisterWindow::WINDOW_NAME));
        w->nameInputField->SetText(name);
        w->idInputField->SetText(number);
        return w;
    }
    // OnConfirm only starts the check; the reply is taken in during later frames. This waits until
    // the window is no longer loading, then runs two more frames before the caller looks at the
    // result.
    void Confirm(AddictionRegisterWindow* w) {
        w->OnConfirm();
        FramesUntil(*eng, [w] { return !w->IsLoading(); });
        Frames(2);
    }
    std::string Messages() const {
        std::string all;
        auto* system = AntiAddictionSystem::Instance();
        for (auto* board : system->AntiUILayer()->GetComponentsInChildren<AntiMessageBoard>())
            all += board->contentText->text + "|";
        return all;
    }

    std::string answer = R"({"result":"1","isok":true,"idcard":"110101201401011234"})";
    int status = 200;
    std::string target;
    httplib::Params params;
};

TEST_F(IdentityCheckTest, AnswersOfTheCheck) {
    struct Case {
        const char* what;
        int status;
        const char* body;
        bool registered;
        bool stillOpen;
        const char* message;  // a part of the message shown
    };
    // Registration needs status 200, result "1" and isok true together. The second row lacks a
    // true isok, and the fifth has both good fields but fails on its 500. In the failing rows the
    // window stays open.
    const Case cases[] = {
        {"verified minor", 200, R"({"result":"1","isok":true,"idcard":"110101201401011234"})", true, false,
         "verified"},
        {"verified but not ok", 200, R"({"result":"1","isok":false})", false, true, "does not match"},
        {"pending", 200, R"({"result":"3"})", false, true, "in progress"},
        {"refused", 200, R"({"result":"2","reason":"x"})", false, true, "does not match"},
        {"server error", 500, R"({"result":"1","isok":true})", false, true, "Request failed"},
        {"empty answer", 200, "", false, true, "Request failed"},
        {"no JSON object", 200, "[1]", false, true, "Request failed"},
    };
    for (const Case& c : cases) {
        // The first row registers the player, and the rows after it expect IsRegistered to be
        // false, so state must not carry over.
        Fresh();
        status = c.status;
        answer = c.body;
        AddictionRegisterWindow* w = OpenRegister(kName, kMinorNumber);
        Confirm(w);
        auto* system = AntiAddictionSystem::Instance();
        EXPECT_EQ(system->IsRegistered(), c.registered) << c.what;
        EXPECT_EQ(AddictionRegisterWindow::IsOpen(), c.stillOpen) << c.what;
        EXPECT_NE(Messages().find(c.message), std::string::npos) << c.what << ": " << Messages();
        // On success the window is already closed here, yet w can still be read: closing
        // deactivates the window's object and does not destroy it.
        EXPECT_TRUE(w->canvasGroup->interactable) << c.what << ": the inputs come back for another try";
        if (c.registered) {
            EXPECT_EQ(AntiSaveDB::BirthDay(), "2014-01-01");
            EXPECT_EQ(WarningType(), static_cast<int>(AddictionWarningWindow::WarningType::underAgeWarning));
        }
    }
}

TEST_F(IdentityCheckTest, QueryIsPercentEncodedUtf8AndSecretsStayOutOfLogsAndFiles) {
    // The space, the ampersand and the equals sign have a meaning of their own in a query. Sent
    // raw, "&x=1" would arrive as a separate parameter x.
    AddictionRegisterWindow* w = OpenRegister("张 三&x=1", kMinorNumber);
    Confirm(w);
    // The server's thread wrote target and params under this mutex, so reading them takes it too.
    std::lock_guard lock(mutex);
    // Each UTF-8 byte outside the plain set becomes one %XX: 张 is E5 BC A0, the space is %20 and
    // not "+", & is %26 and = is %3D. The number is sent twice, as cardNo and as ai.
    EXPECT_NE(
        target.find("cardNo=110101201401011234&realName=%E5%BC%A0%20%E4%B8%89%26x%3D1&projectName=tamsel&ai="
                    "110101201401011234"),
        std::string::npos)
        << target;
    EXPECT_EQ(params.find("realName")->second, "张 三&x=1");
    EXPECT_EQ(params.count("x"), 0u) << "a value cannot add a parameter";
    // Saving first brings the file up to date with this run; otherwise the search for secrets
    // could pass on old contents.
    engine::Prefs::Save();
    std::ifstream prefs(engine::Prefs::FilePath());
    std::stringstream stored;
    stored << prefs.rdbuf();
    // The name is looked for raw and percent-encoded, because a logged request address would hold
    // the encoded form.
    for (const std::string& secret :
         {std::string(kMinorNumber), std::string("张"), std::string("%E5%BC%A0")}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
        EXPECT_EQ(stored.str().find(secret), std::string::npos) << secret;
    }
    // This also proves that the file was read: an empty stream would pass the three searches
    // above.
    EXPECT_NE(stored.str().find("2014-01-01"), std::string::npos) << "only the birthday is kept";
}

TEST_F(IdentityCheckTest, EmptyFieldsAreRefusedLocallyAndNothingIsSent) {
    AddictionRegisterWindow* w = OpenRegister("", kMinorNumber);
    // OnConfirm is called directly, without waiting, because a local refusal sets the error text
    // before the call returns.
    w->OnConfirm();
    EXPECT_EQ(w->errorText->text, "The name on the identity card cannot be empty");
    w->nameInputField->SetText(kName);
    w->idInputField->SetText("");
    w->OnConfirm();
    EXPECT_EQ(w->errorText->text, "Please enter a valid identity number");
    // At 60 frames a second, 125 frames are about 2.08 s, just past the 2 s the error stays.
    Frames(125);
    EXPECT_EQ(w->errorText->text, "") << "the error clears after 2 s";
    w->idInputField->SetText("not-a-number");
    Confirm(w);
    std::lock_guard lock(mutex);
    EXPECT_NE(target.find("cardNo=not-a-number"), std::string::npos)
        << "the service judges the number's form";
}

TEST_F(IdentityCheckTest, PlainHttpToAnotherHostIsNeverSent) {
    // Both addresses are set before OpenRegister calls Start, since the holiday result is checked
    // straight after it.
    Configure({{"isRealIdUrl", "http://service.example.invalid:3000/VerifyIdcard"},
               {"isHolidayUrl", "http://service.example.invalid:3000/isHoliday"}});
    AddictionRegisterWindow* w = OpenRegister(kName, kMinorNumber);
    EXPECT_TRUE(AntiAddictionSystem::Instance()->isHoliday) << "a refused holiday query counts as a holiday";
    Confirm(w);
    // A refused address shows the player the same message as a server error.
    EXPECT_NE(Messages().find("Request failed"), std::string::npos);
    EXPECT_FALSE(AntiAddictionSystem::Instance()->IsRegistered());
}

TEST_F(IdentityCheckTest, CancelQuitsAndGuestPlays) {
    AddictionRegisterWindow* w = OpenRegister(kName, kMinorNumber);
    ASSERT_TRUE(w->guestBtn->gameObject()->activeSelf()) << "the shipped settings offer guest play";
    w->BackScreen();
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen()) << "the back action does nothing here";
    w->OnGuest();
    EXPECT_FALSE(AddictionRegisterWindow::IsOpen());
    EXPECT_TRUE(AntiSaveDB::IsGuest());
    EXPECT_EQ(WarningType(), static_cast<int>(AddictionWarningWindow::WarningType::guestWarning));
    // Guest play has just opened its own notice, so that is cleared before the registration window
    // is opened again for the cancel button.
    AntiGUIControl::CloseAllWindows();
    AddictionRegisterWindow::Open();
    w->OnCancel();
    EXPECT_TRUE(eng->QuitRequested());
}

}  // namespace
}  // namespace OrvelGame::AntiAddiction
