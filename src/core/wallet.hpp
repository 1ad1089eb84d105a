#pragma once
// The one place that changes a balance: "coin", "almaz", "key", "Coins", "crystal", "kubok"
// and "energy" under its cap "maxenergy". Every shop, reward, mission and run goes through here.
//
// Additions saturate at the stored integer's range, so a huge or tampered balance never wraps.
// A purchase pays only when the balance covers the price and otherwise changes nothing.
#include <cstdint>
#include <string_view>

namespace hx {

class Prefs;

namespace wallet {

// a + b, held inside the stored integer's range.
[[nodiscard]] std::int32_t saturatedAdd(std::int32_t a, std::int64_t b) noexcept;

// The balance as the game reads it ("coin", "almaz", a charge count, ...): a tampered negative
// counts as 0, and "maxenergy" reads as `energyCap`. Shown, tested and added to as such.
[[nodiscard]] std::int32_t balance(const Prefs& p, std::string_view key);
// Adds `amount` (a reward, a run's coins) to the balance as read; saturates. Returns the new balance.
std::int32_t add(Prefs& p, std::string_view key, std::int64_t amount);
// Takes `price` if the balance covers it; returns whether it paid. A negative price never pays.
bool spend(Prefs& p, std::string_view key, std::int64_t price);

// Writes back, as `balance` reads them, the balances and charge counts that hold a tampered
// negative, so the store says what every screen shows.
void mendNegatives(Prefs& p);

// Moves the whole of a positive balance `from` into `to`, as much as `to` can hold; what does
// not fit stays in `from`. Returns the amount moved (0 when `from` holds nothing).
std::int32_t moveAll(Prefs& p, std::string_view from, std::string_view to);

// "maxenergy"; a tampered negative cap counts as the first-run cap, since a cap of 0 would
// starve the meter for good.
[[nodiscard]] std::int32_t energyCap(const Prefs& p);
// "energy", never below 0.
[[nodiscard]] std::int32_t energy(const Prefs& p);
// Adds energy up to `limit` (by default the cap): the result lies in [0, limit]. An energy
// already above the limit is cut to it, as every energy source of the game does.
std::int32_t addEnergy(Prefs& p, std::int64_t amount);
std::int32_t addEnergy(Prefs& p, std::int64_t amount, std::int32_t limit);
// Writes "energy" cut to [0, cap]; for the offline credit and the meters that recount it.
std::int32_t setEnergyCapped(Prefs& p, std::int64_t value);
// Writes "maxenergy", never below 0.
void setEnergyCap(Prefs& p, std::int64_t cap);

}  // namespace wallet
}  // namespace hx
