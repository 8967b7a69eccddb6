/*
 * Stores and looks up one secret per profile through libsecret, asking only when a session bus
 * seems to be present. Failures are not told apart: reading gives nothing and writing gives false.
 */
#include "platform/desktop/Keyring.h"

#include <cstdlib>

#include <libsecret/secret.h>
#include <unistd.h>

namespace vantorra::keyring {
namespace {

constexpr const char* profileAttribute = "profile";
// With no flags set, lookups match the schema's name as well as the profile, so renaming it would
// hide the secrets already stored.
constexpr SecretSchema schema{.name = "online.vantorra.Credentials",
                              .flags = SECRET_SCHEMA_NONE,
                              .attributes = {{profileAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Asked without a session bus, the library would try to launch one.
bool hasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

}  // namespace

std::optional<std::string> read(const std::string& profileId) {
    if (!hasSessionBus()) return std::nullopt;
    gchar* found = secret_password_lookup_sync(&schema, nullptr, nullptr, profileAttribute, profileId.c_str(), nullptr);
    if (!found) return std::nullopt;
    std::string secret(found);
    // Memory from the library must go back through its own function, after the copy is made.
    secret_password_free(found);
    return secret;
}

bool write(const std::string& profileId, const std::string& secret) {
    return hasSessionBus() &&
           secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Vantorra Online", secret.c_str(), nullptr,
                                      nullptr, profileAttribute, profileId.c_str(), nullptr);
}

}  // namespace vantorra::keyring
