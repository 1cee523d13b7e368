/*
 * Reads YAML nodes into values and copies values, knowing them only as a `void*` and a `TypeInfo`.
 * `NodeReader::Read` picks a way by what the type's description offers; the helpers for records,
 * lists and maps call it again for each part, so a value is filled from the outside in. References
 * are left to the reader's callback. `CopyValue` walks the same descriptions, and the functions in
 * `reflection` supply them with field offsets and with the text form of enumerations.
 */
#include "engine/content/TypeInfo.h"

#include "engine/base/Strings.h"

namespace brumvex {
namespace {

using Kind = TypeInfo::Kind;

std::string Expectation(const TypeInfo& type)
{
    switch (type.kind) {
    case Kind::Bool: return "true or false";
    case Kind::Integer: return "a whole number";
    case Kind::Real: return "a number";
    case Kind::Enum: {
        std::vector<std::string_view> names;
        for (const EnumInfo::Entry& entry : type.enumInfo->Entries())
            names.push_back(entry.name);
        return fmt::format("one of {}", fmt::join(names, ", "));
    }
    default: return "a " + type.Name();
    }
}

void ReadScalar(const Node& node, void* value, const TypeInfo& type)
{
    // An empty value in YAML is null, and `Text()` throws on null, so for text it is turned into
    // "" here.
    const bool isEmptyText = node.IsNull() && type.kind == Kind::Text;
    // Saves may hold numbers that an enumeration has no name for, and floats that are no numbers; content may not.
    const bool isAllowed = node.IsScalar() && (type.kind != Kind::Real || !std::isnan(node.Float())) &&
                           (type.kind != Kind::Enum || type.enumInfo->ValueOf(node.Text()));
    if (isEmptyText ? !type.fromText(value, "") : !isAllowed || !type.fromText(value, node.Text()))
        node.Fail(fmt::format("expected {}, found {:.60}", Expectation(type), node.ToYaml()));
}

void ReadRecord(const NodeReader& reader, const Node& node, void* record, const TypeInfo& type)
{
    // The list form goes by position: for fields a, b and c, `[1, 2]` sets a and b and leaves c as
    // it was. Null has no entries, so it changes no field, yet `afterLoad` still runs.
    const std::vector<FieldInfo>& fields = type.fields(record);
    if (node.IsList()) {
        if (node.Items().size() > fields.size())
            node.Fail(fmt::format("{} has only {} fields", type.Name(), fields.size()));
        for (std::size_t i = 0; i < node.Items().size(); ++i)
            reader.Read(node.Items()[i], fields[i].In(record), fields[i].type());
    } else {
        for (const auto& [key, value] : node.Entries()) {
            const FieldInfo* field = type.FindField(record, key.Text());
            if (!field) {
                std::vector<std::string_view> names;
                for (const FieldInfo& known : fields)
                    names.push_back(known.name);
                key.Fail(
                    fmt::format("{} has no field '{}'; it has {}", type.Name(), key.Text(), fmt::join(names, ", ")));
            }
            reader.Read(value, field->In(record), field->type());
        }
    }
    if (type.afterLoad)
        type.afterLoad(record, node);
}

void ReadList(const NodeReader& reader, const Node& node, void* list, const TypeInfo& type)
{
    const std::span<const Node> items = node.Items();
    // Fails only for a container of fixed size: an array of 3 given 2 items reports "expected 3
    // values, found 2".
    if (!type.resize(list, items.size()))
        node.Fail(fmt::format("expected {} values, found {}", type.size(list), items.size()));
    for (std::size_t i = 0; i < items.size(); ++i)
        reader.Read(items[i], type.at(list, i), type.element());
}

void ReadMap(const NodeReader& reader, const Node& node, void* map, const TypeInfo& type)
{
    type.resize(map, 0);
    // All keys first: a map that keeps its values in a vector moves them while it grows.
    for (const auto& [key, value] : node.Entries()) {
        // `insert` alone would let a bare number through as an enumeration key, since
        // `EnumFromText` accepts one; content has to use a name.
        const TypeInfo& keyType = type.key();
        if ((keyType.kind == Kind::Enum && !keyType.enumInfo->ValueOf(key.Text())) || !type.insert(map, key.Text()))
            key.Fail(fmt::format("expected {}, found {}", Expectation(keyType), key.Text()));
    }
    // Every key is present by now, so `insert` adds nothing and just answers where the value
    // finally lies.
    for (const auto& [key, value] : node.Entries())
        reader.Read(value, type.insert(map, key.Text()), type.element());
}

// Whether a copy has to go into the parts: containers and optionals have an `element`, references
// must be redirected, and a record without `assign` is copied field by field.
bool IsComposite(const TypeInfo& type)
{
    return type.element || type.kind == Kind::Reference || (type.kind == Kind::Record && !type.assign);
}

} // namespace

std::string TypeInfo::Name() const
{
    return *id == typeid(std::string) ? "string" : TypeName(*id);
}

// An exact name wins over one with an underscore: `speed` is sought in all fields first, then
// `_speed`. The second call ends the search, as its name already starts with '_'.
const FieldInfo* TypeInfo::FindField(const void* record, std::string_view name) const
{
    if (kind != Kind::Record)
        return nullptr;
    // From the back, so that a field hides one of the same name in its base.
    for (const FieldInfo& field : fields(record) | std::views::reverse) {
        if (field.name == name)
            return &field;
    }
    // Content may leave out the underscore of a private field.
    return name.starts_with('_') ? nullptr : FindField(record, fmt::format("_{}", name));
}

void NodeReader::Read(const Node& written, void* value, const TypeInfo& type) const
{
    const Node node = type.rewrite ? type.rewrite(written) : written;
    // `load` comes first, so a type that reads itself is never filled field by field, even if it
    // lists fields, and its `afterLoad` is not called.
    if (type.load) {
        type.load(value, node);
    } else if (type.fromText) {
        ReadScalar(node, value, type);
    } else if (type.kind == Kind::Record) {
        ReadRecord(*this, node, value, type);
    } else if (type.kind == Kind::List) {
        ReadList(*this, node, value, type);
    } else if (type.kind == Kind::Map) {
        ReadMap(*this, node, value, type);
    } else if (type.kind == Kind::Optional) {
        // Puts a fresh value in place of the old one, so nothing of an earlier value shows through
        // where the YAML is silent.
        type.resize(value, node ? 1 : 0);
        if (node)
            Read(node, type.at(value, 0), type.element());
    } else if (!node) {
        // Null clears a reference without the callback, so this works outside a scene too.
        type.pointAt(value, nullptr);
    } else if (onReference) {
        onReference(value, type, node);
    } else {
        node.Fail("only a scene or a template can refer to an object");
    }

    // The parts have been read by now, so they are reported before the value that holds them.
    if (type.verify && onVerifiable)
        onVerifiable(value, type);
}

void CopyValue(void* to, const void* from, const TypeInfo& type, const std::function<Tracked*(Tracked*)>& redirect)
{
    if (!IsComposite(type)) {
        if (!type.assign)
            throw Error(fmt::format("A {} cannot be copied", type.Name()));
        type.assign(to, from);
    } else if (type.kind == Kind::Reference) {
        type.pointAt(to, redirect(type.target(from)));
    } else if (type.kind == Kind::Record) {
        // The offsets hold for both records. Fields that are not listed keep what they have in
        // `to`.
        for (const FieldInfo& field : type.fields(from))
            CopyValue(field.In(to), field.In(from), field.type(), redirect);
    } else {
        // Assigning an optional could share its value instead of copying it.
        const bool assigns = type.assign && type.kind != Kind::Optional;
        // Assigning gives `to` the right size and, for a map, the right keys. Without `assign`, a
        // list is resized, while a map fails here unless it is empty.
        if (assigns)
            type.assign(to, from);
        else if (!type.resize(to, type.size(from)))
            throw Error(fmt::format("A {} cannot be copied", type.Name()));
        if (assigns && !IsComposite(type.element()))
            return;
        // Composite elements are copied again after an assignment. In a vector of shared pointers,
        // both sides share their objects at first; then each pointer in `to` gets an object of its
        // own, and the one in `from` stays untouched.
        for (std::size_t i = 0; i < type.size(from); ++i)
            CopyValue(type.at(to, i), type.at(from, i), type.element(), redirect);
    }
}

void reflection::FieldCollector::Add(const char* names, std::initializer_list<const void*> addresses,
                                     std::initializer_list<TypeGetter> types)
{
    // Names, addresses and types run in parallel, so `names` needs an entry for every address.
    // With the record at 1000 and a field at 1016, the offset is 16, which then serves for any
    // record of that type.
    const std::vector<std::string_view> written = Split(names, ',');
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        const auto offset = static_cast<const char*>(addresses.begin()[i]) - static_cast<const char*>(record);
        fields.push_back({std::string(Trim(written[i])), types.begin()[i], offset});
    }
}

std::string reflection::EnumToText(const EnumInfo& info, const void* value)
{
    int number = 0;
    std::memcpy(&number, value, sizeof(number));
    return info.NameOf(number);
}

bool reflection::EnumFromText(const EnumInfo& info, void* value, std::string_view text)
{
    std::optional<int> number = info.ValueOf(text);
    // A number is taken even if no name belongs to it: "7" gives 7. One beyond the range of int,
    // such as "3000000000", is ignored, and unless it is a name the call returns false with
    // `value` unchanged.
    if (const auto unnamed = ParseInteger(text); unnamed && std::in_range<int>(*unnamed))
        number = int(*unnamed);
    if (number)
        std::memcpy(value, &*number, sizeof(int));
    return number.has_value();
}

} // namespace brumvex
