/*
 * Names the configuration server's documents and turns them into game data in two ways. The offer
 * tables go through a proxy that overwrites its cache in the progress with the server's table or,
 * failing that, the built-in one. The interstitial count and the progress-transfer setting are
 * written straight into their singletons, and a failure leaves those as they were. Code that finds
 * a document unusable throws an `Error`, which is caught and logged by the sequence that fetched
 * it.
 */
#include "game/services/remote/ServersConfigs.h"

#include "engine/base/Strings.h"
#include "engine/platform/Screen.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/progress/OfferSections.h"
#include "game/services/ServiceSettings.h"

namespace brumvex {
namespace {

/// The elements of "items" that have both values. One that cannot be read costs only itself.
template <class Item, class Kind>
std::vector<Item> ReadItems(const Node& document, const char* kindKey, const char* numberKey)
{
    const Node elements = document["items"];
    // Throwing refuses the whole document, and the proxy then caches the built-in table. An empty
    // list is accepted: it gives an empty table, and that replaces the cache.
    if (!elements.IsList())
        throw Error("It has no list of items");

    std::vector<Item> items;
    for (const Node& element : elements.Items()) {
        try {
            const std::optional<Kind> kind = TryGetValue<Kind>(element, kindKey);
            const std::optional<int> number = TryGetValue<int>(element, numberKey);
            // An absent value ends up here as nothing, while an unreadable one throws and is
            // caught below. For example, "vip" with "90" gives {VIP, 90}, but the quoted "1.5" is
            // no whole number and drops its element. The braces fill `Item` by position, so the
            // kind must be its first field.
            if (kind && number && IndexOf(EnumValues<Kind>(), *kind) >= 0)
                items.push_back({*kind, *number});
        } catch (const Error&) {
            continue;
        }
    }
    return items;
}

/// From "dd.MM.yyyy".
DateTime ParseDay(const std::string& text)
{
    const std::vector<std::string_view> parts = Split(text, '.');
    std::optional<DateTime> day;
    // The widths are fixed because the parts are put into year-first text in reverse order: day 05
    // and month 11 become "11-05" after the year. A day written as "5" is refused.
    if (parts.size() == 3 && parts[0].size() == 2 && parts[1].size() == 2 && parts[2].size() == 4)
        day = DateTime::FromText(fmt::format("{}-{}-{}T00:00:00", parts[2], parts[1], parts[0]));
    if (!day)
        throw Error(fmt::format("'{}' is no date of the form dd.MM.yyyy", text));
    return *day;
}

void ApplyProgressTransfer(const Node& document)
{
    // A null document would fail at the date below anyway; this gives the log the real reason.
    if (!document)
        throw Error("There is no progress-transfer setting to be had");
    // Everything is read and checked before the first write to `Game`, so a bad date or link
    // leaves all three fields alone. The date is required, as an absent one becomes empty text
    // that `ParseDay` refuses. The link may be absent, and `LinkToNewGame` is then emptied.
    const DateTime day = ParseDay(TryGetValue<std::string>(document, "dateStartMoveProgress").value_or(""));
    const std::string link = TryGetValue<std::string>(document, "linkToNewGame").value_or("");
    if (!link.empty() && !IsWebAddress(link))
        throw Error("The link to the new game is no web address");

    Game& game = Game::Instance();
    game.LinkToNewGame = link;
    game.TimeToStartMoveProgress = day;
    game.configFromMoveProgressLoaded = true;
}

} // namespace

std::string RepeatOfferServerConfig::URL_CONFIG() const
{
    return ServiceSettings::Instance().DocumentAddress("15/279/RepeatOffers.json");
}

RepeatOffersConfig::Data RepeatOfferServerConfig::Convert(const Node& document) const
{
    return {ReadItems<RepeatOffersConfig::Data::Item, ProductType>(document, "typeSku", "minutesDelayToNext")};
}

std::string SpecOfferEventUpgradeCarServerConfig::URL_CONFIG() const
{
    return ServiceSettings::Instance().DocumentAddress("15/281/specOfferEventUpgradeCar.json");
}

SpecOfferEventUpgradeCarConfig::Data SpecOfferEventUpgradeCarServerConfig::Convert(const Node& document) const
{
    using Item = SpecOfferEventUpgradeCarConfig::Data::Car;
    return {ReadItems<Item, Cars>(document, "carType", "showSpecOfferAtUpgradeLevel")};
}

RepeatOffersConfig::Data& RepeatOffersProxyInternalServerConfig::ProgressCachedData() const
{
    // Has to be a reference into the progress, because `UpdateDataAsync` assigns the new table
    // through it.
    return Progress::cachedData().repeatOffersConfig;
}

const RepeatOffersConfig::Data& RepeatOffersProxyInternalServerConfig::InternalData() const
{
    return RepeatOffersConfig::Instance().data;
}

SpecOfferEventUpgradeCarConfig::Data& SpecOfferEventUpgradeCar_ProxyInternalServerConfig::ProgressCachedData() const
{
    return Progress::cachedData().specOfferEventUpgradeCarConfig;
}

const SpecOfferEventUpgradeCarConfig::Data& SpecOfferEventUpgradeCar_ProxyInternalServerConfig::InternalData() const
{
    return SpecOfferEventUpgradeCarConfig::Instance().data;
}

SequenceHandle ServersConfigs::UpdateRepeatOffers()
{
    // The sequence keeps using the proxy while it waits. The proxy is a member of the object that
    // the sequence runs on, so it is there for as long as it is needed. The handle lets a caller
    // wait until the cache has been replaced.
    return StartSequence(repeatOffersProxyInternalServerConfig.UpdateDataAsync());
}

SequenceHandle ServersConfigs::UpdateCarUpgradeOffers()
{
    return StartSequence(specOfferEventUpgradeCar_ProxyInternalServerConfig.UpdateDataAsync());
}

std::string GameContantServerConig::URL_CONFIG()
{
    return ServiceSettings::Instance().DocumentAddress("15/286/GameConstants.json");
}

Sequence GameContantServerConig::LoadInfo()
{
    const std::string address = URL_CONFIG();
    Node document;
    co_await NetworkHelper::GetJSONAsync(address, document);
    try {
        // After a failed download the document is null, so there is no count and the present value
        // stays, without a log entry. A count of 0 is accepted and -1 is passed over in silence; a
        // text such as "x" throws and is logged.
        const std::optional<int> count = TryGetValue<int>(document, "CountFinishLevelsFromShowInterstitial");
        if (count && *count >= 0)
            GameConstants::Instance().NeedWatchVideoForInterstitial = *count;
    } catch (const Error& error) {
        LogWarning("Ignoring {}: {}", address, error.what());
    }
}

Sequence LoadConfigMoveProgresToNewGame::Download()
{
    const std::string address = ServiceSettings::Instance().DocumentAddress("15/317/setting.json");
    // Having no address ends this quietly. A failed download instead goes on with a null document,
    // which `ApplyProgressTransfer` refuses, and so is logged.
    if (address.empty())
        co_return;

    Node document;
    co_await NetworkHelper::GetJSONAsync(address, document);
    try {
        ApplyProgressTransfer(document);
    } catch (const Error& error) {
        LogWarning("exception {}", error.what());
    }
}

} // namespace brumvex
