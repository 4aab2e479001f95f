// The sensitive-word harness.
#include "online/SensitiveExample.h"

#include "engine/core/Log.h"
#include "online/TamselGame.h"

namespace TamselPuzzle {

namespace {
// Tries out both sensitive-word routes with one form and writes the answers to the log, where
// failures of either request share one handler.
const char* Bool(bool b) {
    return b ? "True" : "False";
}
void Failed(const FailResponse& f) {
    engine::Log::Info("请求失败：" + f.message);
}
}  // namespace

void SensitiveExample::Start() {
    const SensitiveWordPostForm form(kSample);
    TamselGame::sensitive.ReplaceSensitiveWords(
        form,
        [](const ReplaceSensitiveResponse& r) {
            engine::Log::Info(std::string("当前是否有敏感词：") + Bool(r.data.isDirty) + " 替换后的语句是：" +
                              r.data.content);
        },
        Failed);
    // Sent without waiting for the first answer, so nothing here fixes the order of the two log
    // lines.
    TamselGame::sensitive.CheckSensitiveWords(
        form,
        [](const CheckSensitiveResponse& r) {
            engine::Log::Info(std::string("当前是否有敏感词：") + Bool(r.data.isDirty));
        },
        Failed);
}

}  // namespace TamselPuzzle
