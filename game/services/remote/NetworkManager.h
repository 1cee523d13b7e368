#pragma once

#include "engine/base/DateTime.h"
#include "game/core/toolkit/Singletons.h"

#include <string>

namespace brumvex {

/// Asks the time server for the time. When it is made, it asks the configuration server whether that has moved.
class NetworkManager : public DontDestroyOnLoadInstance<NetworkManager> {
public:
    static constexpr const char* kObjectName = "__NetworkManager";

    /// Calls one of the two: `errorTime` inside the call if there is no time server. A new request takes the place of
    /// one that is running.
    void LoadTime(std::function<void(DateTime)> onComplete, Action errorTime);
    const std::string& Address() const { return _address; }
    /// Runs until the configuration server has answered.
    SequenceHandle AddressCheck() const { return _addressCheck; }

private:
    void OnCreate() override;
    Sequence NewServerAddress();
    Sequence LoadJsonTime(std::function<void(DateTime)> onComplete, Action errorTime);

    std::string _address;
    SequenceHandle _addressCheck;
    SequenceHandle _request;
};

/// A second clock with an endpoint of its own, which then counts whole real seconds.
class ServerTime : public DontDestroyOnLoadInstance<ServerTime> {
public:
    bool IsConneted = false;
    DateTime Now;

    /// An `Error` once it is connected.
    void InitAsync();

private:
    Sequence Run();
};

/// A stretch of time on that second clock.
struct ProgressRangeTime {
    DateTime fromTime;
    DateTime toTime;

    /// 0 at its start and 1 at its end, and not held within these.
    double ProgressNormalized() const;
    std::string StrTimeLeft() const;
};

} // namespace brumvex
