// MainThread: actions posted from many threads each run exactly once, on the RunPending caller.
#include "engine/core/MainThread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

using engine::MainThread;

namespace {
// Actions are posted to a queue that belongs to MainThread as a whole, and RunPending runs them on
// the thread that calls it and returns how many it ran. Because all tests share that queue, the
// fixture resets it before and after each one. The tests check that concurrent posts are neither
// lost nor repeated, and that order, nested posts and exceptions are handled within one run.
class MainThreadTest : public ::testing::Test {
  protected:
    void SetUp() override { MainThread::Reset(); }
    void TearDown() override { MainThread::Reset(); }
};
}  // namespace

TEST_F(MainThreadTest, PostsFromManyThreadsRunExactlyOnceOnTheCaller) {
    constexpr int kThreads = 8, kPerThread = 500;
    std::vector<int> runs(kThreads * kPerThread, 0);  // touched only by the running thread
    const auto mainId = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Each action carries its own index by value, since i changes before the action
                // runs: thread 2 with i = 3 gives 2 * 500 + 3 = 1003.
                MainThread::Post([&, n = t * kPerThread + i] {
                    ++runs[n];
                    allOnMain = allOnMain && std::this_thread::get_id() == mainId;
                });
            }
        });
    }
    // Run while the posters are still busy, then once more after they are done.
    int ran = 0;
    while (ran < kThreads * kPerThread / 2) ran += MainThread::RunPending();
    // All posters must have finished before the last run, or actions posted after it would stay in
    // the queue.
    for (auto& th : threads) th.join();
    ran += MainThread::RunPending();

    EXPECT_EQ(ran, kThreads * kPerThread);
    // A lost action would leave a 0 in its slot and a repeated one a 2, so counting the ones
    // catches both, even if the total happened to match.
    EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), kThreads * kPerThread);
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(MainThread::RunPending(), 0);
}

TEST_F(MainThreadTest, RunsInOrderActionsPostedWhileRunningWaitAndThrowsAreLogged) {
    std::vector<std::string> order;
    MainThread::Post([&] { order.push_back("a"); });
    MainThread::Post([&] {
        order.push_back("b");
        // Posted while RunPending is working, so it waits for the next run and does not join this
        // one.
        MainThread::Post([&] { order.push_back("later"); });
    });
    MainThread::Post([] { throw std::runtime_error("answer handler broke"); });
    MainThread::Post([&] { order.push_back("c"); });

    engine::LogCapture log;
    // The action that throws counts as run: a, b, the throw and c make 4.
    EXPECT_EQ(MainThread::RunPending(), 4);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Errors().find("answer handler broke") != std::string::npos);
    EXPECT_EQ(MainThread::PendingCount(), 1u);

    MainThread::Clear();
    // Clear discards the waiting action without running it, so the order list keeps its three
    // entries.
    EXPECT_EQ(MainThread::RunPending(), 0);
    EXPECT_EQ(order.size(), 3u);
}
