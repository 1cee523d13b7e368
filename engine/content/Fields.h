#pragma once

#include <type_traits>

/// Lists a type's fields once, for YAML, XML, JSON, copying and animation. Put it in the public part; the fields
/// themselves may be private. A base class's fields are included by themselves. See TypeInfo.h for what they may be.
#define FIELDS(Type, ...)                                                                                              \
    template <class Derived>                                                                                           \
        requires(!std::is_same_v<Derived, Type>)                                                                       \
    friend Type* ListedBaseOf(Type* base, Derived*)                                                                    \
    {                                                                                                                  \
        return base;                                                                                                   \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visitor)                                                                                 \
    {                                                                                                                  \
        visitor(static_cast<Type*>(this), #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                    \
    }

/// Lists the methods that content may call by name, from a button or an animator's event. Each takes nothing, or one
/// value that YAML can give. A base class's methods are included by themselves.
#define METHODS(Type, ...)                                                                                             \
    template <class Derived>                                                                                           \
        requires(!std::is_same_v<Derived, Type>)                                                                       \
    friend Type* CallableBaseOf(Type* base, Derived*)                                                                  \
    {                                                                                                                  \
        return base;                                                                                                   \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    static void VisitMethods(Visitor& visitor)                                                                         \
    {                                                                                                                  \
        visitor(static_cast<Type*>(nullptr), #__VA_ARGS__ BRUMVEX_RESCAN(BRUMVEX_POINTERS(Type, __VA_ARGS__)));        \
    }

// Turns up to 40 names into pointers to members.
#define BRUMVEX_POINTERS(Type, first, ...) , &Type::first __VA_OPT__(BRUMVEX_MORE BRUMVEX_PARENS(Type, __VA_ARGS__))
#define BRUMVEX_MORE() BRUMVEX_POINTERS
#define BRUMVEX_PARENS ()
#define BRUMVEX_RESCAN(...) BRUMVEX_RESCAN3(BRUMVEX_RESCAN3(BRUMVEX_RESCAN3(__VA_ARGS__)))
#define BRUMVEX_RESCAN3(...) BRUMVEX_RESCAN2(BRUMVEX_RESCAN2(BRUMVEX_RESCAN2(__VA_ARGS__)))
#define BRUMVEX_RESCAN2(...) BRUMVEX_RESCAN1(BRUMVEX_RESCAN1(BRUMVEX_RESCAN1(__VA_ARGS__)))
#define BRUMVEX_RESCAN1(...) __VA_ARGS__

#define BRUMVEX_JOIN(a, b) BRUMVEX_JOIN_EXPANDED(a, b)
#define BRUMVEX_JOIN_EXPANDED(a, b) a##b
/// Evaluates a registration before `main`.
#define BRUMVEX_AT_START(...) [[maybe_unused]] static const bool BRUMVEX_JOIN(registered, __COUNTER__) = (__VA_ARGS__);
