/*
 * Keeps links in a wheel of lists, one slot for each step modulo the slot count. Taking out the
 * passed steps moves their entries to one due list, from where each is filed again or removed.
 * Entries are spliced, not copied, so a place stays valid until it is removed.
 */
#include "server/Deadlines.h"

#include <algorithm>

namespace vantorra::server {

Deadlines::Place Deadlines::add(Connection* link, std::chrono::milliseconds deadline) {
    const std::int64_t step = stepOf(deadline);
    Links& slot = slotOf(step);
    return slot.insert(slot.end(), {link, step});
}

void Deadlines::remove(Place place) {
    slotOf(place->step).erase(place);
}

void Deadlines::file(Place place, std::chrono::milliseconds deadline) {
    const std::int64_t step = stepOf(deadline);
    if (step == place->step) return;
    Links& slot = slotOf(step);
    slot.splice(slot.end(), slotOf(place->step), place);
    place->step = step;
}

bool Deadlines::isFiledLater(Place place, std::chrono::milliseconds deadline) const {
    return place->step != dueStep && place->step > stepOf(deadline);
}

Deadlines::Links& Deadlines::due(std::chrono::milliseconds now) {
    const std::int64_t last = now / step_;
    // After a long gap one full turn is enough, since it reaches every slot.
    for (std::int64_t step = taken_ + 1; step <= std::min(last, taken_ + slotCount); ++step) {
        Links& slot = slotOf(step);
        for (Entry& entry : slot) entry.step = dueStep;
        due_.splice(due_.end(), slot);
    }
    taken_ = std::max(taken_, last);
    return due_;
}

std::int64_t Deadlines::stepOf(std::chrono::milliseconds deadline) const {
    // With 250 ms steps and step 40 taken, a deadline of 5,000 ms gives 20 and is raised to 41; a
    // very far one is cut to 168.
    return std::clamp<std::int64_t>(deadline / step_, taken_ + 1, taken_ + slotCount);
}

}  // namespace vantorra::server
