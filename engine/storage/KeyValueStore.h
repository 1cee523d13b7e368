#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace brumvex {

/// The store cannot be used at all. The message is one sentence for the player.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Strings and integers by key, kept in one file.
///
/// Changes can be read back at once and reach the disk with the next Commit, all of them or none, whenever the
/// process dies. A key holds one value; asking for the other type gives the fallback.
class KeyValueStore {
public:
    /// Opens or creates the file and keeps it locked. A file that is no readable store is renamed to
    /// "<name>.damaged-<number>" and an empty store takes its place.
    /// Throws StoreUnavailable if another running copy holds the file or the folder cannot be written.
    explicit KeyValueStore(std::filesystem::path file);

    /// Commits what is still pending.
    ~KeyValueStore();

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes all pending changes and waits for the disk. A failure is logged and leaves the file as it was; the
    /// changes stay pending, so the next commit tries them again.
    [[nodiscard]] bool Commit();

private:
    class Database;
    using Value = std::variant<int, std::string>;

    void Open();
    void Set(std::string_view key, Value value);

    std::filesystem::path _file;
    std::unique_ptr<Database> _database;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _pending; ///< Keys set or deleted since the last commit
};

/// The running engine's store, in its data folder, opened on first use.
KeyValueStore& DeviceStore();

} // namespace brumvex
