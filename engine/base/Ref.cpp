/*
 * Keeps a counted cell for each tracked object, which outlives the object until the last lifeline
 * lets go.
 */
#include "engine/base/Ref.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace brumvex {

void Lifeline::Release()
{
    if (_cell && --_cell->holders == 0)
        delete _cell;
}

Tracked::Tracked()
{
    _life._cell = new Lifeline::Cell{this, 1};
}

Tracked::~Tracked()
{
    MarkGone();
}

void ThrowEmptyRef(const char* function, bool wasSet)
{
    const std::string_view signature = function;
    // From "[T = brumvex::Door]" this leaves "Door": what follows the last "= ", less the closing
    // bracket.
    const std::size_t start = signature.rfind("= ") + 2;
    const std::string type = ReplaceAll(signature.substr(start, signature.size() - start - 1), "brumvex::", "");
    throw Error(fmt::format("Used a reference to {} that {}", type, wasSet ? "is gone" : "is empty"));
}

} // namespace brumvex
