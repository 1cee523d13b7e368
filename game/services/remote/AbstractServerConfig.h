#pragma once

#include "game/core/toolkit/CustomExtensions.h"
#include "game/services/remote/NetworkHelper.h"

namespace brumvex {

/// One value of a JSON object: nothing if it is absent, and an `Error` if it is no T. An enumeration goes by its
/// member's name in any case, and a bool is true for 1.
template <class T>
std::optional<T> TryGetValue(const Node& object, std::string_view name)
{
    if (!object.IsMap() || !object.Has(name))
        return std::nullopt;

    const Node value = object[name];
    if constexpr (NamedEnum<T>)
        return ToEnum<T>(value.Text());
    else if constexpr (std::is_same_v<T, bool>)
        return NetworkHelper::ToInt(value) == 1;
    else if constexpr (std::is_same_v<T, int>)
        return NetworkHelper::ToInt(value);
    else if constexpr (std::is_same_v<T, float>)
        return Node::MakeScalar(value.Text()).Float();
    else
        return value.Text();
}

/// One document of the configuration server, and how it becomes design data.
template <class TData>
class AbstractServerConfig {
public:
    virtual ~AbstractServerConfig() = default;

    virtual std::string URL_CONFIG() const = 0;
    /// An `Error` if the document is of no use.
    virtual TData Convert(const Node& document) const = 0;

    /// Leaves `data` alone if anything goes wrong.
    Sequence TryGetDataAsync(std::optional<TData>& data) const
    {
        const std::string address = URL_CONFIG();
        Node document;
        co_await NetworkHelper::GetJSONAsync(address, document);
        try {
            if (document)
                data = Convert(document);
        } catch (const Error& error) {
            LogWarning("Ignoring {}: {}", address, error.what());
        }
    }
};

/// Ties such a document to its cache in the progress and to the table that stands in for it.
template <class TData>
class AbstractProxyInternalServerConfig {
public:
    virtual ~AbstractProxyInternalServerConfig() = default;

    /// Until an update has ended, what the last run cached.
    const TData& GetData() const { return ProgressCachedData(); }

    /// Caches the server's data, or else the built-in data.
    Sequence UpdateDataAsync() const
    {
        std::optional<TData> data;
        co_await ServerConfig().TryGetDataAsync(data);
        ProgressCachedData() = data.value_or(InternalData());
    }

private:
    virtual TData& ProgressCachedData() const = 0;
    virtual const TData& InternalData() const = 0;
    virtual const AbstractServerConfig<TData>& ServerConfig() const = 0;
};

} // namespace brumvex
