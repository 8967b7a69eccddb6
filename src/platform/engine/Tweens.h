#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Node.h"

namespace vantorra {

class Animator;
class Timeline;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };

/// The share of the way that is covered after the share `time` of the duration.
float eased(Ease ease, float time);

/// One change of one node over time, to be handed to `Tweens::play` or a sequence. It starts from the value that the
/// node has when its delay is over.
class Tween {
public:
    /// Applies a share of the change.
    using Apply = std::function<void(float share)>;

    /// `begin` reads the starting value and returns what applies the change.
    Tween(Node& node, Seconds duration, std::function<Apply()> begin)
        : node_(node), duration_(toTicks(duration)), begin_(std::move(begin)) {}

    /// `Ease::OutQuad` unless set.
    Tween ease(Ease ease) &&;
    Tween delay(Seconds delay) &&;
    Tween onStart(std::function<void()> action) &&;
    Tween then(std::function<void()> action) &&;

private:
    friend class Timeline;

    Handle<Node> node_;
    Ticks duration_;
    Ticks delay_{};
    Ease ease_ = Ease::OutQuad;
    std::function<Apply()> begin_;
    std::function<void()> onStart_;
    std::function<void()> onComplete_;
};

[[nodiscard]] Tween moveTo(Node& node, Vec2 position, Seconds duration);
[[nodiscard]] Tween moveXTo(Node& node, float x, Seconds duration);
[[nodiscard]] Tween moveYTo(Node& node, float y, Seconds duration);
[[nodiscard]] Tween moveToWorld(Node& node, Vec2 worldPosition, Seconds duration);
[[nodiscard]] Tween scaleTo(Node& node, float scale, Seconds duration);
[[nodiscard]] Tween scaleXTo(Node& node, float scale, Seconds duration);
[[nodiscard]] Tween scaleYTo(Node& node, float scale, Seconds duration);
[[nodiscard]] Tween resizeTo(Node& node, Vec2 size, Seconds duration);
/// Through every degree between the two angles: 0 to 720 is two turns.
[[nodiscard]] Tween rotateTo(Node& node, float degrees, Seconds duration);
/// The node's alpha, so its children fade with it.
[[nodiscard]] Tween fadeTo(Node& node, float alpha, Seconds duration);

/// Adds steps to a sequence that has just been started; it begins to play with the next update.
///
/// A step whose node is destroyed or killed is dropped without its callbacks. The rest keep their times; if no other
/// tween is left to play, the whole sequence ends there, and `then` is never called.
class Sequence {
public:
    /// After everything so far.
    Sequence& append(Tween tween);
    /// Together with the step appended last.
    Sequence& join(Tween tween);
    Sequence& wait(Seconds duration);
    /// Called after everything so far. More steps may follow.
    Sequence& then(std::function<void()> action);
    /// Starts over whenever it ends, until it is killed.
    void loop();

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

    std::shared_ptr<Timeline> timeline_;
};

/// A component's tweens; they end with it. A callback may kill any tween, and may destroy its node or the owner.
/// `Node::killTweens` stops those of one node.
///
///     tweens.sequence().append(moveTo(card, aim, 500ms)).join(scaleTo(card, 0.3f, 400ms)).then([this] { done(); });
class Tweens {
public:
    explicit Tweens(Engine& engine);
    /// These tweens also end when `owner` is destroyed.
    explicit Tweens(Node& owner);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    Sequence play(Tween tween) { return sequence().append(std::move(tween)); }
    Sequence sequence(std::string name = {});
    /// A new sequence in place of all of that name.
    Sequence restart(std::string name);

    /// Killed tweens stay where they are, and call nothing.
    void kill(std::string_view name);
    void killAll();
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;

private:
    Animator& animator_;
    std::shared_ptr<const bool> isOwnerAlive_;
    std::vector<std::shared_ptr<Timeline>> sequences_;
};

}  // namespace vantorra
