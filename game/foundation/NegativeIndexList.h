#pragma once
// A read view over a list addressed by negative indexes: -1 is the first element, -2 the second.
// Index 0 and above, and indexes below -Count, give the empty value of T. The view keeps the list
// it was given; whoever replaces that list builds a new view.
#include <vector>

template <class T> class NegativeIndexList
{
public:
    NegativeIndexList() = default;
    explicit NegativeIndexList(const std::vector<T>& list) : list2(&list) {}

    T operator[](int index) const
    {
        if (!list2 || index >= 0 || index < -Count())
            return T{};
        return (*list2)[static_cast<size_t>(-index - 1)];
    }
    int Count() const { return list2 ? static_cast<int>(list2->size()) : 0; }
    const std::vector<T>& CombinedList() const { return list2 ? *list2 : empty(); }
    auto begin() const { return CombinedList().begin(); }
    auto end() const { return CombinedList().end(); }

private:
    static const std::vector<T>& empty()
    {
        static const std::vector<T> none;
        return none;
    }
    const std::vector<T>* list2 = nullptr;
};
