/*
 * Keeps all entries in memory and saves the changed ones to an SQLite table. Getters read only
 * _values; setters and deletions change it and note the key in _pending, and Commit then writes or
 * erases each noted key in one transaction. A damaged file is noticed on opening, set aside and
 * replaced by a new one. Database reports failures as DatabaseFailure, which the constructor turns
 * into StoreUnavailable and Commit into false.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace brumvex {
namespace {

namespace fs = std::filesystem;

struct DatabaseFailure {
    int code;
    std::string message;

    /// A full or failing disk says nothing about the file, which must then stay where it is.
    bool BlamesTheFile() const
    {
        // These are primary result codes, which SQLite returns unless extended ones are switched
        // on. SQLITE_ERROR also covers a file whose table lacks the expected columns. SQLITE_BUSY
        // must stay out, or a file in use by another process would be renamed.
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_CANTOPEN || code == SQLITE_ERROR;
    }
};

/// Renames the file, and its journal with it, to the first free name.
fs::path SetAside(const fs::path& file)
{
    fs::path aside;
    // The empty path lets the loop run at least once: store.sqlite becomes store.sqlite.damaged-1,
    // or -2 if that exists.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    // SQLite finds a journal by its name, so one left behind would be taken for the new file's. It
    // keeps matching the file that was set aside.
    if (const fs::path journal = file.string() + "-journal"; fs::exists(journal))
        fs::rename(journal, aside.string() + "-journal");
    fs::rename(file, aside);
    return aside;
}

} // namespace

/// The table on disk. Every failure is thrown as a DatabaseFailure.
class KeyValueStore::Database {
public:
    explicit Database(const fs::path& file)
    {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open(file.c_str(), &connection);
        // SQLite usually hands out a connection even when opening fails. Owning it before the
        // check gets it closed, and lets Check read its message.
        _connection.reset(connection);
        Check(result);

        // In exclusive mode the lock of the first transaction is held until the connection closes.
        Run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL; BEGIN EXCLUSIVE;"
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL); COMMIT");

        // Gives a single row, "ok" or the first damage found.
        const Statement check = Prepare("PRAGMA quick_check(1)");
        if (Step(check) && Text(check, 0) != "ok")
            throw DatabaseFailure{SQLITE_CORRUPT, Text(check, 0)};
    }

    std::map<std::string, Value, std::less<>> ReadAll()
    {
        std::map<std::string, Value, std::less<>> values;
        for (const Statement row = Prepare("SELECT key, value FROM entries"); Step(row);) {
            // The value column has no declared type, so SQLite keeps what was bound: the number 7
            // comes back as an integer and the text "7" as text.
            const bool isInteger = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
            values[Text(row, 0)] = isInteger ? Value(sqlite3_column_int(row.get(), 1)) : Value(Text(row, 1));
        }
        return values;
    }

    void Write(const std::string& key, const Value& value)
    {
        const Statement write = Prepare("INSERT OR REPLACE INTO entries VALUES (?, ?)");
        Bind(write, 1, key);
        // The type held by the value picks the overload of Bind, and thereby the type stored.
        std::visit([&](const auto& content) { Bind(write, 2, content); }, value);
        Step(write);
    }

    void Erase(const std::string& key)
    {
        const Statement erase = Prepare("DELETE FROM entries WHERE key = ?");
        Bind(erase, 1, key);
        Step(erase);
    }

    void Run(const char* sql) { Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }

    /// Some failures have rolled back already, so an error here means nothing.
    void RollBack() { sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    int Check(int result) const
    {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw DatabaseFailure{result, sqlite3_errmsg(_connection.get())};
        return result;
    }

    // If this fails, SQLite leaves the statement null, so nothing leaks when Check throws.
    Statement Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    void Bind(const Statement& statement, int index, int value)
    {
        Check(sqlite3_bind_int(statement.get(), index, value));
    }

    // SQLITE_STATIC means that SQLite does not copy the text: it must live unchanged until the
    // statement has been stepped, so never pass a temporary that ends sooner.
    void Bind(const Statement& statement, int index, const std::string& text)
    {
        Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row to read.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    static std::string Text(const Statement& row, int column)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        // The size is asked for after the text, as fetching the text may convert the value. Using
        // it keeps zero bytes within a text.
        return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
    }

    // sqlite3_close refuses while statements are open. They are all local to the methods here, so
    // they are gone before the connection closes.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, sqlite3_close};
};

// The absolute path keeps its meaning if the working folder changes, and gives a bare file name a
// parent folder to create.
KeyValueStore::KeyValueStore(fs::path file) : _file(fs::absolute(file))
{
    const auto unavailable = [this](std::string_view reason) {
        return StoreUnavailable(fmt::format("The saved data in {} cannot be used: {}.", _file.string(), reason));
    };
    try {
        fs::create_directories(_file.parent_path());
        try {
            Open();
        } catch (const DatabaseFailure& failure) {
            // The failed Database is already destroyed here, so its connection is closed before
            // the file is renamed. If setting aside or the second Open fails, the outer handlers
            // report it; there is no third try.
            if (!failure.BlamesTheFile() || !fs::exists(_file))
                throw;
            const fs::path aside = SetAside(_file);
            LogWarning("The saved data cannot be read ({}) and was set aside as {}", failure.message, aside.string());
            Open();
        }
    } catch (const DatabaseFailure& failure) {
        throw unavailable(failure.code == SQLITE_BUSY ? "another copy of the game is running" : failure.message);
    } catch (const fs::filesystem_error& error) {
        throw unavailable(error.code().message());
    }
}

KeyValueStore::~KeyValueStore()
{
    // Saves what is still pending. A failure is only logged, as nobody is left to be told.
    static_cast<void>(Commit());
}

// The member is set last: if reading fails, the local connection closes and _database stays empty.
void KeyValueStore::Open()
{
    auto database = std::make_unique<Database>(_file);
    _values = database->ReadAll();
    _database = std::move(database);
}

bool KeyValueStore::HasKey(std::string_view key) const
{
    return _values.contains(key);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto entry = _values.find(key);
    // A key that holds a number counts as absent here and gives the fallback; GetInt does the same
    // for texts.
    const auto* text = entry == _values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const
{
    const auto entry = _values.find(key);
    const int* number = entry == _values.end() ? nullptr : std::get_if<int>(&entry->second);
    return number ? *number : fallback;
}

void KeyValueStore::SetString(std::string_view key, std::string value)
{
    Set(key, std::move(value));
}

void KeyValueStore::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void KeyValueStore::Set(std::string_view key, Value value)
{
    // An equal value causes no write. The type counts too, so replacing 1 by "1" is a change.
    if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value)
        return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _pending.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key)
{
    if (_values.erase(std::string(key)) > 0)
        _pending.emplace(key);
}

void KeyValueStore::DeleteAll()
{
    // The keys must be noted before the map is cleared, or Commit would not know which rows to
    // erase.
    for (const auto& [key, value] : _values)
        _pending.insert(key);
    _values.clear();
}

// Either all pending changes are saved or none. After a failure they stay pending, so the next
// call tries them again.
bool KeyValueStore::Commit()
{
    if (_pending.empty())
        return true;
    try {
        _database->Run("BEGIN");
        for (const std::string& key : _pending) {
            // The present state decides, not the history: a key set twice is written once, and one
            // set and then deleted is erased, which does no harm if it has no row.
            if (const auto entry = _values.find(key); entry != _values.end())
                _database->Write(key, entry->second);
            else
                _database->Erase(key);
        }
        _database->Run("COMMIT");
    } catch (const DatabaseFailure& failure) {
        _database->RollBack();
        LogWarning("Could not save to {}: {}", _file.string(), failure.message);
        return false;
    }
    _pending.clear();
    return true;
}

KeyValueStore& DeviceStore()
{
    // KeyValueStore needs a path, whereas this wrapper can be made without arguments, and its own
    // type sets this store apart from others.
    struct InDataFolder {
        KeyValueStore store{Engine::Current().Options().dataFolder / "store.sqlite"};
    };
    return Service<InDataFolder>().store;
}

} // namespace brumvex
