#pragma once

#include "engine/base/Strings.h"
#include "engine/content/Table.h"
#include "game/core/toolkit/AbstractConfig.h"

namespace brumvex {

template <class T>
T& AbstractConfig<T>::Instance()
{
    return Table<T>();
}

} // namespace brumvex

/// For the .cpp of an `AbstractConfig`, inside the namespace and before any use of it: makes its reader, and has the
/// content check read it.
#define DEFINE_CONFIG(Type)                                                                                            \
    template <>                                                                                                        \
    const char* const AbstractConfig<Type>::kTableName = #Type;                                                        \
    template Type& AbstractConfig<Type>::Instance();                                                                   \
    REGISTER_TABLE(Type)
