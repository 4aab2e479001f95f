// The event names the game's buttons send; the UI assets carry the same strings.
#pragma once

#include <array>
#include <string_view>

namespace TamselPuzzle {

// Gives each button event one compile-time constant, so that code and UI assets can agree on plain
// text. The texts follow no single pattern: word order, case and spacing vary, and several differ
// from their identifiers, so a text cannot be worked out from the constant's name. Changing a text
// means changing the assets that carry it, while renaming a constant touches code alone. The 83
// texts are distinct, so a whole-string comparison picks out one event. The array at the end
// gathers them for loops and lookups, and must stay below the constants it lists.
class DZBtn {
  public:
    // The opening text is "Option", while its counterpart Close_Settings_Panel is "Close Setting
    // Panel", with "Setting" in the singular. Neither can be derived from the other.
    static constexpr std::string_view Open_Settings_Panel = "Option";
    static constexpr std::string_view Open_MapFolder = "Open Map Folder";
    // The three Finish texts are written without spaces, unlike most names here.
    static constexpr std::string_view Finish_Next = "FinishNext";
    static constexpr std::string_view Finish_Upload = "FinishUpload";
    // The text says Modify where the identifier says Resume; "FinishResume" would match nothing in
    // this list.
    static constexpr std::string_view Finish_Resume = "FinishModify";
    static constexpr std::string_view MainMenu_Exit = "main menu exit";
    // The main menu and the story level each have their own resume text, so a handler that
    // compares with one does not answer the other.
    static constexpr std::string_view MainMenu_Resume = "main menu resume";
    static constexpr std::string_view StoryLevel_Resume = "story level resume";
    static constexpr std::string_view StoryLevel_Settings = "story level settings";
    static constexpr std::string_view StoryLevel_Quit = "story level quit";
    static constexpr std::string_view Open_MapInfoEdit_Panel = "EditMapInfoButton";
    // The goal setup events carry "Toy Maker" in their texts, here and in Close_GoalSetup_Panel.
    // Search the assets for those words, not for "Goal".
    static constexpr std::string_view Confirm_GoalSetup = "Confirm Toy Maker";
    static constexpr std::string_view Confirm_UploadFinish = "Upload Finish Confirm";
    // The confirm and cancel texts from here to Cancel_DelMap are all lower case with the verb
    // last. string_view compares character by character, so "Clean Scene Cancel" would not match.
    static constexpr std::string_view Cancel_CleanScene = "clean scene cancel";
    static constexpr std::string_view Confirm_CleanScene = "clean scene confirm";
    static constexpr std::string_view Confirm_Overwrite = "overwrite confirm";
    static constexpr std::string_view Cancel_Overwrite = "overwrite cancel";
    static constexpr std::string_view Confirm_DelMap = "delete map confirm";
    static constexpr std::string_view Cancel_DelMap = "delete map cancel";
    // Closing texts come in two word orders: "Close Scratch Board" but "handbook close" and "main
    // menu close". Putting "Close " before a panel's name therefore does not give its event.
    static constexpr std::string_view Close_ScratchBoard = "Close Scratch Board";
    static constexpr std::string_view Close_Context = "Close Context";
    static constexpr std::string_view Close_Settings_Panel = "Close Setting Panel";
    static constexpr std::string_view Close_Handbook = "handbook close";
    static constexpr std::string_view Close_GoalSetup_Panel = "Close Toy Maker";
    static constexpr std::string_view Close_Exit_Panel = "main menu close";
    // Separate from MainMenu_Exit, whose text is "main menu exit"; code that handles leaving has
    // to tell the two apart.
    static constexpr std::string_view Exit = "Scene Exit";
    static constexpr std::string_view Undo = "Undo";
    static constexpr std::string_view Redo = "Redo";
    // The identifier and text say clear, while the matching pair Confirm_CleanScene and
    // Cancel_CleanScene say clean.
    static constexpr std::string_view ClearScene = "Edit Sys Clear";
    static constexpr std::string_view ScratchBoard = "Scratch Board";
    // Opens as "Help" but closes as "handbook close", so the two texts share no word.
    static constexpr std::string_view Handbook = "Help";
    // The three play bar texts share the prefix "Edit Play " and differ in the last word.
    static constexpr std::string_view PlayBar_Reset = "Edit Play Reset";
    static constexpr std::string_view PlayBar_Run = "Edit Play Run";
    static constexpr std::string_view PlayBar_Stop = "Edit Play Stop";
    // These three texts begin with "Touch Context", which is also the whole name of the view in
    // TouchUX::TouchContextView. A prefix test cannot tell the view from its buttons; compare
    // whole names.
    static constexpr std::string_view Touch_Context_Track = "Touch Context Track";
    static constexpr std::string_view Touch_Context_Block = "Touch Context Block";
    static constexpr std::string_view Touch_Context_Attach = "Touch Context Attach";
    // Lower case throughout, unlike "Flip" below, and short enough to turn up inside longer words,
    // so a substring search is a poor way to find it.
    static constexpr std::string_view CTX_Num = "num";
    static constexpr std::string_view CTX_Flip = "Flip";
    // Of the CTX_ group, the remove, raise and lower texts carry the prefix "Context "; the others
    // are bare words. The prefix thus does not identify the group.
    static constexpr std::string_view CTX_Remove = "Context Remove";
    static constexpr std::string_view CTX_SetOpen = "SetOpen";
    static constexpr std::string_view CTX_SetClose = "SetClose";
    static constexpr std::string_view CTX_TurnAngle = "TurnAngle";
    // Not the same event as Tool_BlockRaise: this one is "Context Raise Block", that one "Tool
    // Raise Block". The lower pair differs in the same way.
    static constexpr std::string_view CTX_RaiseBlock = "Context Raise Block";
    static constexpr std::string_view CTX_LowerBlock = "Context Lower Block";
    // Begins with "Train", the full text of Tool_Train. A starts-with test for the tool would also
    // accept this name.
    static constexpr std::string_view CTX_TrainLength = "TrainLength";
    // "Conner" is the spelling in the text itself, here and in the single_ track names. Code and
    // assets have to keep it alike, since a changed spelling on one side stops the match.
    static constexpr std::string_view CTX_TrackConner = "TrackConner";
    static constexpr std::string_view CTX_TrackStraight = "TrackStraight";
    static constexpr std::string_view CTX_ManufactureType = "ManufactureType";
    // The W is a capital in both rotation texts, and "RotateClockWise" is not contained in
    // "RotateCounterClockWise", because "Counter" stands in between.
    static constexpr std::string_view CTX_RotateClockWise = "RotateClockWise";
    static constexpr std::string_view CTX_RotateCounterClockWise = "RotateCounterClockWise";
    // The weather texts share the prefix "Weather ", so the part after the first eight characters
    // tells them apart: "Weather Snow" leaves "Snow".
    static constexpr std::string_view Weather_Snow = "Weather Snow";
    static constexpr std::string_view Weather_Normal = "Weather Normal";
    static constexpr std::string_view Weather_Desert = "Weather Desert";
    static constexpr std::string_view Enter_TrackCreationMode = "Track Create Mode";
    // Despite its Tool_Block identifier, this text lacks the "Tool " prefix that the six block
    // tools further down have.
    static constexpr std::string_view Tool_BlockSetActive = "Set Active Block";
    static constexpr std::string_view Tool_Trigger = "Add Trigger";
    static constexpr std::string_view Tool_Train = "Train";
    // The four Crane tools have bare texts without the word "Crane"; the grouping exists in the
    // identifiers alone.
    static constexpr std::string_view Tool_CraneClockTower = "ClockTower";
    static constexpr std::string_view Tool_CranePortal = "Portal";
    static constexpr std::string_view Tool_CraneGate = "Gate";
    static constexpr std::string_view Tool_CraneWarehouse = "Warehouse";
    // Lower case and without "Factory", in the style of the manufacture_ texts below.
    static constexpr std::string_view Tool_FactoryAssembly = "assembly";
    static constexpr std::string_view Tool_Erase = "Tool Erase";
    // The pair differs in more than a prefix: "Mark" against "Unmark" with a small m, although the
    // identifier is written UnMark.
    static constexpr std::string_view Tool_Mark = "Solution Mark";
    static constexpr std::string_view Tool_UnMark = "Solution Unmark";
    static constexpr std::string_view Tool_TrackSingleStraight = "single_straight";
    static constexpr std::string_view Tool_TrackSingleConner = "single_conner";
    // This whole text is also the start of the two slope conner texts: a prefix test on
    // "single_slope" accepts three names, an equality test one.
    static constexpr std::string_view Tool_TrackSingleSlope = "single_slope";
    static constexpr std::string_view Tool_TrackSingleSlopeConner1 = "single_slope_conner1";
    static constexpr std::string_view Tool_TrackSingleSlopeConner2 = "single_slope_conner2";
    // The two manufacture texts differ in the last letter alone, so cutting or shortening the text
    // would merge them.
    static constexpr std::string_view Tool_FactoryManufactureA = "manufacture_a";
    static constexpr std::string_view Tool_FactoryManufactureB = "manufacture_b";
    // From here to Tool_BlockShow the text puts the verb or kind in the middle: BlockLower becomes
    // "Tool Lower Block". Tool_Erase shares the "Tool " prefix but does not end in "Block".
    static constexpr std::string_view Tool_BlockLower = "Tool Lower Block";
    static constexpr std::string_view Tool_BlockRaise = "Tool Raise Block";
    static constexpr std::string_view Tool_BlockWater = "Tool Water Block";
    static constexpr std::string_view Tool_BlockEarth = "Tool Earth Block";
    static constexpr std::string_view Tool_BlockHide = "Tool Hide Block";
    static constexpr std::string_view Tool_BlockShow = "Tool Show Block";
    // An ordinary, non-empty entry that is also listed in All, so a button carrying this text
    // passes a membership test like any other.
    static constexpr std::string_view Unnamed = "Unnamed";
    static constexpr std::string_view ToyPanelResCount = "Res Count Button";
    static constexpr std::string_view Close_PopUpPanel = "Close PopUp Panel";
    // A constant added after this one also needs an entry in All and a higher array size. More
    // than 83 entries do not compile, but a size larger than the list does, and leaves empty
    // string_views at the end that a loop would visit.
    static constexpr std::string_view ResetCamera = "Reset Camera";

