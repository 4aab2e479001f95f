// The game scene's play bar, corner panel, scene pop-up and goal finish panel, built by the scene
// builder and worked through the event system.
#include <gtest/gtest.h>

#include "engine/data/Localization.h"

#include <cmath>
#include <string>

#include "../levels/SceneFixture.h"
#include "editor/EditorCore.h"
#include "engine/backend/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "input/ControlManager.h"
#include "levels/EditorUIManager.h"
#include "levels/GameSceneLocal.h"
#include "levels/TimeScaleManager.h"
#include "online/NetworkMessagePanel.h"
#include "ui/AutomatonPanel.h"
#include "ui/ConnerToolBar.h"
#include "ui/GoalFinishPanel.h"
#include "ui/ScenePopupPanel.h"
#include "ui/SyncCanvas3D.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {
namespace {

// Puts the game scene's panels through their buttons, the pointer or direct calls, then compares
// what they show with the state behind them. The fixture opens an editor game on a small level at
// speed index 1 and offers helpers to press a button, move the pointer and ask whether something
// is on screen. Much of the state is static and shared between tests, such as the speed index,
// test mode, the message text and the mute flag. Tests therefore put it into a known value before
// they rely on it, and the steps inside a test build on each other.
class HeadsUpTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The speed index is static and outlives the scene, so it is set here and again in
        // TearDown; a test that ends at index 3 must not speed up the next one.
        TimeScaleManager::SetScaleIndex(1);
        AddStoryMap("hud", SmallLevel("hud"));
        StartGame(LevelEditorMode::Editor);
        EditorUIManager::HideHandbook();
        NetworkMessagePanel::Text.clear();
        Frames(1);
    }
    void TearDown() override {
        TimeScaleManager::SetScaleIndex(1);
        SceneTest::TearDown();
    }
    // Clicks like the pointer would, then lets the frame hand the button's event over.
    void Press(const engine::Ref<engine::ui::Button>& button) {
        // A failed ASSERT returns from this helper only. The null button is not dereferenced, but
        // the calling test carries on with its next line.
        ASSERT_TRUE(button);
        engine::EventSystem::ExecutePointerClick(button->gameObject());
        Frames(1);
    }
    // Null counts as hidden, and so does an object whose parent is switched off.
    // EXPECT_FALSE(Shown(x)) therefore also passes when x does not exist.
    static bool Shown(const engine::GameObject* obj) { return obj && obj->activeInHierarchy(); }
    // A component is judged by the object that carries it, a GameObject reference directly. The
    // choice is made at compile time, so the branch that does not fit the type is not
    // instantiated.
    template <class T>
    static bool Shown(const engine::Ref<T>& ref) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return Shown(ref.Get());
        else
            return ref && Shown(ref->gameObject());
    }
    // Takes fractions of the screen, so tests do not depend on its size: 0.95 on a 1280 wide
    // screen is pixel 1216. The move is only queued, and the frame is what lets the panels react
    // to it.
    void MovePointer(float fx, float fy) {
        engine::Input::Queue(
            engine::InputEvent::MouseMove({fx * static_cast<float>(engine::Screen::width),
                                           fy * static_cast<float>(engine::Screen::height)}));
        Frames(1);
    }
};

// One run is carried through the whole table, so the rows cannot be reordered: the second "run"
// resumes from the pause the row before it left, and "reset" needs a run to end.
TEST_F(HeadsUpTest, PlayBarFollowsTheRunThroughPlayPauseResumeAndReset) {
    AutomatonPanel* bar = AutomatonPanel::_inst;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(AutomatonPanel::IsVisible());
    struct Step {
        const char* press;  // "run", "stop" or "reset"
        bool running, paused;
        bool runShown, stopShown, pausePrompt, resetInteractable;
    };
    // Compares the automaton's state and the bar's buttons together, so a bar that lags behind the
    // run fails even when the run itself is right.
    auto check = [&](const Step& s) {
        EXPECT_EQ(AutomatonSystem::IsRunning(), s.running);
        EXPECT_EQ(AutomatonSystem::IsPaused(), s.paused);
        EXPECT_EQ(Shown(bar->runButton), s.runShown);
        EXPECT_EQ(Shown(bar->stopButton), s.stopShown);
        EXPECT_EQ(Shown(bar->pausePrompt), s.pausePrompt);
        EXPECT_EQ(bar->resetButton->IsInteractable(), s.resetInteractable);
    };
    // The state before any press: nothing to stop, nothing to reset. Reset becomes interactable
    // with the first run and stays so through the pause.
    check({"", false, false, true, false, false, false});
    const Step steps[] = {
        {"run", true, false, false, true, false, true},
        {"stop", false, true, true, false, true, true},
        {"run", true, false, false, true, false, true},
        {"reset", false, false, true, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press);
        const std::string press = s.press;
        // Any word other than "run" or "stop" ends at the reset button, so a misspelt row would
        // press reset without complaint.
        Press(press == "run" ? bar->runButton : press == "stop" ? bar->stopButton : bar->resetButton);
        check(s);
    }
    EXPECT_FALSE(Shown(bar->playPrompt)) << "the editor's map is no first story level";
}

