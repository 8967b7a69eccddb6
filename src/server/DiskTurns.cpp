#include "server/DiskTurns.h"

#include <atomic>
#include <memory>

namespace vantorra::server {

void DiskTurns::add(const std::string& address, Host::Job job) {
    auto [waiting, isNew] = byAddress_.try_emplace(address);
    if (isNew) turns_.push_back(address);
    waiting->second.push_back(std::move(job));
    ++waitingInTurn_;
    startSome();
}

void DiskTurns::addFirst(std::function<Host::Job()> start) {
    firsts_.push_back(std::move(start));
    startSome();
}

void DiskTurns::startSome() {
    while (running_ < maxRunning && waiting() > 0) {
        Host::Job job;
        if (!firsts_.empty()) {
            job = firsts_.front()();
            firsts_.pop_front();
        } else {
            const auto waiting = byAddress_.find(turns_.front());
            turns_.pop_front();
            job = std::move(waiting->second.front());
            waiting->second.pop_front();
            --waitingInTurn_;
            if (waiting->second.empty())
                byAddress_.erase(waiting);
            else
                turns_.push_back(waiting->first);
        }
        // Of the job's end and the return from handing it over, the later frees its place: a host that runs it inline
        // has the place free again at once.
        auto isSecond = std::make_shared<std::atomic<bool>>(false);
        ++running_;
        host_.runOnDisk([this, isSecond, job = std::move(job)] {
            job();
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
