// The names of the game's views (all of category "General") and the small show and hide operations the
// scene code shares. Each operation takes `instantAction`: skip the view's animation.
#pragma once

#include <array>
#include <string_view>

namespace TamselPuzzle {

// Holds no state: the members are static, and the names are compile-time constants. A new view
// needs its constant, an entry in All and a larger array size, all kept in step by hand. The
// constant must stand above All, because the array's initializer can only use names already
// declared.
class DZView {
  public:
    // The identifier serves the code, while the string is what reaches engine::Views, so the
    // string has to agree with the name the view is filed under. The string views point at
    // literals, which live as long as the program, so a copy may be kept for any length of time.
    static constexpr std::string_view Setting_Panel = "Setting Panel";
    static constexpr std::string_view NetworkMessage_Panel = "Network Message Panel";
    // The string is in lower case and shares only "bar" with the identifier. Search for the
    // string, not the identifier, when looking for the view itself.
    static constexpr std::string_view Left_Conner_Bar = "info bar";
    static constexpr std::string_view Top_Play_Bar = "Play Bar";
    // The spelling "Conner" is in the string as well as in the identifier. Renaming the identifier
    // is a code change only; altering the string makes the lookup ask for a different view.
    static constexpr std::string_view Right_Conner_Bar = "Conner Panel";
    // Not the same view as Touch_MainTool_Panel, whose string is "Tool Panel".
    static constexpr std::string_view Left_MainTool_Panel_Mouse = "Main Tool Bar";
    static constexpr std::string_view Right_Goal_Panel = "Goal List";
    static constexpr std::string_view Bottom_Layer_Bar = "Layer Manager Panel";
    static constexpr std::string_view Bottom_ControlHint_Panel = "Control Hint";
    // The string says "Scene Popup View", so a log or asset that mentions a popup means this
    // constant.
    static constexpr std::string_view EventMessage_View = "Scene Popup View";
    static constexpr std::string_view ResourceLimitEdit_Panel = "Limit Edit Panel";
    static constexpr std::string_view ToyMaker_Panel = "Toy Maker";
    static constexpr std::string_view Report_Panel = "Report Panel";
    static constexpr std::string_view MapInfoEdit_Panel = "Map Info Edit Panel";
    static constexpr std::string_view ScreenCapture_View = "ScreenCapture";
    static constexpr std::string_view HoverMessage_View = "Mouse Hover Message View";
    // Differs from Editor_Main_Panel's "Main Menu Panel" only in the last word. Passing the
    // constant instead of a typed string keeps the two apart.
    static constexpr std::string_view SaveLoad_Panel = "Main Menu Map";
    static constexpr std::string_view Upload_Panel = "Upload Panel";
    static constexpr std::string_view Handbook = "Handbook";
    static constexpr std::string_view ScratchBoard = "Scratch Board";
    static constexpr std::string_view WaitPanel = "WaitPanel";
    // The plain "Finish Panel" is the editor's. The level and free variants below have strings of
    // their own, so closing one does not close the others.
    static constexpr std::string_view Editor_Finish_Panel = "Finish Panel";
    // Written without spaces, like "WaitPanel" and "CreditsBackground"; the strings follow no
    // single pattern and cannot be derived from the identifiers.
    static constexpr std::string_view Level_Finish_Panel = "StoryLevelFinishPanel";
    // The identifier says Free but the string says Cloud. For the main panels the two words name
    // separate views: Cloud_Main_Panel and Free_Main_Panel.
    static constexpr std::string_view Free_Finish_Panel = "Cloud Finish Panel";
    static constexpr std::string_view UploadFinish_Confirm = "Upload Finish Confirm Panel";
    // Doubles as the key of the modal overlay's hold. Opening this view with plain Show skips the
    // hold, so use Show_Exit_Confirm.
    static constexpr std::string_view Exit_Confirm_Panel = "Back To Home Panel";
    static constexpr std::string_view Overwrite_Confirm_Panel = "Overwrite Confirm Panel";
    static constexpr std::string_view DeleteMap_Confirm_Panel = "Delete Map Confirm Panel";
    // Has no "Confirm" in the string, unlike "Delete Map Confirm Panel" above.
    static constexpr std::string_view DeleteCloudMap_Confirm_Panel = "Delete Cloud Map Panel";
    static constexpr std::string_view CleanScene_Confirm_Panel = "Clean Confirm Panel";
    static constexpr std::string_view Story_Main_Panel = "Story Level Panel";
    static constexpr std::string_view Editor_Main_Panel = "Main Menu Panel";
    static constexpr std::string_view Cloud_Main_Panel = "Cloud Main Menu";
    static constexpr std::string_view Free_Main_Panel = "Free Mode Main Menu";
    static constexpr std::string_view FreePlayPanel = "Free Play Panel";
    // The CTX_ strings all end in "Context", but the first part is not always the identifier's:
    // CTX_Paint is "Paintshop Context" and CTX_Solo is "Solo Object Context".
    static constexpr std::string_view CTX_Factory = "Factory Context";
    static constexpr std::string_view CTX_Trigger = "Trigger Context";
    static constexpr std::string_view CTX_Paint = "Paintshop Context";
    static constexpr std::string_view CTX_Gate = "Gate Context";
    static constexpr std::string_view CTX_Portal = "Portal Context";
    static constexpr std::string_view CTX_Track = "Track Context";
    static constexpr std::string_view CTX_Village = "Village Context";
    static constexpr std::string_view CTX_Solo = "Solo Object Context";
    static constexpr std::string_view CTX_Train = "Train Context";
    static constexpr std::string_view CTX_Rotator = "Rotator Context";
    static constexpr std::string_view Touch_CurrentTool_Panel = "Current Tool Panel";
    // A separate view from the CTX_ ones, although its string ends in the same word.
    static constexpr std::string_view Touch_Context = "Touch Context";
    static constexpr std::string_view Touch_MainTool_Panel = "Tool Panel";
    static constexpr std::string_view Touch_TrackMode_Panel = "Touch Track Panel";
    static constexpr std::string_view Touch_MarkMode_Panel = "Touch Mark Mode Panel";
    // The string says "Bottom" where the identifier says "Mark". The editor check sits in
    // Show_Touch_Mark_Bar, so plain Show with this name goes round it.
    static constexpr std::string_view Touch_Mark_Bar = "Touch Bottom Bar";
    static constexpr std::string_view Credit_View = "CreditsBackground";
    static constexpr std::string_view RegisterOK_Panel = "Register OK Panel";
    static constexpr std::string_view ChangeNickname_Panel = "Change Nickname Panel";
    static constexpr std::string_view NetworkLogin_Panel = "Network Login Panel";
    // "Creator" in the code is "Author" in the view's name.
    static constexpr std::string_view CreatorInfo_Panel = "Author Panel";
    // The string speaks of managing cloud maps, not of an account; the account view is
    // MyAccountManage_Panel.
    static constexpr std::string_view AccountUploadedMap_Panel = "Cloud Map Manage Panel";
    static constexpr std::string_view MyAccountManage_Panel = "Account Manage Panel";
    static constexpr std::string_view LevelInfoPanel = "Level Info Panel";
    // Show_LoginButton_Panel holds the login check; plain Show with this name does not ask. This
    // is also the last entry of All. If the array size grows to 61 without a new entry, the code
    // still compiles and the last element is an empty name; too many entries for the size do not
    // compile.
    static constexpr std::string_view LoginButtonPanel = "Net Account Button View";

