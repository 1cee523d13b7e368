#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/CustomExtensions.h"

namespace brumvex {

/// Builds a list in the interface from copies of one template, whose top object has a T.
template <class T>
class IerarchyItems {
public:
    Template itemTemplate;
    Ref<Object> PlaceHolder; ///< The parent of the copies

    FIELDS(IerarchyItems, itemTemplate, PlaceHolder)

    /// In the order they were made.
    const std::vector<Ref<T>>& InstantietedPrefabsInPlaceHolder() const { return _items; }
    int CountInstantieted() const { return int(_items.size()); }
    /// -1 if it is not one of them.
    int IndexOf(const T& element) const { return brumvex::IndexOf(_items, &element); }

    T& CreateNewItem() { return *_items.emplace_back(Instantiate(itemTemplate, PlaceHolder).template Get<T>()); }
    /// Copies that exist keep their look.
    void ChangePrefab(Template newPref) { itemTemplate = std::move(newPref); }

    /// It leaves the list at once, and the world at the end of the frame.
    void DestroyAt(int index)
    {
        if (const Ref<T> item = _items.at(index))
            Destroy(item->Owner());
        _items.erase(_items.begin() + index);
    }

    void DestroyAll()
    {
        while (!_items.empty())
            DestroyAt(0);
    }

private:
    std::vector<Ref<T>> _items;
};

/// A component that owns such a list, and reports what it creates.
template <class T>
class UIElementsVizualizerLine : public Component {
public:
    IerarchyItems<T> ierarchyItems;
    Event<T&> onGeneratedElement;

    FIELDS(UIElementsVizualizerLine, ierarchyItems)

    const std::vector<Ref<T>>& Elements() const { return ierarchyItems.InstantietedPrefabsInPlaceHolder(); }
    T& GetByIndex(int index) const { return *Elements().at(index); }
    int IndexOf(const T& element) const { return ierarchyItems.IndexOf(element); }

    T& CreateNewVizualizedElement()
    {
        T& element = ierarchyItems.CreateNewItem();
        onGeneratedElement.Raise(element);
        return element;
    }

    void DestroyAll() { ierarchyItems.DestroyAll(); }
    /// For a subclass that can redraw its elements.
    virtual void Refresh() { throw Error("A plain line cannot refresh its elements"); }
};

/// Fills lines of a fixed length one after another, and counts their elements through.
template <class TLine, class TElement>
class UIElementsVizualizerLines : public Tracked {
public:
    IerarchyItems<TLine> ierarchyItemsLines;
    Event<TElement&> onGeneratedElmenent;
    Event<> onDestroyedAll;
    Event<> onRefresh;

    FIELDS(UIElementsVizualizerLines, ierarchyItemsLines)

    explicit UIElementsVizualizerLines(int maxElemsInLine = 3) : _lineLength(maxElemsInLine) {}

    const std::vector<Ref<TLine>>& Lines() const { return ierarchyItemsLines.InstantietedPrefabsInPlaceHolder(); }

    std::vector<Ref<TElement>> Elements() const
    {
        std::vector<Ref<TElement>> elements;
        for (const Ref<TLine>& line : Lines())
            elements.insert(elements.end(), line->Elements().begin(), line->Elements().end());
        return elements;
    }

    TElement& GetByIndex(int index) const { return Lines().at(index / _lineLength)->GetByIndex(index % _lineLength); }

    // Empty, or -1, for an element of no line.

    Ref<TLine> GetLineContains(const TElement& element) const
    {
        const auto* line = Find(Lines(), [&](const Ref<TLine>& other) { return other->IndexOf(element) >= 0; });
        return line ? *line : Ref<TLine>();
    }

    int IndexLineOf(const TElement& element) const
    {
        const Ref<TLine> line = GetLineContains(element);
        return line ? ierarchyItemsLines.IndexOf(*line) : -1;
    }

    int IndexOf(const TElement& element) const
    {
        const int line = IndexLineOf(element);
        return line < 0 ? -1 : line * _lineLength + Lines()[line]->IndexOf(element);
    }

    TLine& CreateNewLine()
    {
        TLine& line = ierarchyItemsLines.CreateNewItem();
        line.onGeneratedElement.Add(this, [this](TElement& element) { onGeneratedElmenent.Raise(element); });
        return line;
    }

    TElement& CreateNewVizualizedElement()
    {
        const bool hasRoom = !Lines().empty() && std::ssize(Lines().back()->Elements()) < _lineLength;
        return (hasRoom ? *Lines().back() : CreateNewLine()).CreateNewVizualizedElement();
    }

    void DestroyAll()
    {
        for (const Ref<TLine>& line : Lines())
            line->onGeneratedElement.RemoveAll(this);
        ierarchyItemsLines.DestroyAll();
        onDestroyedAll.Raise();
    }

    void Refresh()
    {
        for (const Ref<TLine>& line : Lines())
            line->Refresh();
        onRefresh.Raise();
    }

private:
    int _lineLength;
};

/// The innermost of a chain of decorators: it hands its data on unchanged.
template <class T>
class DecoratorT {
public:
    explicit DecoratorT(T data) : _data(std::move(data)) {}
    virtual ~DecoratorT() = default;

    virtual T Build() const { return _data; }

private:
    T _data;
};

} // namespace brumvex
