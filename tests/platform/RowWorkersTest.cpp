#include <algorithm>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/RowWorkers.h"

namespace vantorra {
namespace {

// However many rows and helpers, every row is painted exactly once, and pieces follow one another on the same threads.
TEST(RowWorkers, PaintsEveryRowOnce) {
    for (const unsigned helpers : {0u, 1u, 2u, 5u}) {
        RowWorkers workers(helpers);
        for (const int rows : {0, 1, 2, 3, 7, 500}) {
            constexpr int top = -40;
            std::vector<int> painted(static_cast<std::size_t>(rows), 0);
            std::mutex mutex;
            std::set<std::thread::id> threads;
            workers.run(top, top + rows, [&](int first, int last) {
                for (int row = first; row < last; ++row) ++painted[static_cast<std::size_t>(row - top)];
                const std::scoped_lock lock(mutex);
                threads.insert(std::this_thread::get_id());
            });
            EXPECT_EQ(painted, std::vector<int>(static_cast<std::size_t>(rows), 1)) << helpers << " helpers";
            const auto cores = std::max(std::thread::hardware_concurrency(), 1u);
            const auto expected = std::min<std::size_t>({helpers + 1, cores, static_cast<std::size_t>(rows)});
            EXPECT_EQ(threads.size(), expected) << helpers << " helpers, " << rows << " rows";
        }
    }
}

}  // namespace
}  // namespace vantorra
