#include "tools/bake/Baker.h"

namespace brumvex::bake {

std::vector<Kind> AllKinds()
{
    return {};
}

} // namespace brumvex::bake
