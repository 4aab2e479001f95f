// The binary heap: ascending order, and ties leave in heap order (never swapped).
#include "world/hex/PriorityQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

using HexMapTools::PriorityQueue;
using Item = std::pair<int, char>;

namespace {
PriorityQueue<Item> MakeQueue() {
    return PriorityQueue<Item>(
        [](const Item& a, const Item& b) { return (a.first > b.first) - (a.first < b.first); }, 2);
}
std::string Drain(PriorityQueue<Item>& q) {
    std::string s;
    while (q.Count() > 0) s += q.Dequeue().second;
    return s;
}
}  // namespace

TEST(PriorityQueue, DequeuesInAscendingOrderAndGrows) {
    auto q = MakeQueue();
    const int keys[] = {5, 3, 9, 1, 7, 2, 8, 6, 4, 0};
    for (int k : keys) q.Enqueue({k, static_cast<char>('0' + k)});
    EXPECT_EQ(q.Count(), 10);
    EXPECT_EQ(Drain(q), "0123456789");
}

TEST(PriorityQueue, EqualElementsLeaveInHeapOrder) {
    auto q = MakeQueue();
    for (char c : std::string("abcd")) q.Enqueue({1, c});
    // Taking the top moves the last element into slot 1, where ties keep it.
    EXPECT_EQ(Drain(q), "adcb");

    for (char c : std::string("abcde")) q.Enqueue({1, c});
    q.Enqueue({0, 'z'});
    EXPECT_EQ(Drain(q), "zcedab");
}

TEST(PriorityQueue, EmptyDequeueFailsAndClearResets) {
    auto q = MakeQueue();
    EXPECT_THROW(q.Dequeue(), std::logic_error);
    q.Enqueue({1, 'a'});
    q.Enqueue({2, 'b'});
    q.Clear();
    EXPECT_EQ(q.Count(), 0);
    ASSERT_EQ(q.heap.size(), 1u);  // slot 0 holds the default element
    EXPECT_EQ(q.heap[0], Item());
    EXPECT_THROW(q.Dequeue(), std::logic_error);
    q.Enqueue({3, 'c'});
    EXPECT_EQ(Drain(q), "c");
}
