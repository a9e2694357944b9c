/*
 * Turns experience into a level standing by inverting the quadratic Level2Exp and rounding down.
 */
#include "model/hero/RPGUserInfo.h"

#include <cmath>
#include <stdexcept>

namespace mm {

double RPGUserInfo::Exp2Level(int exp) {
    const double discriminant = 200.0 * exp + 122500;
    if (discriminant < 0) throw std::domain_error("Not found level");
    return (std::sqrt(discriminant) - 350) / 100;
}

RPGUserInfo::Standing RPGUserInfo::Calculator(int exp) {
    // At 1000 experience the inverse is about 2.18, so 2 levels are finished: level 3, 100 into a
    // span of 600.
    const int finished = static_cast<int>(std::floor(Exp2Level(exp)));
    return {.level = finished + 1,
            .intoLevel = static_cast<int>(exp - Level2Exp(finished)),
            .span = static_cast<int>(Level2Exp(finished + 1) - Level2Exp(finished))};
}

}  // namespace mm
