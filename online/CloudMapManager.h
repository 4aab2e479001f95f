// The cloud map browser of the title scene: asks the service for one page of maps at a time, lays it
// out as thumbnail toggles, fetches each thumbnail once, and plays, saves, likes, bookmarks and
// reports the selected map. Its static state (the map being played) outlives the title scene.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Http.h"
#include "engine/ui/InputField.h"
#include "online/CloudMapButtonsUI.h"
#include "online/PageBar.h"
#include "online/CloudThumbType.h"
#include "online/MapItemData.h"
#include "online/MapSearchForm.h"

namespace TamselPuzzle {

struct GameSaveData;
class CloudMapThumb;

class CloudMapManager : public engine::Component {
  public:
    static constexpr const char* kReportView = "Report Panel";
    static constexpr std::size_t kMaxPictureBytes = 4u << 20;
    static constexpr std::size_t kMaxMapBytes = 16u << 20;

    static inline CloudMapManager* Inst = nullptr;
    static inline std::string SelectedMapId;
    static inline std::shared_ptr<GameSaveData> LoadedMapData;
    static inline MapItemData CurrentMapData;
    static inline int CurrentPage = 0;
    static inline int _totalMapCount = 0;
    // Map id -> the picture fetched for it (asset name) and its bytes.
    struct Picture {
        std::string asset;
        engine::Bytes bytes;
    };
    static inline std::map<std::string, Picture> _screenshotCache;

    // The screens round the browser: the free play panel shows a selected cloud or bookmark map and
    // says whether its bookmark tab is open; unset, nothing is shown there.
    static inline std::function<void(const MapItemData&, const std::string& picture)> ShowCloudMapInfo;
    static inline std::function<bool()> IsBookmarkTab;
    static inline std::function<void()> UpdateBookmarkPage;
    static inline std::function<void(bool shown)> ShowPlaceholders;

    std::optional<std::vector<MapItemData>> _downloadedMapItemList;
    std::map<std::string, engine::Ref<CloudMapThumb>> _thumbListById;
    std::map<std::string, MapItemData> _itemListById;
    engine::Ref<CloudMapButtonsUI> titleButtons;
    engine::Ref<engine::ui::InputField> reportReason;

    // The browser and the title's report view under `canvas`.
    static CloudMapManager* Build(engine::GameObject* canvas);
    void Awake() override;
    void OnDestroy() override;

    static void GetPage(const MapSearchForm& form, engine::GameObject* contentArea, CloudThumbType thumbType,
                        PageBar* pageBar);
    static void CleanPage(engine::GameObject* contentArea);
    static int GetTotalPage();
    static int PerPage();
    static void OnSelectMap(CloudThumbType thumbType, const std::string& mapId);
    static void _setMapPageData(const std::vector<MapItemData>& pageData);

    void StartSelectedMap();
    void DownSelectedMap();
    void OnTitleClickLike();
    void OnTitleClickBookmark();
    void OnTitleClickReport();
    void OnTitleClickCancelReport();
    void OnTitleClickConfirmReport();
    void OnTitleClickShare() {}

    // Requests of thumbnails still on their way.
    std::size_t PendingThumbnails() const { return _pendingThumbs.size(); }

  private:
    void _renderCloudMapsPage(engine::GameObject* contentArea, CloudThumbType thumbType);
    void _downloadScreenshot(const std::string& imageUrl, const std::string& mapId);
    void _cancelThumbnails();
    const MapItemData* _selected() const;
    void _download(const MapItemData& item, bool play);

    std::vector<engine::Http::RequestId> _pendingThumbs;
};

}  // namespace TamselPuzzle
