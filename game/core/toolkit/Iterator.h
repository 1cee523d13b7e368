#pragma once

#include <vector>

namespace brumvex {

/// A cursor over a list that it does not own. It starts before the first element.
template <class T>
class Iterator {
public:
    explicit Iterator(const std::vector<T>& list) : _list(&list) {}

    /// False once it has left the list.
    bool MoveNext() { return ++_index < Count(); }
    void Reset() { _index = -1; }

    int Index() const { return _index; }
    const T& Current() const { return _list->at(_index); }
    const T& First() const { return _list->at(0); }
    const T& Last() const { return _list->at(Count() - 1); }
    bool IsFirst() const { return _index == 0; }
    bool IsLast() const { return _index + 1 == Count(); }

private:
    int Count() const { return int(_list->size()); }

    const std::vector<T>* _list;
    int _index = -1;
};

} // namespace brumvex
