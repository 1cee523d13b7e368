#pragma once

#include "game/core/interface/Panels.h"
#include "game/core/toolkit/InspectorDictionary.h"

#include <map>

// Three ways to show one view out of several. A switch hides them all, shows the chosen one and raises `onSwitched`,
// also when that one was already showing.

namespace brumvex {

/// Names its views by their class.
template <class TBaseView>
class ViewsManager {
public:
    Event<TBaseView&> onSwitched;

    void AddView(Ref<TBaseView> view) { _views.push_back(std::move(view)); }
    const std::vector<Ref<TBaseView>>& Views() const { return _views; }
    Ref<TBaseView> Current() const { return _current; }

    /// The first view that is a T.
    template <class T>
    Ref<T> Get() const
    {
        for (const Ref<TBaseView>& view : _views) {
            if (const Ref<T> match = view.template As<T>())
                return match;
        }
        return {};
    }

    void HideAll()
    {
        for (const Ref<TBaseView>& view : _views)
            view->Hide();
    }

    template <class T>
    T& SwitchTo()
    {
        HideAll();
        T& view = *Get<T>();
        _current = view;
        view.Show();
        onSwitched.Raise(view);
        return view;
    }

private:
    std::vector<Ref<TBaseView>> _views;
    Ref<TBaseView> _current;
};

/// Names its views by values that code registers.
template <class TEnum>
class EnumViewsManager {
public:
    Event<IPanel&> onSwitched;
    TEnum CurrentViewType{}; ///< Changes before the view shows

    void AddView(TEnum type, Ref<IPanel> view) { _views[type] = std::move(view); }
    auto Views() const { return std::views::values(_views); }
    IPanel& Current() const { return *_views.at(CurrentViewType); }

    void HideAll()
    {
        for (const Ref<IPanel>& view : Views())
            view->Hide();
    }

    void SwitchTo(TEnum type)
    {
        HideAll();
        CurrentViewType = type;
        Current().Show();
        onSwitched.Raise(Current());
    }

private:
    std::map<TEnum, Ref<IPanel>> _views;
};

/// Names its views by values that content gives: `{views: {Locked: LockedView, Open: OpenView}}`.
template <NamedEnum TEnum, class TBaseView = AbstractPanel>
class InspectorViewsManager {
public:
    InspectorDictionary<TEnum, Ref<TBaseView>> views;
    Event<TEnum> onSwitched;
    TEnum CurrentViewType{}; ///< Changes after the view has shown

    FIELDS(InspectorViewsManager, views)

    TBaseView& operator[](TEnum key) const { return *views[key]; }
    auto Keys() const { return views.Keys(); }
    auto Views() const { return views.Values(); }
    TBaseView& Current() const { return *views[CurrentViewType]; }

    void HideAll()
    {
        for (const Ref<TBaseView>& view : Views())
            view->Hide();
    }

    void SwitchTo(TEnum key)
    {
        HideAll();
        views[key]->Show();
        CurrentViewType = key;
        onSwitched.Raise(key);
    }
};

} // namespace brumvex
