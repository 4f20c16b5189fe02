// A scene offer's answer when the loader asks it to take a switch over.
#pragma once

#include <cstdint>

namespace Kelvo {

enum class OfferReply : uint8_t {
  Skipped = 0,      // the switch goes on unchanged
  ShownNoAds = 1,   // taken over without an ad (as a rule redirected); the switch goes on at once
  ShowWithAds = 2,  // an ad started; the switch waits for an ad-closed notification
};

}  // namespace Kelvo
