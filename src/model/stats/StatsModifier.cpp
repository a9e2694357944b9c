/*
 * Scales by 100 only for texts that begin with a space: 0.15 becomes 15.
 */
#include "model/stats/StatsModifier.h"

#include "toolkit/text/FormatNumber.h"

namespace mm {

std::string StatsModifier::GetBuffText(float amount) const {
    return FormatNumber(statsEffectText, statsEffectText.starts_with(' ') ? amount * 100 : amount);
}

}  // namespace mm
