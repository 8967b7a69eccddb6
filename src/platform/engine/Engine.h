#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/Time.h"

namespace vantorra {

class Animator;
class Scheduler;

struct EngineHooks {
    std::function<void()> onBack;
    std::function<void(bool isPaused)> onPause;
    std::function<void()> onQuit;
};

/// One client's scene, time and input. It knows no window and no clock: its host feeds it events and elapsed time.
/// It must outlive every `Tasks` and `Tweens` made from it.
class Engine {
public:
    /// `screenSize` is in pixels. `metrics` must outlive the engine.
    Engine(Vec2 screenSize, const TextMetrics& metrics);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// As large as the canvas.
    Node& root() const { return *root_; }
    Input& input() { return input_; }
    const TextMetrics& textMetrics() const { return metrics_; }

    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 pixels);
    /// The screen in reference units: `referenceSize`, extended along one axis to the screen's shape.
    Vec2 canvasSize() const { return screenSize_ / pixelsPerUnit(); }
    float pixelsPerUnit() const;
    Vec2 screenToWorld(Vec2 pixel) const { return (pixel - screenSize_ / 2) / pixelsPerUnit(); }

    /// One frame: the timed tasks that fall due, the per-frame tasks, then the tweens. A long stretch of time is
    /// played as several frames. Costs next to nothing when nothing is due.
    void update(Seconds elapsed);
    /// All the time that `update` was given.
    Ticks now() const;
    /// Zero while anything runs on every frame; nothing if no task waits at all.
    std::optional<Ticks> timeUntilDue() const;
    bool isAnimating() const;

    /// Whether anything that can be seen has changed since the last `draw`.
    bool needsRedraw() const { return needsRedraw_; }
    void requestRedraw() { needsRedraw_ = true; }
    /// Refills `list`, which refers to the nodes and so holds only until the scene next changes.
    void draw(DrawList& list);

    // The application's life; each hook is called once for each change.
    void setPaused(bool isPaused);
    bool isPaused() const { return isPaused_; }
    /// Losing the focus drops the touch that is under way.
    void setFocused(bool hasFocus);
    /// Calls `onQuit`; the host then ends its loop.
    void quit();
    bool hasQuit() const { return hasQuit_; }

    EngineHooks hooks;

private:
    friend class Node;
    friend class Tasks;
    friend class Tweens;

    const TextMetrics& metrics_;
    Vec2 screenSize_;
    bool needsRedraw_ = true;
    bool isPaused_ = false;
    bool hasQuit_ = false;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Animator> animator_;
    Input input_{*this};
    std::unique_ptr<Node> root_;
    std::vector<std::unique_ptr<Node>> destroyed_;  ///< Freed at the end of the frame.
};

}  // namespace vantorra
