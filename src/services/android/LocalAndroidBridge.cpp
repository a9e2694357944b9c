/*
 * Imitates the few platform classes that are needed, with proxies whose methods are functions
 * here. A class is a proxy stored under its name, and its constructor is one more method of it.
 * NewObject therefore finds the class, invokes kConstructor with the arguments and takes the
 * object out of the result.
 */
#include "services/android/LocalAndroidBridge.h"

#include <sys/statvfs.h>

namespace mm {
namespace {

constexpr const char* kStatFs = "android.os.StatFs";

AndroidProxy::Method Returning(AndroidValue value) {
    return [value = std::move(value)](const AndroidArguments&) { return value; };
}

AndroidValue NewStatFs(const AndroidArguments& arguments) {
    // Anything but a single string leaves the pointer null, and the check below then throws before
    // statvfs is tried.
    const std::string* path = arguments.size() == 1 ? std::get_if<std::string>(&arguments[0]) : nullptr;
    struct statvfs volume{};
    if (!path || statvfs(path->c_str(), &volume) != 0) throw AndroidError("StatFs needs an existing path");

    auto statistics = std::make_shared<AndroidProxy>(kStatFs);
    // statvfs counts f_blocks in units of f_frsize, so the two results belong together: 4096 bytes
    // times 1000000 blocks is a volume of 4096000000 bytes, which needs the 64-bit type.
    statistics->Define("getBlockSizeLong", Returning(static_cast<std::int64_t>(volume.f_frsize)))
        .Define("getBlockCountLong", Returning(static_cast<std::int64_t>(volume.f_blocks)));
    return statistics;
}

AndroidRef NewActivity() {
    auto activity = std::make_shared<AndroidProxy>("android.app.Activity");
    activity->Define("getApplication", Returning(std::make_shared<AndroidProxy>("android.app.Application")));
    // Here the main thread is also the UI thread.
    activity->Define("runOnUiThread", [](const AndroidArguments& arguments) {
        // Runs the listener before the call returns, and passes on its result.
        return std::get<AndroidRef>(arguments.at(0))->Invoke("run", {});
    });
    return activity;
}

}  // namespace

LocalAndroidBridge::LocalAndroidBridge() : activity(NewActivity()) {
    auto statFs = std::make_shared<AndroidProxy>(kStatFs);
    statFs->Define(kConstructor, NewStatFs);
    Install(statFs);
}

void LocalAndroidBridge::Install(AndroidRef androidClass) {
    // A copy, because ClassName returns a reference into the object that is handed over on the
    // next line.
    const std::string name = androidClass->ClassName();
    classes.insert_or_assign(name, std::move(androidClass));
}

AndroidRef LocalAndroidBridge::FindClass(std::string_view name) {
    const auto found = classes.find(name);
    if (found == classes.end()) throw AndroidError("class not found: " + std::string(name));
    return found->second;
}

AndroidRef LocalAndroidBridge::NewObject(std::string_view className, const AndroidArguments& arguments) {
    // A constructor must return an AndroidRef; with any other value std::get throws
    // std::bad_variant_access, not AndroidError.
    return std::get<AndroidRef>(FindClass(className)->Invoke(kConstructor, arguments));
}

}  // namespace mm
