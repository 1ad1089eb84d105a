#pragma once
// The energy shop: energy for a video or for coins (never above 60), coins or crystals for a
// video. Rewards come with the show request, whatever becomes of the video.
#include <string>

#include "engine/core/component.hpp"
#include "services/ad_config.hpp"

namespace hx {

class BuyEnergyAds : public Component {
 public:
  static constexpr int kEnergyLimit = 60;
  static constexpr int kEnergyStep = 10;
  static constexpr int kCoinPrice = 100;
  static constexpr int kVideoCoins = 100;
  static constexpr int kVideoCrystals = 3;

  std::string gameId = ads::gameId();

  void onCreate() override;
  void klickads();
  void buyforcoin();
  void klickadsCoin();
  void klickadsAlmaz();
};

}  // namespace hx