    // Every name above, in declaration order.
    static constexpr std::array<std::string_view, 60> All = {Setting_Panel,
                                                             NetworkMessage_Panel,
                                                             Left_Conner_Bar,
                                                             Top_Play_Bar,
                                                             Right_Conner_Bar,
                                                             Left_MainTool_Panel_Mouse,
                                                             Right_Goal_Panel,
                                                             Bottom_Layer_Bar,
                                                             Bottom_ControlHint_Panel,
                                                             EventMessage_View,
                                                             ResourceLimitEdit_Panel,
                                                             ToyMaker_Panel,
                                                             Report_Panel,
                                                             MapInfoEdit_Panel,
                                                             ScreenCapture_View,
                                                             HoverMessage_View,
                                                             SaveLoad_Panel,
                                                             Upload_Panel,
                                                             Handbook,
                                                             ScratchBoard,
                                                             WaitPanel,
                                                             Editor_Finish_Panel,
                                                             Level_Finish_Panel,
                                                             Free_Finish_Panel,
                                                             UploadFinish_Confirm,
                                                             Exit_Confirm_Panel,
                                                             Overwrite_Confirm_Panel,
                                                             DeleteMap_Confirm_Panel,
                                                             DeleteCloudMap_Confirm_Panel,
                                                             CleanScene_Confirm_Panel,
                                                             Story_Main_Panel,
                                                             Editor_Main_Panel,
                                                             Cloud_Main_Panel,
                                                             Free_Main_Panel,
                                                             FreePlayPanel,
                                                             CTX_Factory,
                                                             CTX_Trigger,
                                                             CTX_Paint,
                                                             CTX_Gate,
                                                             CTX_Portal,
                                                             CTX_Track,
                                                             CTX_Village,
                                                             CTX_Solo,
                                                             CTX_Train,
                                                             CTX_Rotator,
                                                             Touch_CurrentTool_Panel,
                                                             Touch_Context,
                                                             Touch_MainTool_Panel,
                                                             Touch_TrackMode_Panel,
                                                             Touch_MarkMode_Panel,
                                                             Touch_Mark_Bar,
                                                             Credit_View,
                                                             RegisterOK_Panel,
                                                             ChangeNickname_Panel,
                                                             NetworkLogin_Panel,
                                                             CreatorInfo_Panel,
                                                             AccountUploadedMap_Panel,
                                                             MyAccountManage_Panel,
                                                             LevelInfoPanel,
                                                             LoginButtonPanel};

