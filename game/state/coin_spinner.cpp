/*
 * Enabling starts an endless routine that turns the object once per frame, and disabling stops it
 * by its stored id.
 */
#include "game/state/coin_spinner.h"

#include "engine/core/world.h"

void CoinSpinner::on_enable() { spin_ = start_routine(Spin()); }

void CoinSpinner::on_disable() {
    if (spin_) stop_routine(spin_);
    spin_ = {};
}

engine::Routine CoinSpinner::Spin() {
    while (true) {
        Rotsz();
        co_await engine::next_frame();
    }
}

// At 90 degrees per second a 0.02 s frame turns 1.8.
void CoinSpinner::Rotsz() { transform().rotate(engine::Vec3(0.0f, 0.0f, 1.0f), world().time().delta_time * spinSpeed); }

const engine::HandlerTable* CoinSpinner::handlers() const {
    static const auto table = engine::HandlerTable().add("Rotsz", &CoinSpinner::Rotsz);
    return &table;
}
