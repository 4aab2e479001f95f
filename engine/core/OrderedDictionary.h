// A hash map whose enumeration order the game can observe and rely on.
//
// Entries live in slots. An added key takes the most recently freed slot when one is free, otherwise
// the next new slot; enumeration walks the slots in order; replacing a key's value keeps its slot;
// Clear() forgets every slot. Map registries, dictionaries in records and the track drawer's cells use it,
// because saved maps and the commit order of drawn track follow this order.
//
//   OrderedDictionary<HexCoordinates, Station*> stations;
//   stations.Add(cell, s);            // false (and no change) when the key is present
//   stations[cell] = s;               // insert or replace in place
//   for (auto& [cell, s] : stations) ...
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class OrderedDictionary {
  public:
    using Entry = std::pair<const K, V>;
    using value_type = Entry;

    template <bool Const>
    class Iter {
      public:
        using Slots = std::conditional_t<Const, const std::vector<std::optional<Entry>>,
                                         std::vector<std::optional<Entry>>>;
        using reference = std::conditional_t<Const, const Entry&, Entry&>;
        using pointer = std::conditional_t<Const, const Entry*, Entry*>;
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = Entry;

        Iter() = default;
        Iter(Slots* slots, std::size_t i) : slots_(slots), i_(i) { _skip(); }
        reference operator*() const { return *(*slots_)[i_]; }
        pointer operator->() const { return &*(*slots_)[i_]; }
        Iter& operator++() {
            ++i_;
            _skip();
            return *this;
        }
        Iter operator++(int) {
            Iter t = *this;
            ++*this;
            return t;
        }
        bool operator==(const Iter& o) const { return i_ == o.i_; }
        bool operator!=(const Iter& o) const { return i_ != o.i_; }

      private:
        void _skip() {
            while (slots_ && i_ < slots_->size() && !(*slots_)[i_]) ++i_;
        }
        Slots* slots_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    OrderedDictionary() = default;

    std::size_t size() const { return index_.size(); }
    int Count() const { return static_cast<int>(index_.size()); }
    bool empty() const { return index_.empty(); }

    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
    // Room for n keys without regrowing; the order rules stay as they are.
    void Reserve(std::size_t n) {
        slots_.reserve(n);
        index_.reserve(n);
    }

    // Adds a new key; false when the key is already present (nothing changes).
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        _insertNew(key, std::move(value));
        return true;
    }

    // Insert or replace; a replaced value keeps its slot.
    void Set(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            slots_[it->second]->second = std::move(value);
        } else {
            _insertNew(key, std::move(value));
        }
    }

    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return slots_[it->second]->second;
        return _insertNew(key, V{});
    }

    // Throws std::out_of_range when the key is absent.
    V& At(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("key not found in dictionary");
        return slots_[it->second]->second;
    }
    const V& At(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("key not found in dictionary");
        return slots_[it->second]->second;
    }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }

    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (!v) return false;
        out = *v;
        return true;
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        std::size_t slot = it->second;
        index_.erase(it);
        slots_[slot].reset();
        free_.push_back(slot);
        return true;
    }

    void Clear() {
        slots_.clear();
        free_.clear();
        index_.clear();
    }

    // Keys and values in enumeration order (copies).
    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(size());
        for (const auto& kv : *this) out.push_back(kv.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(size());
        for (const auto& kv : *this) out.push_back(kv.second);
        return out;
    }

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

    bool operator==(const OrderedDictionary& o) const {
        if (size() != o.size()) return false;
        auto a = begin();
        auto b = o.begin();
        for (; a != end(); ++a, ++b) {
            if (!Eq{}(a->first, b->first) || !(a->second == b->second)) return false;
        }
        return true;
    }

  private:
    V& _insertNew(const K& key, V value) {
        std::size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        } else {
            slot = slots_.size();
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, slot);
        return slots_[slot]->second;
    }

    std::vector<std::optional<Entry>> slots_;
    std::vector<std::size_t> free_;  // most recently freed last
    std::unordered_map<K, std::size_t, Hash, Eq> index_;
};

}  // namespace engine
