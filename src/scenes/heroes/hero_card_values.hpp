#pragma once
// The eleven heroes' card values: star rating (a factor of the price) and the free charges per
// shown level. Hero 1 is a plain starter; each further one is a little rarer and stronger.
#include <array>

namespace hx {

struct HeroCard {
  int number;
  int star;
  int statLitl;
  int statTime;
  int statDef;
};

inline constexpr std::array<HeroCard, 11> kHeroCards{{
    {1, 1, 0, 0, 1},
    {2, 1, 1, 0, 1},
    {3, 2, 1, 1, 1},
    {4, 2, 2, 1, 1},
    {5, 3, 2, 1, 2},
    {6, 3, 2, 2, 2},
    {7, 4, 3, 2, 2},
    {8, 4, 3, 3, 3},
    {9, 5, 4, 3, 3},
    {10, 5, 4, 4, 4},
    {11, 6, 5, 5, 5},
}};

}  // namespace hx
