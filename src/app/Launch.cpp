#include "app/Launch.h"

namespace mm {

void Launch(FirstScene) {}

}  // namespace mm
