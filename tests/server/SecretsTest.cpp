#include <gtest/gtest.h>

#include "server/store/Secrets.h"

namespace vantorra {
namespace {

// The database holds only these digests of tickets, device ids and tokens: if one changed, every stored one would stop
// matching.
TEST(Secrets, DigestsStayThoseThatTheDatabaseHolds) {
    EXPECT_EQ(server::hashSecret("ticket", "abc"), "935D952F8CA89347564CDA6427D4BDD9BC51D7D30E9874432DEB64DD9C80C3D7");
    EXPECT_NE(server::hashSecret("push", "a"), server::hashSecret("device", "a"));
}

}  // namespace
}  // namespace vantorra
