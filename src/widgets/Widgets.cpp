/*
 * Ties PopupRewardElement to its builder, BuildPopupReward, in the asset store.
 */
#include "widgets/Widgets.h"

#include "widgets/rewards/PopupRewardView.h"

namespace mm {

void RegisterWidgets(AssetStore& store) {
    RegisterElementContent<PopupRewardElement>(store, BuildPopupReward);
}

}  // namespace mm
