#pragma once
// A run-time array as the program's globals use it: its own list of
// dimensions, elements row-major, indexes 1-based and checked. A bad index is
// a programming fault, so it throws instead of reading a neighbour's cell.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

template <class T>
class RtArray {
public:
    RtArray() : dims_{0} {}
    explicit RtArray(std::vector<int> dims) { reset(std::move(dims)); }

    // Fresh dimensions, every element zero (an empty text for texts).
    void reset(std::vector<int> dims) {
        dims_ = std::move(dims);
        elems_.assign(count_of(dims_), T{});
    }
    // Whole-array assignment of a constant table: dimensions and elements.
    void assign(std::vector<int> dims, std::vector<T> elems) {
        if (count_of(dims) != elems.size()) throw std::invalid_argument("RtArray: table size does not match its dimensions");
        dims_ = std::move(dims);
        elems_ = std::move(elems);
    }
    void assign(std::vector<T> elems) {
        int n = static_cast<int>(elems.size());
        assign({n}, std::move(elems));
    }
    // New dimensions keeping the elements in storage order.
    void redim(std::vector<int> dims) {
        dims_ = std::move(dims);
        elems_.resize(count_of(dims_), T{});
    }
    void clear() { dims_ = {0}; elems_.clear(); }

    const std::vector<int>& dims() const { return dims_; }
    std::size_t size() const { return elems_.size(); }
    const std::vector<T>& elements() const { return elems_; }

    template <class... I>
    T& operator()(I... idx) { return elems_[offset({static_cast<int>(idx)...})]; }
    template <class... I>
    const T& operator()(I... idx) const { return elems_[offset({static_cast<int>(idx)...})]; }

private:
    static std::size_t count_of(const std::vector<int>& dims) {
        std::size_t n = 1;
        for (int d : dims) {
            if (d < 0) throw std::invalid_argument("RtArray: negative dimension");
            n *= static_cast<std::size_t>(d);
        }
        return n;
    }
    std::size_t offset(std::initializer_list<int> idx) const {
        if (idx.size() != dims_.size()) throw std::out_of_range("RtArray: wrong number of indexes");
        std::size_t off = 0;
        std::size_t k = 0;
        for (int i : idx) {
            if (i < 1 || i > dims_[k]) throw std::out_of_range("RtArray: index " + std::to_string(i) + " outside 1.." + std::to_string(dims_[k]));
            off = off * static_cast<std::size_t>(dims_[k]) + static_cast<std::size_t>(i - 1);
            ++k;
        }
        return off;
    }
    std::vector<int> dims_;
    std::vector<T> elems_;
};

}  // namespace qv
