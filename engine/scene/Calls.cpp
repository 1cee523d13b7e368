/*
 * Turns a call written as text into method calls on an object's components. `Rewrite` splits the
 * text into a target reference and the rest; `Verify` and `Invoke` each parse that rest again and
 * look up receivers through the same two helpers, so both judge a call by the same rules.
 */
#include "engine/scene/Calls.h"

#include "engine/scene/Register.h"

namespace brumvex {
namespace {

struct Invocation {
    std::string method;
    Node argument;
};

// `SetActive(false)` has its bracket at 9 and a length of 16, so the argument is the 5 characters
// from 10 on. `Hide` and `Hide()` both give a null argument.
Invocation Parse(const Node& node)
{
    const std::string& text = node.Text();
    const std::size_t open = text.find('(');
    if (open == text.npos || text.ends_with("()"))
        return {text.substr(0, open), Node::MakeNull(node.Source())};
    if (!text.ends_with(')'))
        node.Fail(fmt::format("the bracket in '{}' is not closed", text));
    return {text.substr(0, open), Node::MakeScalar(text.substr(open + 1, text.size() - open - 2), node.Source())};
}

using Receivers = std::vector<std::pair<Ref<Component>, const MethodInfo*>>;

Receivers FindReceivers(const Object& object, std::string_view name)
{
    Receivers receivers;
    for (Component* component : object.Components()) {
        const ComponentType* type = ComponentType::Of(*component);
        if (const MethodInfo* method = type ? type->FindMethod(name) : nullptr)
            receivers.emplace_back(component, method);
    }
    return receivers;
}

} // namespace

void Call::Invoke() const
{
    if (!target)
        return;
    const Invocation call = Parse(text);
    const Receivers receivers = FindReceivers(*target, call.method);
    // The object's own `SetActive` is a fallback: a component method of that name takes its place.
    if (receivers.empty() && call.method == "SetActive")
        target->SetActive(call.argument.Bool());
    for (const auto& receiver : receivers) {
        // An earlier receiver may have destroyed this one, so each is tested just before its turn.
        if (receiver.first)
            Guarded([&] { receiver.second->call(*receiver.first, call.argument); });
    }
}

void Call::Verify() const
{
    const Invocation call = Parse(text);
    const Receivers receivers = FindReceivers(*target, call.method);
    if (receivers.empty() && call.method == "SetActive")
        call.argument.Bool();
    else if (receivers.empty())
        text.Fail(fmt::format("no component of {} has a method '{}'", target->Path(), call.method));
    // Several components may answer to the name, and one that disagrees about the argument fails
    // the whole call.
    for (const auto& [component, method] : receivers) {
        if ((method->argument != nullptr) != bool(call.argument))
            text.Fail(fmt::format("{} takes {}", call.method, method->argument ? "a value" : "no value"));
    }
}

Node Call::Rewrite(const Node& written)
{
    const std::string& text = written.Text();
    // The dot is sought only before the bracket, so `Door.Open(1.5)` splits into `Door` and
    // `Open(1.5)`.
    const std::size_t dot = text.substr(0, text.find('(')).rfind('.');
    const bool isOwn = dot == text.npos;
    return Node::MakeList({Node::MakeScalar(isOwn ? "." : text.substr(0, dot), written.Source()),
                           Node::MakeScalar(isOwn ? text : text.substr(dot + 1), written.Source())},
                          written.Source());
}

void Calls::Invoke() const
{
    // A call may change the list.
    for (const Call& call : std::vector<Call>(*this))
        call.Invoke();
}

Node Calls::Rewrite(const Node& written)
{
    return written.IsScalar() ? Node::MakeList({written}, written.Source()) : written;
}

} // namespace brumvex
