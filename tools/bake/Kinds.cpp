#include "tools/bake/Baker.h"
#include "tools/bake/art/Atlas.h"
#include "tools/bake/models/Recipes.h"
#include "tools/bake/sounds/SoundKinds.h"

namespace brumvex::bake {

std::vector<Kind> AllKinds()
{
    std::vector<Kind> kinds;
    kinds.push_back(ModelKind());
    kinds.push_back(AtlasKind());
    kinds.push_back(SoundKind());
    kinds.push_back(MusicKind());
    return kinds;
}

} // namespace brumvex::bake