    // Show, hide and ask a view of category "General" by name.
    static void Show(std::string_view name, bool instantAction = false);
    // Hides the view and does nothing else. Views with extra steps, such as the exit confirmation
    // with its overlay, should be closed through their own operation.
    static void Hide(std::string_view name, bool instantAction = false);
    // Asks the UI layer each time; this class keeps no record of what it has shown.
    static bool IsVisible(std::string_view name);

    // Also true when the confirmation was opened by plain Show, since it asks by name.
    static bool Is_Uploaded_Confirm_Visible();
    static void Show_Uploaded_Confirm(bool instantAction = false);
    static void Hide_Uploaded_Confirm(bool instantAction = false);
    // Holds the modal overlay under the panel's name until Hide_Exit_Confirm gives it back.
    // Closing the panel with plain Hide would leave that hold in place.
    static void Show_Exit_Confirm(bool instantAction = false);
    // Releases the modal overlay first.
    static void Hide_Exit_Confirm(bool instantAction = false);
    // Unlike the exit confirmation, this one and the delete and clean ones below only show or hide
    // their view and leave the modal overlay alone.
    static void Show_Overwrite_Confirm(bool instantAction = false);
    static void Hide_Overwrite_Confirm(bool instantAction = false);
    static void Show_DeleteMap_Confirm(bool instantAction = false);
    static void Hide_DeleteMap_Confirm(bool instantAction = false);
    // Opens a different panel from Show_DeleteMap_Confirm; each must be closed with its own hide.
    static void Show_DeleteCloudMap_Confirm(bool instantAction = false);
    static void Hide_DeleteCloudMap_Confirm(bool instantAction = false);
    static void Show_CleanScene_Confirm(bool instantAction = false);
    static void Hide_CleanScene_Confirm(bool instantAction = false);
    // Does not close the mark mode panel. The two are independent, so a caller that switches modes
    // has to hide one and show the other.
    static void Show_Touch_TrackMode_Panel(bool instantAction = false);
    static void Hide_Touch_TrackMode_Panel(bool instantAction = false);
    static void Show_Touch_MarkMode_Panel(bool instantAction = false);
    static void Hide_Touch_MarkMode_Panel(bool instantAction = false);
    // Editor mode only; elsewhere a log line.
    static void Show_Touch_Mark_Bar(bool instantAction = false);
    // Works in any mode, so it can be called after leaving the editor.
    static void Hide_Touch_Mark_Bar(bool instantAction = false);
    // Shown only while the build has the login system; otherwise hidden at once.
    static void Show_LoginButton_Panel(bool instantAction = false);
    // Instant whenever the login system is off, even with `instantAction` false.
    static void Hide_LoginButton_Panel(bool instantAction = false);
    // Has no condition on mode or build, unlike the mark bar and the login button.
    static void Show_LevelInfo_Panel(bool instantAction = false);
    static void Hide_LevelInfo_Panel(bool instantAction = false);
};

}  // namespace TamselPuzzle
