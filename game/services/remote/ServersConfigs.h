#pragma once

#include "game/core/toolkit/Singletons.h"
#include "game/services/remote/AbstractServerConfig.h"
#include "game/shop/RepeatOffersConfig.h"
#include "game/shop/SpecOfferEventUpgradeCarConfig.h"

namespace brumvex {

class RepeatOfferServerConfig : public AbstractServerConfig<RepeatOffersConfig::Data> {
public:
    std::string URL_CONFIG() const override;
    RepeatOffersConfig::Data Convert(const Node& document) const override;
};

class SpecOfferEventUpgradeCarServerConfig : public AbstractServerConfig<SpecOfferEventUpgradeCarConfig::Data> {
public:
    std::string URL_CONFIG() const override;
    SpecOfferEventUpgradeCarConfig::Data Convert(const Node& document) const override;
};

class RepeatOffersProxyInternalServerConfig : public AbstractProxyInternalServerConfig<RepeatOffersConfig::Data> {
    RepeatOffersConfig::Data& ProgressCachedData() const override;
    const RepeatOffersConfig::Data& InternalData() const override;
    const RepeatOfferServerConfig& ServerConfig() const override { return _serverConfig; }

    RepeatOfferServerConfig _serverConfig;
};

class SpecOfferEventUpgradeCar_ProxyInternalServerConfig
    : public AbstractProxyInternalServerConfig<SpecOfferEventUpgradeCarConfig::Data> {
    SpecOfferEventUpgradeCarConfig::Data& ProgressCachedData() const override;
    const SpecOfferEventUpgradeCarConfig::Data& InternalData() const override;
    const SpecOfferEventUpgradeCarServerConfig& ServerConfig() const override { return _serverConfig; }

    SpecOfferEventUpgradeCarServerConfig _serverConfig;
};

/// Holds the two offer tables that the server can replace. Their downloads run on it, and so outlast any scene.
class ServersConfigs : public DontDestroyOnLoadInstance<ServersConfigs> {
public:
    RepeatOffersProxyInternalServerConfig repeatOffersProxyInternalServerConfig;
    SpecOfferEventUpgradeCar_ProxyInternalServerConfig specOfferEventUpgradeCar_ProxyInternalServerConfig;

    SequenceHandle UpdateRepeatOffers();
    SequenceHandle UpdateCarUpgradeOffers();
};

namespace GameContantServerConig {

std::string URL_CONFIG();
/// Lets the server set the spacing of interstitials for this run.
Sequence LoadInfo();

} // namespace GameContantServerConig

/// Learns where the follow-up game is and from when the move is offered, and leaves both in `Game`. Its first use
/// starts a download.
class LoadConfigMoveProgresToNewGame : public DontDestroyOnLoadInstance<LoadConfigMoveProgresToNewGame> {
public:
    static constexpr const char* kObjectName = "__LoadConfigMoveProgresToNewGame";

    SequenceHandle Load() { return StartSequence(Download()); }

private:
    void OnCreate() override { Load(); }
    Sequence Download();
};

} // namespace brumvex