    // Every name above, in declaration order.
    static constexpr std::array<std::string_view, 83> All = {Open_Settings_Panel,
                                                             Open_MapFolder,
                                                             Finish_Next,
                                                             Finish_Upload,
                                                             Finish_Resume,
                                                             MainMenu_Exit,
                                                             MainMenu_Resume,
                                                             StoryLevel_Resume,
                                                             StoryLevel_Settings,
                                                             StoryLevel_Quit,
                                                             Open_MapInfoEdit_Panel,
                                                             Confirm_GoalSetup,
                                                             Confirm_UploadFinish,
                                                             Cancel_CleanScene,
                                                             Confirm_CleanScene,
                                                             Confirm_Overwrite,
                                                             Cancel_Overwrite,
                                                             Confirm_DelMap,
                                                             Cancel_DelMap,
                                                             Close_ScratchBoard,
                                                             Close_Context,
                                                             Close_Settings_Panel,
                                                             Close_Handbook,
                                                             Close_GoalSetup_Panel,
                                                             Close_Exit_Panel,
                                                             Exit,
                                                             Undo,
                                                             Redo,
                                                             ClearScene,
                                                             ScratchBoard,
                                                             Handbook,
                                                             PlayBar_Reset,
                                                             PlayBar_Run,
                                                             PlayBar_Stop,
                                                             Touch_Context_Track,
                                                             Touch_Context_Block,
                                                             Touch_Context_Attach,
                                                             CTX_Num,
                                                             CTX_Flip,
                                                             CTX_Remove,
                                                             CTX_SetOpen,
                                                             CTX_SetClose,
                                                             CTX_TurnAngle,
                                                             CTX_RaiseBlock,
                                                             CTX_LowerBlock,
                                                             CTX_TrainLength,
                                                             CTX_TrackConner,
                                                             CTX_TrackStraight,
                                                             CTX_ManufactureType,
                                                             CTX_RotateClockWise,
                                                             CTX_RotateCounterClockWise,
                                                             Weather_Snow,
                                                             Weather_Normal,
                                                             Weather_Desert,
                                                             Enter_TrackCreationMode,
                                                             Tool_BlockSetActive,
                                                             Tool_Trigger,
                                                             Tool_Train,
                                                             Tool_CraneClockTower,
                                                             Tool_CranePortal,
                                                             Tool_CraneGate,
                                                             Tool_CraneWarehouse,
                                                             Tool_FactoryAssembly,
                                                             Tool_Erase,
                                                             Tool_Mark,
                                                             Tool_UnMark,
                                                             Tool_TrackSingleStraight,
                                                             Tool_TrackSingleConner,
                                                             Tool_TrackSingleSlope,
                                                             Tool_TrackSingleSlopeConner1,
                                                             Tool_TrackSingleSlopeConner2,
                                                             Tool_FactoryManufactureA,
                                                             Tool_FactoryManufactureB,
                                                             Tool_BlockLower,
                                                             Tool_BlockRaise,
                                                             Tool_BlockWater,
                                                             Tool_BlockEarth,
                                                             Tool_BlockHide,
                                                             Tool_BlockShow,
                                                             Unnamed,
                                                             ToyPanelResCount,
                                                             Close_PopUpPanel,
                                                             ResetCamera};
};

}  // namespace TamselPuzzle
