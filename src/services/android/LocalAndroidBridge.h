#pragma once

#include "services/android/AndroidBridge.h"

namespace mm {

// The bridge on a machine that is no phone. It answers for the activity and for `android.os.StatFs`
// itself; the local provider of a plugin installs the plugin's class.
class LocalAndroidBridge final : public IAndroidBridge {
public:
    // The method of an installed class that NewObject calls; it returns the new object.
    static constexpr const char* kConstructor = "<init>";

    LocalAndroidBridge();

    // Makes a class known by its ClassName, in place of any earlier one of that name.
    void Install(AndroidRef androidClass);

    AndroidRef FindClass(std::string_view name) override;
    AndroidRef NewObject(std::string_view className, const AndroidArguments& arguments) override;
    AndroidRef CurrentActivity() override { return activity; }

private:
    std::map<std::string, AndroidRef, std::less<>> classes;
    AndroidRef activity;
};

}  // namespace mm
