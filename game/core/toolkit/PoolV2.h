#pragma once

#include "engine/base/Strings.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/Pool.h"
#include "game/core/toolkit/PoolElement.h"

#include <map>

namespace brumvex {

class BaseCollectible;
class Bomb;
class Bullet;
class Car_Enemy;
class Explotion;
class Projectile;
class Trap;

/// The copies of one template. In YAML it is the template's name; the template is built when it is first needed.
class ItemPool {
public:
    /// The oldest free copy, or else a new one in the active scene, marked as used. The caller places and activates
    /// it. A new copy is as active as its template, so pooled templates usually say `active: false`.
    Object& Get();
    const Template& Original() const { return _template; }

    void Load(const Node& node) { _template.Load(node); }

private:
    /// Drops the copies that went with their scenes, and numbers the others again.
    void ForgetDestroyed();

    struct Copy {
        Ref<IPoolElement> item;
        Ref<Object> object; ///< The item's own, kept so that handing it out asks no cast
    };

    Template _template;
    std::vector<Copy> _items;
    /// No copy before this one is free: each free copy moves it back to its own place, so a search starts there.
    std::shared_ptr<std::size_t> _firstFree = std::make_shared<std::size_t>(0);
};

void LogUndefinedPoolKind(const std::type_info& kinds, const std::type_info& item, const std::string& kind);

/// One pool for each kind. In YAML: `{kind: template}`.
template <class Kind, class Item>
struct PoolMap : std::map<Kind, ItemPool> {
    /// Empty, with a logged error, if the kind has no pool.
    Ref<Item> Get(Kind kind)
    {
        const auto found = this->find(kind);
        if (found != this->end())
            return found->second.Get().template Get<Item>();
        LogUndefinedPoolKind(typeid(Kind), typeid(Item), EnumName(kind));
        return {};
    }
};

/// Where every short-lived object of a level comes from: `PoolV2::Instance().Bombs.Get(kind)`. The pools are listed in
/// the template "PoolV2" and outlive the scenes; the copies go with the scene that they were made in.
class PoolV2 : public Component {
public:
    PoolMap<Pool::Collectible, BaseCollectible> Collectibles;
    PoolMap<Pool::BulletType, Bullet> Bullets;
    PoolMap<Pool::Bomb, Bomb> Bombs;
    PoolMap<Pool::Enemy, Car_Enemy> Enemies;
    PoolMap<Pool::Exp, Explotion> Explotions;
    PoolMap<Pool::GFXs, GFX> GFXs;
    PoolMap<Pool::ProjectilesImpacts, Projectile> Projectiles;
    PoolMap<Pool::Traps, Trap> Traps;

    FIELDS(PoolV2, Collectibles, Bullets, Bombs, Enemies, Explotions, GFXs, Projectiles, Traps)

    static PoolV2& Instance();
    /// Makes the pools ahead of their first use.
    static void Init() { Instance(); }
};

} // namespace brumvex
