// The slot rule of OrderedDictionary: freed slots are reused most recent first, replacement keeps the slot.
#include "engine/core/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <string>

using engine::OrderedDictionary;

namespace {
std::string Order(const OrderedDictionary<int, int>& d) {
    std::string s;
    for (const auto& [k, v] : d) s += std::to_string(k) + "=" + std::to_string(v) + " ";
    return s;
}
}  // namespace

TEST(OrderedDictionary, AddedKeyTakesMostRecentlyFreedSlot) {
    OrderedDictionary<int, int> d;
    for (int k = 1; k <= 5; ++k) d.Add(k, k * 10);
    d.Remove(2);
    d.Remove(4);
    d.Add(6, 60);  // takes 4's slot (freed last)
    d.Add(7, 70);  // then 2's slot
    d.Add(8, 80);  // then a new slot at the end
    EXPECT_EQ(Order(d), "1=10 7=70 3=30 6=60 5=50 8=80 ");
}

TEST(OrderedDictionary, ReplaceKeepsSlotAndAddRefusesDuplicates) {
    OrderedDictionary<int, int> d;
    d.Add(1, 1);
    d.Add(2, 2);
    d.Add(3, 3);
    d[1] = 100;
    d.Set(2, 200);
    EXPECT_FALSE(d.Add(3, 300));
    EXPECT_EQ(Order(d), "1=100 2=200 3=3 ");
    EXPECT_THROW(d.At(9), std::out_of_range);
    EXPECT_EQ(d.Find(9), nullptr);
}

TEST(OrderedDictionary, ClearForgetsFreedSlots) {
    OrderedDictionary<int, int> d;
    d.Add(1, 1);
    d.Add(2, 2);
    d.Remove(1);
    d.Clear();
    d.Add(5, 5);
    d.Add(6, 6);
    EXPECT_EQ(Order(d), "5=5 6=6 ");
    EXPECT_EQ(d.Count(), 2);
}
