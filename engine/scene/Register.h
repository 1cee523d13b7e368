#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/scene/Component.h"

// For the .cpp of a component: makes its type known to content.
namespace brumvex {

/// A method that content can call by name.
struct MethodInfo {
    std::string name;
    TypeGetter argument; ///< Null if it takes none
    std::function<void(Component&, const Node& argument)> call;
};

struct ComponentType {
    std::string name;
    const std::type_info* id;
    std::unique_ptr<Component> (*make)();
    TypeGetter type; ///< Describes the whole object, `dynamic_cast<void*>(&component)`; null without FIELDS
    std::vector<MethodInfo> methods;

    /// Null if no such type is registered.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(const Component& component);
    const MethodInfo* FindMethod(std::string_view method) const;
};

bool RegisterComponentType(ComponentType type);

/// Gives object descriptions one more key, such as `model`. It is applied to the new, inactive object before its
/// components and children, so those can add to what it builds.
bool RegisterObjectKey(std::string key, void (*apply)(Object&, const Node&));

namespace reflection {

struct MethodCollector {
    std::vector<MethodInfo> methods;

    template <class Type, class... Method>
    void operator()(Type* self, const char* names, Method... method)
    {
        if constexpr (requires { CallableBaseOf(self, self); })
            std::remove_pointer_t<decltype(CallableBaseOf(self, self))>::VisitMethods(*this);
        (Add<Type>(method), ...);
        NameLast(names);
    }

    template <class Type, class Method>
        requires std::is_invocable_v<Method, Type&> || std::is_invocable_v<Method>
    void Add(Method method)
    {
        methods.push_back({{}, nullptr, [method]([[maybe_unused]] Component& component, const Node&) {
                               if constexpr (std::is_invocable_v<Method>)
                                   method();
                               else
                                   (dynamic_cast<Type&>(component).*method)();
                           }});
    }

    template <class Type, class Result, class Class, class Argument>
    void Add(Result (Class::*method)(Argument))
    {
        using Value = std::remove_cvref_t<Argument>;
        methods.push_back({{}, &TypeOf<Value>, [method](Component& component, const Node& argument) {
                               (dynamic_cast<Type&>(component).*method)(Read<Value>(argument));
                           }});
    }

    template <class Type, class Result, class Class, class Argument>
    void Add(Result (Class::*method)(Argument) const)
    {
        using Value = std::remove_cvref_t<Argument>;
        methods.push_back({{}, &TypeOf<Value>, [method](Component& component, const Node& argument) {
                               (dynamic_cast<Type&>(component).*method)(Read<Value>(argument));
                           }});
    }

    void NameLast(const char* names);
};

template <class T>
ComponentType DescribeComponent(const char* name)
{
    ComponentType type{name, &typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
    if constexpr (Listed<T>)
        type.type = &TypeOf<T>;
    MethodCollector collector;
    if constexpr (requires { T::VisitMethods(collector); })
        T::VisitMethods(collector);
    type.methods = std::move(collector.methods);
    return type;
}

} // namespace reflection
} // namespace brumvex

/// Write it once, inside the namespace, where the targets of all the type's `Ref` fields are complete.
#define REGISTER_COMPONENT(Type)                                                                                       \
    BRUMVEX_AT_START(::brumvex::RegisterComponentType(::brumvex::reflection::DescribeComponent<Type>(#Type)))
