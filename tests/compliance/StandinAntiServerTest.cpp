// The holiday query and the identity check end to end against the stand-in service, as the kit's
// settings point at it: a holiday of the service's calendar, a pending check, a malformed number, a
// verified minor, and the same number with another name refused.
#include <ctime>

#include "ComplianceFixture.h"
#include "StandinService.h"
#include "engine/ui/InputField.h"
#include "platform/antiaddiction/AddictionRegisterWindow.h"

namespace OrvelGame::AntiAddiction {
namespace {

constexpr const char* kMinor = "110101201401011236";  // born 2014-01-01
constexpr const char* kAdult = "110101199003071233";

class StandinAntiServer : public ComplianceTest {
  protected:
    void SetUp() override {
        ComplianceTest::SetUp();
        ASSERT_TRUE(standin.Start());
        Configure({{"isHolidayUrl", standin.Url() + "/isHoliday"},
                   {"isRealIdUrl", standin.Url() + "/VerifyIdcard"}});
    }
    // Types a name and a number into the open registration window and confirms.
    void Verify(const std::string& name, const std::string& number) {
        AntiGUIControl::CloseAllWindows();
        AntiGUIControl::CloseAllWindows();
        AddictionRegisterWindow::Open();
        auto* w = dynamic_cast<AddictionRegisterWindow*>(
            AntiGUIControl::GetWindow(AddictionRegisterWindow::WINDOW_NAME));
        ASSERT_TRUE(w);
        w->nameInputField->SetText(name);
        w->idInputField->SetText(number);
        w->OnConfirm();
        ASSERT_TRUE(w->IsLoading());
        ASSERT_TRUE(FramesUntil(*eng, [w] { return !w->IsLoading(); }));
        Frames(2);
    }
    static std::string Today() {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        char buf[16];
        std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
        return buf;
    }
    standin::StandinService standin;
};

TEST_F(StandinAntiServer, HolidayAndIdentityChecks) {
    standin.AddHoliday(Today());
    AntiAddictionSystem* system = Start();
    EXPECT_TRUE(system->hasRequestHoliday);
    EXPECT_TRUE(system->isHoliday);

    standin.AddIdentity(kAdult, "李四", "3");
    Verify("李四", kAdult);
    EXPECT_FALSE(system->IsRegistered()) << "a pending check registers nobody";
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen());

    Verify("张三", "110101201401011234");
    EXPECT_FALSE(system->IsRegistered()) << "a wrong check character";
    EXPECT_EQ(standin.CountRows("identities"), 1);

    Verify("张三", kMinor);
    EXPECT_TRUE(system->IsRegistered());
    EXPECT_FALSE(AddictionRegisterWindow::IsOpen());
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2014-01-01");
    EXPECT_EQ(WarningType(), static_cast<int>(AddictionWarningWindow::WarningType::underAgeWarning));
    EXPECT_EQ(standin.CountRows("identities"), 2);

    AntiSaveDB::SetBirthDay("");
    Verify("王五", kMinor);
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen()) << "the number belongs to another name";
    EXPECT_EQ(AntiSaveDB::BirthDay(), "");
    for (const char* secret : {kMinor, "张三", "王五"}) EXPECT_FALSE(log.Contains(secret)) << secret;
}

}  // namespace
}  // namespace OrvelGame::AntiAddiction
