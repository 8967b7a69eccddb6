/*
 * Empties the ring around a seat's picture in small steps, with one repeating task a slot.
 * Starting a timer fills the ring and restarts the slot's task; each tick takes off an equal
 * share, recolours the ring and stops the task at 0. The warning flag is shared by the seats, so
 * starting another timer leaves it armed.
 */
#include "table/view/MoveTimers.h"

#include "account/ui/SoundPlayer.h"
#include "table/view/SeatView.h"
#include "table/view/SeatViews.h"

namespace vantorra {
namespace {

constexpr Seconds choiceGrace = 1s;
/// A ring moves less than a pixel in this time, so a table at which somebody thinks need not be drawn on every frame.
constexpr Seconds step = 50ms;
constexpr float half = 0.5f;
constexpr float low = 0.1f;

std::string taskOf(Slot slot) {
    return std::to_string(indexOf(slot));
}

}  // namespace

MoveTimers::MoveTimers(SeatViews& seats, SoundPlayer& sound) : seats_(seats), sound_(sound), tasks_(seats) {}

void MoveTimers::start(Slot slot, Kind kind, Seconds limit) {
    Box& ring = seats_[slot].timerRing();
    ring.setColor(kind == Kind::Proxy ? theme::quiet : theme::green);
    ring.setFillAmount(1);

    const bool isChoice = kind == Kind::Bid || kind == Kind::Trump;
    // With a limit of 20 s a tick takes 0.05 / 20 = 0.0025, so the ring lasts 400 ticks.
    const auto share = static_cast<float>(step / limit);
    tasks_.restart(taskOf(slot))
        .after(isChoice ? choiceGrace : 0s, [this, kind] { canPlayWarningSound |= kind == Kind::Trump; })
        .every(step, [this, &ring, slot, share] {
            ring.setFillAmount(ring.fillAmount() - share);
            SetTimerColor(slot);
            if (ring.fillAmount() == 0) stop(slot);
        });
}

void MoveTimers::stop(Slot slot) {
    tasks_.stop(taskOf(slot));
    seats_[slot].timerRing().setFillAmount(0);
}

void MoveTimers::stopAll() {
    for (const Slot slot : slots) stop(slot);
}

void MoveTimers::SetTimerColor(Slot slot) {
    Box& ring = seats_[slot].timerRing();
    if (ring.fillAmount() > half) return;
    const bool isLow = ring.fillAmount() <= low;
    ring.setColor(isLow ? theme::red : theme::gold);
    // The flag is exchanged last, so that another seat's low ring cannot use up the warning.
    if (isLow && slot == Slot::Bottom && std::exchange(canPlayWarningSound, false)) sound_.PlayInGameWarningSound();
}

}  // namespace vantorra
