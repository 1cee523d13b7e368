#pragma once

#include "engine/base/Services.h"
#include "engine/content/Checks.h"
#include "engine/content/Content.h"
#include "engine/content/TypeInfo.h"

namespace brumvex {

/// The design table `tables/<T::kTableName>.yaml`, read on first use and owned by the running engine. A faulty or
/// missing table throws a `ContentError`. Wrap the call in a function of T's own .cpp, to keep its users quick to
/// build.
template <class T>
T& Table()
{
    struct Loaded {
        Loaded() { Read(Content::Expand(Content::Document("tables", T::kTableName)), table); }
        T table{};
    };
    return Service<Loaded>().table;
}

template <class T>
void CheckTable([[maybe_unused]] Faults& faults)
{
    [[maybe_unused]] T& table = Table<T>();
    if constexpr (requires { table.Check(faults); })
        table.Check(faults);
}

} // namespace brumvex

/// Has the content check read a table, and call its `void Check(Faults&) const` if it has one.
#define REGISTER_TABLE(Type) REGISTER_CHECK(&::brumvex::CheckTable<Type>)