TEST_F(HeadsUpTest, SpeedSliderAndClockStepTheGameSpeedAndTurnTheClockFace) {
    AutomatonPanel* bar = AutomatonPanel::_inst;
    ASSERT_TRUE(bar->timeScaleSlider && bar->clockAnimator);
    bar->timeScaleSlider->SetValue(2.6f);  // whole numbers: 3
    EXPECT_EQ(TimeScaleManager::TimeIndex, 3);
    // The index is not the speed itself: index 3 gives a time scale of 10.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 10.f);

    engine::Transform* face = bar->clockAnimator->transform();
    // While the run is stopped the face turns by -30 degrees for each index, so index 3 stands at
    // -90.
    struct Case {
        int index;  // after the click
        float z;    // stopped face
    };
    // From 3 the clock wraps to 0, then steps up; the slider follows.
    for (const Case& c : {Case{0, 0.f}, Case{1, -30.f}, Case{2, -60.f}, Case{3, -90.f}}) {
        SCOPED_TRACE(c.index);
        // Called directly and without a frame after it: index, slider and animator state must all
        // have changed by the time the call returns.
        bar->OnClickTimeClock();
        EXPECT_EQ(TimeScaleManager::TimeIndex, c.index);
        EXPECT_FLOAT_EQ(bar->timeScaleSlider->value(), static_cast<float>(c.index));
        EXPECT_EQ(bar->clockAnimator->CurrentState(), "editing");
        // Angles are compared modulo a full turn, because the same face may be reported as 330 or
        // as -30: 330 - (-30) = 360, whose remainder is 0.
        const float z = std::remainder(face->localEulerAngles().z - c.z, 360.f);
        EXPECT_NEAR(z, 0.f, 1e-3f);
    }

    TimeScaleManager::SetScaleIndex(1);
    Press(bar->runButton);
    ASSERT_TRUE(AutomatonSystem::IsRunning());
    // The running states are numbered one above the index: index 1 plays "speed2" and index 3
    // plays "speed4".
    EXPECT_EQ(bar->clockAnimator->CurrentState(), "speed2");
    TimeScaleManager::SetScaleIndex(3);
    EXPECT_EQ(bar->clockAnimator->CurrentState(), "speed4");
    // During a run the face stands upright even at index 3, where the stopped clock showed -90;
    // the angle of the loop above must not be left over.
    EXPECT_NEAR(std::remainder(face->localEulerAngles().z, 360.f), 0.f, 1e-3f);
    // Passing true shows the editing clock although the run started above has not been stopped.
    AutomatonPanel::UpdateTimeClockIcon(true);
    EXPECT_EQ(bar->clockAnimator->CurrentState(), "editing");
}

TEST_F(HeadsUpTest, CornerSwitchChangesModeOncePerLockAndShowsThePassedIndicator) {
    ConnerToolBar* corner = ConnerToolBar::Inst;
    ASSERT_NE(corner, nullptr);
    ASSERT_TRUE(ConnerToolBar::IsVisible());
    EXPECT_TRUE(Shown(corner->editModeButton));
    EXPECT_FALSE(Shown(corner->testModeButton));
    EXPECT_TRUE(Shown(corner->runNotPassButton));
    EXPECT_FALSE(Shown(corner->runPassButton));

    Press(corner->editModeButton);
    EXPECT_TRUE(EditorCore::TestMode);
    corner->OnEditModeButton();  // still locked: ignored
    // Without the lock this call would turn test mode off again and the next check would fail.
    ConnerToolBar::OnTestModeButton();
    EXPECT_TRUE(EditorCore::TestMode) << "a second press within the lock changes nothing";
    // At 60 frames a second eight frames are about 0.13 s. The buttons are compared only after the
    // lock is gone, while the TestMode flag has already changed with the press.
    Frames(8);  // past 0.1 s
    EXPECT_FALSE(corner->_modeSwitchLock);
    EXPECT_TRUE(Shown(corner->testModeButton));
    EXPECT_TRUE(Shown(corner->testModeNotification));
    EXPECT_FALSE(Shown(corner->editModeButton));
    EXPECT_FALSE(Shown(corner->runPassButtonsRoot));
    EXPECT_FALSE(Shown(corner->buttonOpenMapInfoEdit));

    Press(corner->testModeButton);
    EXPECT_FALSE(EditorCore::TestMode);
    Frames(8);
    EXPECT_TRUE(Shown(corner->editModeButton));
    EXPECT_FALSE(Shown(corner->testModeNotification));
    EXPECT_TRUE(Shown(corner->runPassButtonsRoot));

    // No frame runs between this call and the checks, so the indicator has to switch within
    // SetAutomatonPass, and likewise within CleanAutomatonPass below.
    LevelManager::SetAutomatonPass();
    EXPECT_TRUE(Shown(corner->runPassButton));
    EXPECT_FALSE(Shown(corner->runNotPassButton));
    LevelManager::CleanAutomatonPass();
    EXPECT_FALSE(Shown(corner->runPassButton));
    EXPECT_TRUE(Shown(corner->runNotPassButton));
}

