/*
 * Moves a list of members between memory and the device's store, each through its own write, read
 * and reset functions. A save picks members by type, by name or all together, and ends in a single
 * commit. The current slot number is part of the keys, so the order around it matters: it is
 * loaded last, and a slot change saves under the old number before it loads under the new one.
 */
#include "game/progress/ProgressBase.h"

#include "engine/base/Strings.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace brumvex {
namespace {

/// Never over an earlier backup, which may be the more valuable one.
std::string KeepBackup(const std::string& key, const std::string& text)
{
    KeyValueStore& store = DeviceStore();
    for (int number = 1;; ++number) {
        const std::string backupKey = fmt::format("{}+unreadable{}", key, number);
        // The text itself serves as the default, so a free key passes the test as well as one that
        // already holds this text. If number 1 holds something else, number 2 is tried.
        if (store.GetString(backupKey, text) == text) {
            store.SetString(backupKey, text);
            return backupKey;
        }
    }
}

} // namespace

ProgressBase::ProgressBase()
{
    _members.push_back({.typeName = "System.Int32",
                        .name = "curProgressSelected",
                        .type = &typeid(int),
                        .write = [this] { return ToXml(curProgressSelected); },
                        .read = [this](std::string_view text) { curProgressSelected = FromXml<int>(text); },
                        .reset = [this] { curProgressSelected = 0; },
                        .replace = {}});
}

void ProgressBase::Add(Member member)
{
    // The slot stays last, because loading it changes the keys of the others.
    _members.insert(_members.end() - 1, std::move(member));
}

std::string ProgressBase::KeyOf(const Member& member) const
{
    // Slots 0 and 1 share the keys without a number.
    const std::string slot = curProgressSelected > 1 ? std::to_string(curProgressSelected) : "";
    return fmt::format("{}{}+{}", slot, member.typeName, member.name);
}

void ProgressBase::LoadAllFields()
{
    // Loading the slot's own entry overwrites the number, so it is noted first. If slot 3 has no
    // such entry, the number becomes 0 and is set back to 3. Between 0 and 1, the loaded one
    // stands.
    const int slot = curProgressSelected;
    for (const Member& member : _members)
        LoadField(member);

    // A wrong number in the entry would send every later save to keys that are never loaded.
    if (std::max(curProgressSelected, 1) != std::max(slot, 1))
        curProgressSelected = slot;
}

void ProgressBase::LoadField(const Member& member) const
{
    const std::string key = KeyOf(member);
    if (!DeviceStore().HasKey(key)) {
        member.reset();
        return;
    }

    const std::string text = DeviceStore().GetString(key);
    try {
        member.read(text);
    } catch (const FormatError& error) {
        // The backup is made while the arguments of this call are evaluated, so removing the
        // message would remove the backup too.
        LogError("The saved entry {} cannot be read and starts anew; its text is kept as {}. {}", key,
                 KeepBackup(key, text), error.what());
        // A failed read leaves the old object, which after a slot change is the other slot's.
        // Without the reset, the next save would write it into this slot.
        member.reset();
    }
}

void ProgressBase::ClearAllFields()
{
    for (const Member& member : _members)
        member.reset();
}

void ProgressBase::ChangeProgress(int newProgressIndex)
{
    Save();
    curProgressSelected = newProgressIndex;
    LoadAllFields();
    // Loading may turn a 1 into 0, because it treats both as the same slot.
    curProgressSelected = newProgressIndex;
}

void ProgressBase::Save()
{
    SaveWhere([](const Member&) { return true; });
}

void ProgressBase::Save(const std::type_info& type)
{
    SaveWhere([&](const Member& member) { return *member.type == type; });
}

void ProgressBase::SaveField(std::string_view name)
{
    SaveWhere([&](const Member& member) { return member.name == name; });
}

void ProgressBase::SaveWhere(const std::function<bool(const Member&)>& test) const
{
    KeyValueStore& store = DeviceStore();
    for (const Member& member : _members) {
        if (test(member))
            store.SetString(KeyOf(member), member.write());
    }
    // The store logs a failure itself, and tries again with the next save.
    (void)store.Commit();
}

// `section` carries no type of its own and is cast unchecked, so `type` must be its real one.
// Nothing is written here; the returned name lets the caller save that entry.
const std::string& ProgressBase::ReplaceSection(const std::type_info& type, const std::shared_ptr<void>& section)
{
    for (const Member& member : _members) {
        if (*member.type == type && member.replace) {
            member.replace(section);
            return member.name;
        }
    }
    throw Error(fmt::format("The progress has no section of the type {}", TypeName(type)));
}

} // namespace brumvex
