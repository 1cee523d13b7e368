#pragma once

#include "engine/storage/Xml.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace brumvex {

/// Keeps the members of a save model in the device's store, each as one entry of XML text. The key is
/// "<type name>+<member name>", with the slot's number in front for slots above 1. Every save is one atomic commit.
class ProgressBase {
public:
    /// The save slot. It is stored like a member, after all others.
    int curProgressSelected = 1;

    ProgressBase();
    ProgressBase(const ProgressBase&) = delete;
    ProgressBase& operator=(const ProgressBase&) = delete;
    virtual ~ProgressBase() = default;

    /// A member without an entry becomes new. So does one whose entry cannot be read, after its text has been copied to
    /// the key "<key>+unreadable<number>".
    void LoadAllFields();
    /// Makes every member new, the slot included, and writes nothing.
    void ClearAllFields();
    /// Saves, then loads another slot.
    void ChangeProgress(int newProgressIndex);

    void Save();
    /// The members of that type.
    void Save(const std::type_info& type);
    /// The member of that name, if there is one.
    void SaveField(std::string_view name);

    /// Puts another object in the place of the section of that type, and gives the member's name.
    const std::string& ReplaceSection(const std::type_info& type, const std::shared_ptr<void>& section);

protected:
    // A model lists its members with these, in the order in which they are loaded.

    /// A replaced section is kept alive, because screens may still refer to it.
    template <class T>
    void Store(std::string typeName, std::string name, std::shared_ptr<T>& section)
    {
        const auto replace = [this, &section](const std::shared_ptr<void>& next) {
            if (section && section != next)
                _replaced.push_back(section);
            section = std::static_pointer_cast<T>(next);
        };
        Add({.typeName = std::move(typeName),
             .name = std::move(name),
             .type = &typeid(T),
             .write = [&section] { return ToXml(*section); },
             .read = [replace](std::string_view text) { replace(std::make_shared<T>(FromXml<T>(text))); },
             .reset = [replace] { replace(std::make_shared<T>()); },
             .replace = replace});
    }

    /// An array never comes back shorter than it is.
    template <class T>
    void Store(std::string typeName, std::string name, std::vector<T>& array)
    {
        const auto read = [&array](std::string_view text) {
            const std::size_t length = array.size();
            array = FromXml<std::vector<T>>(text);
            array.resize(std::max(length, array.size()));
        };
        Add({.typeName = std::move(typeName),
             .name = std::move(name),
             .type = &typeid(array),
             .write = [&array] { return ToXml(array); },
             .read = read,
             .reset = [&array] { array = std::vector<T>(array.size()); },
             .replace = {}});
    }

private:
    struct Member {
        std::string typeName; ///< As the stored keys spell it
        std::string name;
        const std::type_info* type;
        std::function<std::string()> write;
        std::function<void(std::string_view)> read; ///< Changes nothing if it throws
        std::function<void()> reset;
        std::function<void(const std::shared_ptr<void>&)> replace; ///< Only for sections
    };

    void Add(Member member);
    std::string KeyOf(const Member& member) const;
    void LoadField(const Member& member) const;
    void SaveWhere(const std::function<bool(const Member&)>& test) const;

    std::vector<Member> _members;
    std::vector<std::shared_ptr<void>> _replaced;
};

} // namespace brumvex
