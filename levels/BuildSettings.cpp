// Reading the build's settings asset.
#include "levels/BuildSettings.h"

#include <array>
#include <utility>

#include "levels/SettingsReader.h"

namespace TamselPuzzle {

namespace {
// Turns the JSON settings asset into a BuildSettings value, one key per member. The table maps the
// platform's text in the asset to the enum, so its spellings, such as "Osx" and "IOS", are part of
// the asset format. A new platform needs a row here and a larger array size.
constexpr std::array<std::pair<std::string_view, BuildTargetPlatform>, 6> kPlatformNames{{
    {"Windows", BuildTargetPlatform::Windows},
    {"Osx", BuildTargetPlatform::Osx},
    {"Linux", BuildTargetPlatform::Linux},
    {"Android", BuildTargetPlatform::Android},
    {"IOS", BuildTargetPlatform::IOS},
    {"Switch", BuildTargetPlatform::Switch},
}};
}  // namespace

// Starts from a default-built struct and hands each member's present value to the reader along
// with its key. The defaults therefore live in the struct alone, and changing one there needs no
// change here.
BuildSettings BuildSettings::Read(engine::Json::Reader& r) {
    BuildSettings b;
    // The enum is read by name through the table, so the asset does not depend on the enum's
    // numbers.
    b.targetPlatform =
        SettingsReader::Enum<BuildTargetPlatform>(r, "targetPlatform", b.targetPlatform, kPlatformNames);
    b.enableAnalytics = r.Bool("enableAnalytics", b.enableAnalytics);
    b.isTapTap = r.Bool("isTapTap", b.isTapTap);
    // Keys repeat the member names exactly; renaming a member without its key leaves existing
    // assets readable.
    b.firstStoryLevelName = r.String("firstStoryLevelName", b.firstStoryLevelName);
    b.lastLevelName = r.String("lastLevelName", b.lastLevelName);
    b.isCN = r.Bool("isCN", b.isCN);
    b.enableAntiAddiction = r.Bool("enableAntiAddiction", b.enableAntiAddiction);
    b.forceAntiAddictionStart = r.Bool("forceAntiAddictionStart", b.forceAntiAddictionStart);
    b.askForLoginOnStart = r.Bool("askForLoginOnStart", b.askForLoginOnStart);
    b.useWordFilter = r.Bool("useWordFilter", b.useWordFilter);
    b.enableTamselLoginSystem = r.Bool("enableTamselLoginSystem", b.enableTamselLoginSystem);
    b.enableFreePlay = r.Bool("enableFreePlay", b.enableFreePlay);
    b.enableEditorMode = r.Bool("enableEditorMode", b.enableEditorMode);
    b.enableDragEdit = r.Bool("enableDragEdit", b.enableDragEdit);
    b.disableLayerModule = r.Bool("disableLayerModule", b.disableLayerModule);
    b.disableCameraPostEffectOnMobile =
        r.Bool("disableCameraPostEffectOnMobile", b.disableCameraPostEffectOnMobile);
    b.disableSelectionInLevelMode = r.Bool("disableSelectionInLevelMode", b.disableSelectionInLevelMode);
    b.tapTapClientId = r.String("tapTapClientId", b.tapTapClientId);
    b.tapTapClientToken = r.String("tapTapClientToken", b.tapTapClientToken);
    b.tapTapClientPublicKey = r.String("tapTapClientPublicKey", b.tapTapClientPublicKey);
    b.desktopStoreLibraryPath = r.String("desktopStoreLibraryPath", b.desktopStoreLibraryPath);
    return b;
}

}  // namespace TamselPuzzle