TEST_F(HeadsUpTest, UploadEntryRefusesInOrder) {
    ConnerToolBar* corner = ConnerToolBar::Inst;
    struct Case {
        bool running, testMode, passed, loggedIn;
        const char* message;
    };
    // Where several conditions fail at once, the message tells which one is tested first. The
    // first row is running, in test mode, not passed and logged out, and the trains win; the
    // second drops the run, and test mode wins over the remaining two.
    const Case cases[] = {
        {true, true, false, false, "MSG/please_stop_trains"},
        {false, true, false, false, "MSG/please_quit_playtest"},
        {false, false, false, true, "MSG/please_pass_playtest"},
        {false, false, true, false, "MSG/please_log_in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Pass and login are written in both directions for each row, because they would otherwise
        // carry over from the row before.
        if (c.passed)
            LevelManager::SetAutomatonPass();
        else
            LevelManager::CleanAutomatonPass();
        TamselGame::user.CurrentUserInfo =
            (c.loggedIn) ? std::optional<UserInfoData>(UserInfoData{}) : std::nullopt;
        if (c.running) {
            Click("Edit Play Run");
            Frames(2);
            ASSERT_TRUE(AutomatonSystem::IsRunning());
        }
        EditorCore::TestMode = c.testMode;
        // Cleared after the run has started, so that the text compared below can only come from
        // the upload button.
        NetworkMessagePanel::Text.clear();
        corner->OnUploadButtonClicked();
        EXPECT_EQ(NetworkMessagePanel::Text, engine::Localization::Get(c.message));
        // Test mode and the run are undone before the next row; a run left going would make every
        // later row answer with the trains message.
        EditorCore::TestMode = false;
        if (c.running) {
            Click("Edit Play Reset");
            Frames(2);
        }
    }
}

TEST_F(HeadsUpTest, HideUiMutesTheSceneUiAndTheCornerBringsTheCornerPanelBack) {
    ConnerToolBar* corner = ConnerToolBar::Inst;
    // Once the UI is muted the panel shows only with the pointer in the corner, so the pointer
    // goes there first and showUiButton can be found on screen after the press.
    MovePointer(0.95f, 0.95f);
    Press(corner->hideUiButton);
    EXPECT_TRUE(EditorUIManager::UiMuted);
    EXPECT_FALSE(Shown(GameSceneLocal::Inst->uiMuteRoot));
    EXPECT_TRUE(Shown(corner->showUiButton));
    EXPECT_FALSE(Shown(corner->hideUiButton));

    // Both limits have to be passed, 90 % of the width and 92 % of the height: 0.95, 0.93 shows
    // the panel, while 0.9, 0.95 fails on x alone.
    struct Case {
        float x, y;
        bool shown;
    };
    // Exactly 90 % or 92 % is outside the corner.
    for (const Case& c : {Case{0.5f, 0.5f, false}, Case{0.95f, 0.95f, true}, Case{0.9f, 0.95f, false},
                          Case{0.95f, 0.93f, true}, Case{0.95f, 0.92f, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        MovePointer(c.x, c.y);
        EXPECT_EQ(ConnerToolBar::IsVisible(), c.shown);
    }

    // The pointer still rests at 0.95, 0.92, outside the corner, so the panel coming back is owed
    // to Escape ending the mute and not to the pointer.
    ControlManager::PressKeyNextFrame(KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(EditorUIManager::UiMuted);
    EXPECT_TRUE(ConnerToolBar::IsVisible());
    EXPECT_TRUE(Shown(GameSceneLocal::Inst->uiMuteRoot));
    EXPECT_TRUE(Shown(corner->hideUiButton));

    MovePointer(0.5f, 0.5f);
    EXPECT_TRUE(ConnerToolBar::IsVisible()) << "not muted: the corner does not hide the panel";
}

TEST_F(HeadsUpTest, ScenePopupNamesTheCaseAndFollowsItsWorldPoint) {
    ScenePopupPanel* popup = ScenePopupPanel::_inst;
    ASSERT_NE(popup, nullptr);
    engine::Camera* camera = GameSceneLocal::Inst->MainCamera;
    using Pop = void (*)(const glm::vec3&);
    // The label is held by reference to the panel's own field, not as a copy, because the loop
    // below finds the expected one by comparing addresses.
    struct Case {
        Pop pop;
        const engine::Ref<engine::GameObject>& on;
    };
    const Case cases[] = {{&ScenePopupPanel::PopCrash, popup->labelCrash},
                          {&ScenePopupPanel::PopEndOfTrack, popup->labelEndOfTrack},
                          {&ScenePopupPanel::PopTriggerAccident, popup->labelTriggerAccident}};
    const glm::vec3 at{1.f, 0.f, 2.f};
    for (const Case& c : cases) {
        // The pop-up is not closed between cases, so each call also has to switch off the label of
        // the one before.
        c.pop(at);
        EXPECT_TRUE(engine::Views::IsVisible("General", ScenePopupPanel::kViewName));
        for (const auto* label : {&popup->labelCrash, &popup->labelEndOfTrack, &popup->labelTriggerAccident})
            EXPECT_EQ(Shown(*label), label == &c.on);
    }

    // The camera moves; the pop-up stays over the point.
    camera->transform()->SetPosition(camera->transform()->position() + glm::vec3(3.f, 0.f, 0.f));
    Frames(1);
    const glm::vec3 v = camera->WorldToViewportPoint(at);
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    // The canvas is 1080 units high and as wide as the aspect makes it. On a 1280 by 720 screen
    // that is 1920, so a viewport x of 0.5 lands at 960.
    EXPECT_NEAR(popup->_rt->anchoredPosition.x, v.x * w * 1080.f / h, 1e-2f);
    EXPECT_NEAR(popup->_rt->anchoredPosition.y, v.y * 1080.f, 1e-2f);
    auto* pin = popup->_rt->gameObject()->GetComponent<SyncCanvas3D>();
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->hookObject.Get(), GameSceneLocal::Inst->SceneHook->gameObject());

    // The pop-up from the last case is still open here; a run that is started and reset has to
    // leave it closed.
    Click("Edit Play Run");
    Frames(2);
    Click("Edit Play Reset");
    Frames(2);
    EXPECT_FALSE(engine::Views::IsVisible("General", ScenePopupPanel::kViewName));
}

TEST_F(HeadsUpTest, EditorGoalFinishOffersUploadAndItsButtonsSendTheFinishEvents) {
    GoalFinishPanel* finish = GoalFinishPanel::Inst;
    ASSERT_NE(finish, nullptr);
    EditorUIManager::OnGoalFinished();
    ASSERT_TRUE(GoalFinishPanel::IsVisible());
    EXPECT_TRUE(log.Contains("show Editor_Finish_Panel"));
    EXPECT_TRUE(Shown(finish->buttonUpload));
    EXPECT_FALSE(Shown(finish->buttonContinue));
    Press(finish->buttonBackToGame);
    EXPECT_FALSE(GoalFinishPanel::IsVisible());

    // Without the login system there is nothing to upload to.
    PlatformManager::Inst->build.enableTamselLoginSystem = false;
    GoalFinishPanel::ShowView(false);
    Frames(1);
    // The references themselves must be empty. Shown would also be false for a button that is
    // merely switched off, so it would not tell removal from hiding.
    EXPECT_FALSE(finish->buttonUpload);
    EXPECT_FALSE(finish->uploadLabel);
    // With the upload button gone, the remaining button stands at x 0 and y 32.
    auto* back = finish->buttonBackToGame->gameObject()->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(back->anchoredPosition.x, 0.f);
    EXPECT_EQ(back->anchoredPosition.y, 32.f);
    // The line says that upload information is not shown without a login system. It is matched as
    // text, so rewording it in the panel breaks this check.
    EXPECT_TRUE(log.Contains("没有登录系统就不显示上传相关信息"));
}

}  // namespace
}  // namespace TamselPuzzle
