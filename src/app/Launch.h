#pragma once

namespace mm {

enum class FirstScene { Boot, CharacterTest };

// Puts the game into a fresh engine. From here on it only needs its frames.
void Launch(FirstScene first);

}  // namespace mm
