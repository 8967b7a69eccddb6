/*
 * Reads the JSON settings file into a ClientConfig, or fails with one line that names the file and
 * the trouble. The small typed readers each fetch one setting and throw when it has the wrong
 * form, so a config is either complete or not returned at all. loadClientConfig is the single way
 * in and adds the path to whatever they throw.
 */
#include "platform/services/ClientConfig.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "wire/Json.h"

namespace vantorra {
namespace {

/// One block of the cipher.
constexpr std::size_t viKeyLength = 16;

std::runtime_error malformed(std::string_view key, std::string_view form) {
    return std::runtime_error(fmt::format("\"{}\" must be {}", key, form));
}

std::string text(const wire::Value& settings, std::string_view key) {
    // Only the type is checked. An empty text passes, as it must for settings such as serverUrl,
    // where empty has a meaning of its own.
    if (!settings[key].asString()) throw malformed(key, "a text");
    return settings[key].text();
}

bool flag(const wire::Value& settings, std::string_view key) {
    if (const auto value = settings[key].asBool()) return *value;
    throw malformed(key, "true or false");
}

std::vector<std::string> texts(const wire::Value& settings, std::string_view key) {
    // The explicit move is needed because `*values` is not itself a local variable, so a plain
    // return would copy the list.
    if (auto values = settings[key].asStrings()) return std::move(*values);
    throw malformed(key, "a list of texts");
}

ClientConfig::AdUnits adUnits(const wire::Value& settings, std::string_view key) {
    if (!settings[key].asObject()) throw malformed(key, "a record");
    return {text(settings[key], "rewarded"), text(settings[key], "interstitial")};
}

std::map<std::string, double> prices(const wire::Value& settings, std::string_view key) {
    if (!settings[key].asObject()) throw malformed(key, "a record");
    std::map<std::string, double> byProduct;
    for (const auto& [productId, price] : settings[key].members()) {
        // A price that is not a number counts as 0 and is refused along with zero and negative
        // ones, so the dereference below has a value. The error names the product, not the
        // setting.
        if (price.asDouble().value_or(0) <= 0) throw malformed(productId, "a positive number");
        byProduct[productId] = *price.asDouble();
    }
    return byProduct;
}

wire::Value readJson(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    // Streaming a buffer that yields no characters sets the fail bit, so this one test catches a
    // file that did not open and an empty one.
    if (!(contents << file.rdbuf())) throw std::runtime_error("it is missing, empty or unreadable");
    // The parser's own message may quote the text, which holds key material.
    if (auto settings = wire::parseJson(contents.view())) return std::move(*settings);
    throw std::runtime_error("it is not well-formed JSON");
}

ClientConfig readConfig(const wire::Value& settings) {
    // Designated initializers must keep the order of the members in ClientConfig. They are also
    // evaluated in that order, so the first bad setting is the one reported.
    ClientConfig config{
        .serverUrl = text(settings, "serverUrl"),
        .supportHost = text(settings, "supportHost"),
        .info_url = text(settings, "info_url"),
        .privacyHost = text(settings, "privacyHost"),
        .shareHost = text(settings, "shareHost"),
        .storageBucket = text(settings, "storageBucket"),
        .PLAYFAB_TITLE_ID = text(settings, "PLAYFAB_TITLE_ID"),
        .FACEBOOK_APP_ID = text(settings, "FACEBOOK_APP_ID"),
        .ANDROID_APP_LINK = text(settings, "ANDROID_APP_LINK"),
        .IOS_APP_LINK = text(settings, "IOS_APP_LINK"),
        .PasswordHash = text(settings, "PasswordHash"),
        .SaltKey = text(settings, "SaltKey"),
        .VIKey = text(settings, "VIKey"),
        .admobAppIdAndroid = text(settings, "admobAppIdAndroid"),
        .admobAppIdIos = text(settings, "admobAppIdIos"),
        .adUnits = adUnits(settings, "adUnits"),
        .testAdUnits = adUnits(settings, "testAdUnits"),
        .adDebugMode = flag(settings, "adDebugMode"),
        .sandboxPrices = prices(settings, "sandboxPrices"),
        .ourPlayfabIDs = texts(settings, "ourPlayfabIDs"),
        .showTournamentButton = flag(settings, "showTournamentButton"),
    };
    if (config.VIKey.size() != viKeyLength) throw malformed("VIKey", "16 ASCII letters");
    return config;
}

}  // namespace

std::string ClientConfig::resolve(std::string_view url) const {
    if (!url.starts_with('/')) return std::string(url);
    std::string origin = serverUrl;
    if (origin.ends_with('/')) origin.pop_back();
    return origin.append(url);
}

ClientConfig loadClientConfig(const std::string& path) {
    try {
        return readConfig(readJson(path));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot use the settings {}: {}", path, error.what()));
    }
}

}  // namespace vantorra
