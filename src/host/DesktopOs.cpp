#include "host/DesktopOs.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

#include "engine/core/Files.h"

namespace mm {

double DesktopOs::UnixTime() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// As on a phone, this tells of a link, not of what lies beyond it.
bool DesktopOs::IsNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* link = interfaces; link; link = link->ifa_next)
        reachable = reachable || (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return reachable;
}

// Derived from the machine's id, which is not ours to hand on.
std::string DesktopOs::DeviceId() const {
    return fmt::format("{:016x}",
                       std::hash<std::string>()("marblemarch" + ReadFile("/etc/machine-id").value_or("")));
}

std::string DesktopOs::Language() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

bool DesktopOs::OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace mm
