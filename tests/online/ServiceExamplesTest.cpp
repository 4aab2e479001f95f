// The service library's harnesses against the stand-in service: the map harness uploads its file,
// finds it by its single name and downloads it; the sensitive-word harness logs both answers.
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "engine/core/SceneManager.h"
#include "online/MapExample.h"
#include "online/SensitiveExample.h"
#include "online/ServiceExampleScene.h"

namespace TamselPuzzle {
namespace {

// Each test builds the example scene through Harness(), lets a harness component send its requests
// and runs frames until the answer shows in the component's fields or in the log. For the map
// harness a non-empty result string is that signal, so it is cleared before the next call. The map
// test's steps depend on each other: the search finds the row the upload made, and the download
// takes index 0 of the search's list.
class ServiceExamples : public ServiceTest {
  protected:
    MapExample* Harness() {
        ServiceExampleScene::Register();
        engine::SceneManager::LoadNow(ServiceExampleScene::kSceneName);
        Frames(1);
        auto* go = engine::GameObject::Find("Service Examples");
        return go ? go->GetComponent<MapExample>() : nullptr;
    }
};

TEST_F(ServiceExamples, MapHarnessUploadsSearchesAndDownloads) {
    RegisterAndLogin("harness1", "password1", "Tester");
    MapExample* map = Harness();
    ASSERT_TRUE(map);
    const engine::Bytes file = engine::Assets::LoadBytes(map->file).value_or(engine::Bytes{});
    // A failed load becomes empty bytes. With an empty file, the download's wait for a non-empty
    // result could not tell an answer from none.
    ASSERT_FALSE(file.empty());

    map->Upload();
    ASSERT_TRUE(RunUntil([&] { return !map->result.empty(); }));
    EXPECT_NE(map->result.find("\"code\":\"200\""), std::string::npos) << map->result;
    EXPECT_TRUE(log.Contains("上传成功："));
    EXPECT_EQ(service.CountRows("maps"), 1);

    map->result.clear();
    map->Search();
    ASSERT_TRUE(RunUntil([&] { return !map->result.empty(); }));
    ASSERT_EQ(map->maps.size(), 1u) << map->result;
    EXPECT_EQ(map->maps[0].mapTitle, "测试地图");
    EXPECT_TRUE(log.Contains("搜索成功："));

    map->result.clear();
    map->Download(0);
    ASSERT_TRUE(RunUntil([&] { return !map->result.empty(); }));
    EXPECT_EQ(map->result, std::string(file.begin(), file.end()));
    EXPECT_TRUE(log.Contains("下载成功："));

    // Without a login the service refuses the upload, and the harness shows why.
    TamselGame::user.Logout();
    map->result.clear();
    map->Upload();
    ASSERT_TRUE(RunUntil([&] { return !map->result.empty(); }));
    EXPECT_EQ(map->result, "身份已过期，请重新登录");
    EXPECT_TRUE(log.Contains("上传失败："));
}

TEST_F(ServiceExamples, SensitiveHarnessLogsTheReplacementAndTheCheck) {
    ASSERT_TRUE(Harness());
    ASSERT_TRUE(RunUntil([&] { return log.Contains("当前是否有敏感词：True 替换后的语句是："); }));
    // The wait above matches only the start of the line, so a wrong replacement fails here at once
    // instead of running into the timeout.
    EXPECT_TRUE(
        log.Contains("当前是否有敏感词：True 替换后的语句是：测试语句：这里有一句**，还有一个*******。"));
    // The replacement line holds this text too, so the second match is the check's own line.
    ASSERT_TRUE(RunUntil([&] { return log.Count("当前是否有敏感词：True") == 2; })) << "and the check's line";

    // The fault has to be in place before the component exists, since adding the component is all
    // that sets off its requests.
    service.AddFault([] {
        standin::Fault f;
        f.route = "checkSensitiveWords";
        f.status = 500;
        return f;
    }());
    engine::GameObject::Create("Again")->AddComponent<SensitiveExample>();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("请求失败："); }));
}

}  // namespace
}  // namespace TamselPuzzle
