#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/RowWorkers.h"

namespace vantorra {
namespace {

// However many rows and helpers, every row is painted exactly once, in bands that do not overlap, and pieces follow
// one another on the same threads.
TEST(RowWorkers, PaintsEveryRowOnce) {
    for (const unsigned helpers : {0u, 1u, 2u, 5u}) {
        RowWorkers workers(helpers);
        for (const int rows : {0, 1, 16, 17, 500}) {
            constexpr int top = -40;
            std::vector<int> painted(static_cast<std::size_t>(rows), 0);
            std::mutex mutex;
            int calls = 0;
            workers.run(top, top + rows, [&](int first, int last) {
                EXPECT_LT(first, last);
                for (int row = first; row < last; ++row) ++painted[static_cast<std::size_t>(row - top)];
                const std::scoped_lock lock(mutex);
                ++calls;
            });
            EXPECT_EQ(painted, std::vector<int>(static_cast<std::size_t>(rows), 1)) << helpers << " helpers";
            EXPECT_EQ(calls > 1, helpers > 0 && std::thread::hardware_concurrency() > 1 && rows > 16) << rows;
        }
    }
}

}  // namespace
}  // namespace vantorra
