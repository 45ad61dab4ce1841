// The default game keys and the fixed pause key, by their virtual-key codes.
#pragma once

namespace brixol::test {

constexpr int kKeyLeft = 37, kKeyRight = 39, kKeyTurnLeft = 89, kKeyTurnRight = 88, kKeySoftDrop = 40,
              kKeyHardDrop = 32, kKeyPause = 19;

}  // namespace brixol::test
