/*
 * Keeps the enabled drawables in one unsorted list, where each knows its slot and can leave
 * without a search.
 */
#include "engine/render/Drawable.h"

#include "engine/base/Services.h"

namespace brumvex {
namespace {

struct EnabledDrawables {
    std::vector<Drawable*> list;
};

} // namespace

std::span<Drawable* const> Drawable::All()
{
    return Service<EnabledDrawables>().list;
}

void Drawable::OnEnable()
{
    auto& list = Service<EnabledDrawables>().list;
    _slot = list.size();
    list.push_back(this);
}

void Drawable::OnDisable()
{
    auto& list = Service<EnabledDrawables>().list;
    if (_slot >= list.size() || list[_slot] != this)
        return; // A subclass's OnEnable gave up before it came here.
    // The last one fills the gap and learns its new slot: of four, removing 1 moves 3 there.
    list[_slot] = list.back();
    list[_slot]->_slot = _slot;
    list.pop_back();
}

} // namespace brumvex
