/*
 * Declares the upgrade page's builder, with its types named only.
 */
#pragma once

namespace mm {

class BasePage;
class SceneObject;

BasePage& BuildUpgradePage(SceneObject& page);

}  // namespace mm
