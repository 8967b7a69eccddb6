#include "server/DiskTurns.h"

#include <atomic>
#include <memory>
#include <utility>

namespace vantorra::server {

void DiskTurns::add(const std::string& address, Call call) {
    if (hasEnded_) return call(Turn::None);
    auto [waiting, isNew] = byAddress_.try_emplace(address);
    if (isNew) turns_.push_back(address);
    waiting->second.push_back(std::move(call));
    ++waitingInTurn_;
    startSome();
}

void DiskTurns::addFirst(std::function<Call()> start) {
    if (hasEnded_) return start()(Turn::None);
    firsts_.push_back(std::move(start));
    startSome();
}

void DiskTurns::end() {
    hasEnded_ = true;
    // Taken out first: a call told of it may add another, which is then told at once.
    auto firsts = std::exchange(firsts_, {});
    auto byAddress = std::exchange(byAddress_, {});
    turns_.clear();
    waitingInTurn_ = 0;
    for (const auto& start : firsts) start()(Turn::None);
    for (auto& [address, calls] : byAddress)
        for (const Call& call : calls) call(Turn::None);
}

void DiskTurns::startSome() {
    while (running_ < maxRunning && waiting() > 0) {
        Call call;
        if (!firsts_.empty()) {
            call = firsts_.front()();
            firsts_.pop_front();
        } else {
            const auto waiting = byAddress_.find(turns_.front());
            turns_.pop_front();
            call = std::move(waiting->second.front());
            waiting->second.pop_front();
            --waitingInTurn_;
            if (waiting->second.empty())
                byAddress_.erase(waiting);
            else
                turns_.push_back(waiting->first);
        }
        // Of the call's end and the return from handing it over, the later frees its place: a host that runs it
        // inline has the place free again at once.
        auto isSecond = std::make_shared<std::atomic<bool>>(false);
        ++running_;
        host_.runOnDisk([this, isSecond, call = std::move(call)] {
            call(Turn::OnDisk);
            if (isSecond->exchange(true))
                host_.post([this] {
                    --running_;
                    startSome();
                });
        });
        if (isSecond->exchange(true)) --running_;
    }
}

}  // namespace vantorra::server
