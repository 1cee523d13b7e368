#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace brumvex {

/// Walks a `Records` or a `Selection` by position, so the list may grow meanwhile.
template <class List, class T>
class RecordIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    RecordIterator() = default;
    explicit RecordIterator(const List& list) : _list(&list), _record(list.Seek(_index)) {}

    T& operator*() const { return *_record; }
    T* operator->() const { return _record; }
    RecordIterator& operator++()
    {
        _record = _list->Seek(++_index);
        return *this;
    }
    RecordIterator operator++(int)
    {
        const RecordIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const RecordIterator& other) const { return _record == other._record; }

private:
    const List* _list = nullptr;
    std::size_t _index = 0;
    T* _record = nullptr; ///< Null at the end
};

/// A list whose records never move. Screens hold on to records and change them in place, so even a removed record stays
/// valid for as long as the list. Copying the list copies the records.
template <class T>
class Records {
public:
    using value_type = T;
    using iterator = RecordIterator<Records, T>;
    using const_iterator = iterator;

    Records() = default;
    Records(Records&&) noexcept = default;
    Records(const Records& other) { *this = other; }
    Records& operator=(const Records& other)
    {
        if (this == &other)
            return *this;
        clear();
        for (const T& record : other)
            push_back(record);
        return *this;
    }

    std::size_t size() const { return _records.size(); }
    bool empty() const { return _records.empty(); }
    /// Throws past the end.
    T& operator[](std::size_t index) const { return *_records.at(index); }
    T& front() const { return (*this)[0]; }
    T& back() const { return (*this)[size() - 1]; }
    iterator begin() const { return iterator(*this); }
    iterator end() const { return {}; }

    T& push_back(T record) { return *_records.emplace_back(std::make_unique<T>(std::move(record))); }
    void clear() { resize(0); }
    /// Appends default records, or removes the last ones.
    void resize(std::size_t count)
    {
        while (size() < count)
            push_back(T());
        while (size() > count)
            RemoveAt(size() - 1);
    }

    /// Puts a new record in the place of another.
    T& Replace(std::size_t index, T record)
    {
        _removed.push_back(std::move(_records.at(index)));
        _records[index] = std::make_unique<T>(std::move(record));
        return *_records[index];
    }
    void RemoveAt(std::size_t index)
    {
        _removed.push_back(std::move(_records.at(index)));
        _records.erase(_records.begin() + std::ptrdiff_t(index));
    }
    template <class Test>
    void RemoveIf(Test test)
    {
        for (std::size_t index = 0; index < size();) {
            if (test(*_records[index]))
                RemoveAt(index);
            else
                ++index;
        }
    }
    /// Removes that very record; false if it is not in the list.
    bool Remove(const T& record)
    {
        const std::size_t before = size();
        RemoveIf([&](const T& other) { return &other == &record; });
        return size() < before;
    }

    /// The first record that passes, or null.
    template <class Test>
    T* FindIf(Test test) const
    {
        for (const std::unique_ptr<T>& record : _records) {
            if (test(*record))
                return record.get();
        }
        return nullptr;
    }
    /// The first record whose field has that value, or null: `cars.Find(&Car::ID, 3)`.
    template <class Field, class Value>
    T* Find(Field field, const Value& value) const
    {
        return FindIf([&](const T& record) { return record.*field == value; });
    }

    /// Null past the end.
    T* Seek(std::size_t index) const { return index < size() ? _records[index].get() : nullptr; }

private:
    std::vector<std::unique_ptr<T>> _records;
    std::vector<std::unique_ptr<T>> _removed;
};

/// The records of a list that pass some tests. It looks at the live list only as it is walked.
template <class T>
class Selection {
public:
    using value_type = T;
    using iterator = RecordIterator<Selection, T>;
    using const_iterator = iterator;
    using Test = std::function<bool(const T&)>;

    Selection(const Records<T>& records) : _at([&records](std::size_t index) { return records.Seek(index); }) {}
    Selection(std::vector<T*> records)
        : _at([list = std::move(records)](std::size_t index) { return index < list.size() ? list[index] : nullptr; })
    {}

    Selection Where(Test test) const
    {
        Selection narrowed = *this;
        narrowed._tests.push_back(std::move(test));
        return narrowed;
    }

    iterator begin() const { return iterator(*this); }
    iterator end() const { return {}; }
    std::size_t size() const { return std::size_t(std::distance(begin(), end())); }
    bool empty() const { return !First(); }
    /// Null if there is none.
    T* First() const { return begin().operator->(); }
    /// The records that pass now.
    std::vector<T*> ToList() const
    {
        std::vector<T*> list;
        for (T& record : *this)
            list.push_back(&record);
        return list;
    }

    /// Moves `index` on to the next record that passes; null past the end.
    T* Seek(std::size_t& index) const
    {
        T* record = _at(index);
        while (record && !Passes(*record))
            record = _at(++index);
        return record;
    }

private:
    bool Passes(const T& record) const
    {
        for (const Test& test : _tests) {
            if (!test(record))
                return false;
        }
        return true;
    }

    std::function<T*(std::size_t)> _at;
    std::vector<Test> _tests;
};

} // namespace brumvex
