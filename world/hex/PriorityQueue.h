// A binary min-heap over a three-way comparison. Slot 0 holds a default T and is never an element; equal
// elements are never swapped, so ties leave in heap order rather than insertion order.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace HexMapTools {

template <typename T>
class PriorityQueue {
  public:
    // Negative when a comes before b, zero when equal, positive otherwise.
    using Comparison = std::function<int(const T&, const T&)>;

    PriorityQueue(Comparison comparison, int capacity) : comparison(std::move(comparison)) {
        heap.reserve(static_cast<std::size_t>(capacity > 0 ? capacity : 0) + 1);
        heap.emplace_back();
    }

    int Count() const { return static_cast<int>(heap.size()) - 1; }

    void Enqueue(T node) {
        heap.push_back(std::move(node));
        std::size_t i = heap.size() - 1;
        while (i > 1 && comparison(heap[i], heap[i / 2]) < 0) {
            std::swap(heap[i], heap[i / 2]);
            i /= 2;
        }
    }

    // Throws std::logic_error when empty.
    T Dequeue() {
        if (Count() == 0) throw std::logic_error("Dequeue on an empty priority queue");
        T top = std::move(heap[1]);
        heap[1] = std::move(heap.back());
        heap.pop_back();
        const std::size_t count = heap.size() - 1;
        std::size_t i = 1;
        std::size_t child = 2;
        while (child <= count) {
            if (child + 1 <= count && comparison(heap[child + 1], heap[child]) < 0) ++child;
            if (comparison(heap[child], heap[i]) >= 0) break;
            std::swap(heap[child], heap[i]);
            i = child;
            child = 2 * i;
        }
        return top;
    }

    void Clear() {
        heap.clear();
        heap.emplace_back();
    }

    Comparison comparison;
    std::vector<T> heap;
};

}  // namespace HexMapTools
