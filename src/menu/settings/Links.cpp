/*
 * Opens the configured web pages in the browser, and shows a toast when one cannot be opened.
 */
#include "menu/settings/Links.h"

#include "engine/core/Log.h"
#include "engine/device/Devices.h"
#include "model/GameConfig.h"
#include "widgets/toast/ToastManager.h"

namespace mm::Links {
namespace {

void Open(std::string_view setting, const std::string& url) {
    // The empty test comes first, so OpenUrl never gets an unset link. Either failure falls
    // through to the log and the toast.
    if (!url.empty() && Os().OpenUrl(url)) return;
    Log::Warning("The link {} was not opened: {}", setting,
                 url.empty() ? "it is not set" : "no browser took it");
    ToastManager::Dynamic("This page is not available");
}

}  // namespace

void OpenPolicy() {
    Open("links.policy", GameConfig::PolicyLink());
}

void OpenStorePage() {
    Open("links.rate", GameConfig::RateLink());
}

}  // namespace mm::Links
