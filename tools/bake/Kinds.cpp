#include "tools/bake/Baker.h"
#include "tools/bake/art/Atlas.h"
#include "tools/bake/levels/Levels.h"
#include "tools/bake/models/Recipes.h"
#include "tools/bake/sounds/SoundKinds.h"

namespace brumvex::bake {

std::vector<Kind> AllKinds()
{
    // The slowest come first, so that the cores finish together.
    return {MusicKind(), LevelKind(), AtlasKind(), ModelKind(), SoundKind()};
}

} // namespace brumvex::bake
