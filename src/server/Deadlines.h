#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <list>

namespace vantorra::server {

class Connection;

/// The links, filed by the step of the silence clock at which each may have been silent too long, so that a sweep
/// looks only at those whose time may have come instead of at every link. A deadline that moves later needs no
/// filing again: the link is looked at under the old one, and filed anew then. One that moves sooner must be.
class Deadlines {
public:
    struct Entry {
        Connection* link;
        std::int64_t step;  ///< `dueStep` while it waits to be looked at
    };
    using Links = std::list<Entry>;
    using Place = Links::iterator;

    /// `step` is the silence clock's least step.
    explicit Deadlines(std::chrono::milliseconds step) : step_(step) {}

    Place add(Connection* link, std::chrono::milliseconds deadline);
    void remove(Place place);
    /// Files it under `deadline`: one that is due, or one whose deadline has come sooner than its filing.
    void file(Place place, std::chrono::milliseconds deadline);
    bool isFiledLater(Place place, std::chrono::milliseconds deadline) const;

    /// Those filed by `now` on the silence clock. Each must be filed again or removed before the next call.
    Links& due(std::chrono::milliseconds now);

    template <class Visit>
    void forEach(Visit visit) const {
        for (const Links& links : slots_)
            for (const Entry& entry : links) visit(*entry.link);
        for (const Entry& entry : due_) visit(*entry.link);
    }

private:
    /// A whole turn of the wheel outlasts the longest silence limit, so that a link is seldom looked at early.
    static constexpr std::int64_t slotCount = 128;
    static constexpr std::int64_t dueStep = -1;

    Links& slotOf(std::int64_t step) { return step == dueStep ? due_ : slots_[step % slotCount]; }
    /// The step of `deadline`, but none that is taken out already, nor beyond the wheel's turn.
    std::int64_t stepOf(std::chrono::milliseconds deadline) const;

    std::chrono::milliseconds step_;
    std::array<Links, slotCount> slots_;
    Links due_;
    std::int64_t taken_ = -1;  ///< the last step taken out
};

}  // namespace vantorra::server
