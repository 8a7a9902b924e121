#include "meta/progress/OfflineEarnings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/assets/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "gamelogic/shop/ShopIncome.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/saveload/SaveTransaction.h"
#include "infrastructure/services/AllServices.h"
#include "utils/clock/CloudClock.h"

namespace shopfloor {

namespace {

std::optional<std::int64_t> ReadStamp(const ISaveLoadService& store) {
    std::string text;
    if (!store.TryLoadString(OfflineEarnings::StampKey, text)) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        engine::Log::Warning(fmt::format("Save value \"{}\" is \"{}\", not a time: the time away starts from now.",
                                         OfflineEarnings::StampKey, text));
        return std::nullopt;
    }
    return value;
}

int ClampToInt(double value) {
    if (!(value > 0)) return 0;
    return value >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

}  // namespace

const OfflineEarnings::Granted& OfflineEarnings::ThisRun() {
    return engine::Runtime::Current("OfflineEarnings::ThisRun").Get<Granted>();
}

void OfflineEarnings::Describe(engine::Fields<OfflineEarnings>& f) {
    f.Field("_factor", &OfflineEarnings::_factor).Check([](const OfflineEarnings& o) {
        return o._factor >= 0 && o._factor <= 1 ? std::string() : std::string("must be between 0 and 1");
    });
    f.Field("_capSeconds", &OfflineEarnings::_capSeconds).Check([](const OfflineEarnings& o) {
        return o._capSeconds >= TimeAway::MinSeconds ? std::string() : std::string("must be at least 120");
    });
    f.Field("_settleTime", &OfflineEarnings::_settleTime);
    f.Field("_capLevel", &OfflineEarnings::_capLevel);
    f.Field("_capSecondsPerLevel", &OfflineEarnings::_capSecondsPerLevel).Check([](const OfflineEarnings& o) {
        return o._capSecondsPerLevel >= 0 ? std::string() : std::string("must not be negative");
    });
}

void OfflineEarnings::Awake() {
    _instance = this;
    _store = AllServices::Container().Single<ISaveLoadService>();
    _variables = AllServices::Container().Single<IGameVariables>();
    GetWorld().GetRuntime().Get<Granted>() = {};
}

void OfflineEarnings::Start() {
    if (_capLevel) _capLevel->Initialize();
    StartRoutine(DecideWhenClockKnows());
}

engine::Routine OfflineEarnings::DecideWhenClockKnows() {
    // Built machines show their stations a moment after the start, and the
    // stations, assistants and till take up their saved levels: the estimate
    // comes once the shop has settled.
    co_await engine::WaitForSeconds{_settleTime};
    while (CloudClock::IsRunning()) co_await engine::WaitForNextFrame{};
    Decide();
}

std::int64_t OfflineEarnings::CapSeconds() const {
    const std::int64_t levels = _capLevel ? _capLevel->Value() : 0;
    return _capSeconds + levels * _capSecondsPerLevel;
}

void OfflineEarnings::Decide() {
    if (!_store || !_variables) return;
    const std::optional<std::int64_t> stamp = ReadStamp(*_store);
    _away = TimeAway::Measure(stamp, TimeAway::LocalNow(), TimeAway::NetworkNow(), CapSeconds());
    const ShopIncome income = ShopIncome::Estimate(GetWorld());
    const int coins = ClampToInt(std::floor(income.coinsPerSecond * static_cast<double>(_away.seconds) * _factor));
    for (const ShopIncome::Station& s : income.stations) {
        engine::Log::Info(fmt::format("Offline earnings: {} serves {:.3f} clients a second at {} coins", s.name,
                                      s.served, s.payment));
    }
    if (_away.reason == TimeAway::Reason::ClockBack) {
        engine::Log::Info(
            fmt::format("Offline earnings: the clock reads {} s before the last-seen stamp; nothing is "
                        "paid and the stamp starts again from now",
                        -_away.measured));
    } else if (_away.reason == TimeAway::Reason::Paid) {
        engine::Log::Info(
            fmt::format("Offline earnings: {} s away ({} counted, {} clock); {} stocked stations "
                        "serve {:.3f} clients a second, the tills {:.3f}: {:.3f} coins a second, "
                        "{} coins",
                        _away.measured, _away.seconds, _away.fromNetwork ? "network" : "local", income.stations.size(),
                        income.clientsPerSecond, income.tillClients, income.coinsPerSecond, coins));
    }
    _pendingCoins = std::max(0, _store->LoadInt(PendingCoinsKey, 0));
    _pendingSeconds = std::max(0, _store->LoadInt(PendingSecondsKey, 0));
    if (coins > 0) {
        _pendingCoins = ClampToInt(static_cast<double>(_pendingCoins) + coins);
        _pendingSeconds = ClampToInt(static_cast<double>(_pendingSeconds) + static_cast<double>(_away.seconds));
        Granted& granted = GetWorld().GetRuntime().Get<Granted>();
        granted = {_away.seconds, coins};
    }
    {
        // The grant and the stamp that ends the time it pays for, together.
        SaveTransaction transaction(*_store);
        _store->SaveInt(PendingCoinsKey, _pendingCoins);
        _store->SaveInt(PendingSecondsKey, _pendingSeconds);
        WriteStamp();
    }
    _decided = true;
    if (_pendingCoins > 0) {
        EventManager::Instance().DispatchClientEvent(ClientEventType::OpenWelcomeBackPanel,
                                                     {_pendingSeconds, _pendingCoins});
    }
}

bool OfflineEarnings::Collect(int multiplier) {
    if (!_decided || _pendingCoins <= 0 || !_store || !_variables) return false;
    const int coins = ClampToInt(static_cast<double>(_pendingCoins) * std::max(1, multiplier));
    {
        SaveTransaction transaction(*_store);
        _variables->GrantCoins(coins);
        _store->SaveInt(PendingCoinsKey, 0);
        _store->SaveInt(PendingSecondsKey, 0);
    }
    _pendingCoins = 0;
    _pendingSeconds = 0;
    return true;
}

void OfflineEarnings::WriteStamp() {
    if (!_store) return;
    SaveTransaction transaction(*_store);
    _store->SaveString(StampKey, std::to_string(TimeAway::Now()));
}

void OfflineEarnings::Update() {
    // Until the grant is decided the stamp of the last run is the one that counts.
    if (!_decided) return;
    _sinceStamp += GetTime().unscaledDeltaTime;
    if (_sinceStamp < StampInterval) return;
    _sinceStamp = 0;
    WriteStamp();
}

void OfflineEarnings::OnDestroy() {
    if (_decided) WriteStamp();
    if (_instance->Get() == this) _instance = nullptr;
}

}  // namespace shopfloor
