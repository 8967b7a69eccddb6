#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"

namespace vantorra {

class DrawList;
class Engine;
class Node;
struct DrawState;

/// The point of the parent's box from which a node's position counts.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// Along a stretched axis a node has its parent's size plus its own, so a negative size leaves a margin.
enum class Stretch { None, Width, Height, Both };

struct Place {
    Vec2 at;  ///< The node's centre, from the anchor.
    Vec2 size;
    Anchor anchor = Anchor::Centre;
    Stretch stretch = Stretch::None;

    friend constexpr bool operator==(const Place&, const Place&) = default;
};

constexpr Place fillParent(float margin = 0) {
    return {.size = {-2 * margin, -2 * margin}, .stretch = Stretch::Both};
}

/// What `Node::add` hands to a node's constructor, to be passed on to the base class.
struct NodeSetup {
    Engine& engine;
    Node* parent;
    std::string name;
    Place place;
};

enum class Axis { Horizontal, Vertical };

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// One object of the scene. A plain node draws nothing and groups its children, which are drawn over it in order.
/// World space is the canvas, with its origin in the middle of the screen.
class Node {
public:
    explicit Node(NodeSetup setup);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Builds `T(NodeSetup, args...)` as the last child. The reference holds until that node is destroyed.
    template <class T = Node, class... Args>
    T& add(std::string name, Place place = {}, Args&&... args) {
        return static_cast<T&>(adopt(std::unique_ptr<Node>(
            new T(NodeSetup{engine_, this, std::move(name), place}, std::forward<Args>(args)...))));
    }

    /// Takes the node and its children out of the scene at once. Their memory lasts until the end of the frame, so a
    /// callback may destroy the node that it belongs to.
    void destroy();
    void destroyAfter(Seconds delay);
    void destroyChildren();

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    Node* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Node& child(std::size_t index) const { return *children_.at(index); }
    /// A copy, so that the tree may change during a walk.
    std::vector<Node*> children() const;
    /// Becomes the last child of `parent`, with its centre staying where it is on screen.
    void setParent(Node& parent);
    std::size_t siblingIndex() const;
    /// An index past the end means the last.
    void setSiblingIndex(std::size_t index);
    void bringToFront();
    /// True for `ancestor` itself too.
    bool isInside(const Node& ancestor) const;

    /// "Shop/Close" is a node "Close" anywhere below a node "Shop" anywhere below this one. Of several matches the
    /// first that is shown wins, else the first.
    Node* find(std::string_view path) const;
    /// The first match that is shown, if any: `find` without the hidden ones.
    Node* findShown(std::string_view path) const;
    template <class T>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }
    std::vector<Node*> findTagged(std::string_view tag) const;
    /// Every node below this one, active or not, in drawing order.
    std::vector<Node*> descendants() const;
    /// The names from below the root down to this node, joined by '/'.
    std::string path() const;

    /// An inactive node and its children are neither drawn nor hit. Their tweens and tasks run on.
    void setActive(bool isActive);
    bool isActive() const { return isActive_; }
    /// Active, as is every ancestor, and not destroyed.
    bool isShown() const;

    Vec2 position() const { return place_.at; }
    void setPosition(Vec2 position);
    /// The size that the node has now, stretching included.
    Vec2 size() const;
    void setSize(Vec2 size);
    const Place& place() const { return place_; }
    void setPlace(const Place& place);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    /// Degrees, clockwise, about the centre.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    Transform worldTransform() const;
    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 position);
    Rect worldRect() const { return worldTransform().bounds(size()); }

    /// Alpha and tint multiply into the node and all its children.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    float worldAlpha() const;
    Color tint() const { return tint_; }
    void setTint(Color tint);
    /// Children are drawn and hit only inside this node's (upright) box.
    void setClipsChildren(bool clips);
    bool clipsChildren() const { return clipsChildren_; }

    /// The node's box catches the pointer, whatever its alpha, so that nothing behind it is reached.
    void setBlocksInput(bool blocks) { blocksInput_ = blocks; }
    /// The pointer passes through this node and all its children.
    void setIgnoresInput(bool ignores) { ignoresInput_ = ignores; }

    /// Stops every tween of this node where it stands, whoever started it, without its callbacks.
    void killTweens();
    bool isTweening() const;

    std::shared_ptr<const bool> lifeFlag() const;

    /// Called when `isShown()` changes through `setActive` on this node or an ancestor.
    std::function<void(bool isShown)> onShownChanged;

protected:
    /// Asks for a redraw, if the node can be seen.
    void changed();
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        changed();
    }
    /// Calls a listener, if there is one. It is a copy, so it may replace the original while it runs.
    template <class Listener, class... Args>
    static void notify(Listener listener, Args... args) {
        if (listener) listener(args...);
    }
    /// A widget's own passing tint and scale: they show, but move no hit box and leave `tint` and `scale` alone.
    void setFeedback(Color tint, float scale);

    virtual void draw(DrawList&, const DrawState&) const {}
    virtual void shownChanged(bool /*isShown*/) {}

    // Points and movements are in world space. A press goes to the node that was hit; a drag or the wheel goes to the
    // nearest node from there upwards that wants it; keys go to the node that has the focus.
    virtual void pressChanged(bool /*isPressed*/) {}
    virtual void tapped(Vec2 /*point*/) {}
    virtual bool beginDrag(Axis) { return false; }
    virtual void drag(Vec2 /*movement*/) {}
    virtual void endDrag(Vec2 /*unitsPerSecond*/) {}
    virtual bool wheel(float /*notchesDown*/) { return false; }
    virtual void focusChanged(bool /*hasFocus*/) {}
    virtual bool keyPressed(Key) { return false; }
    virtual void textTyped(std::string_view) {}

private:
    friend class DrawList;
    friend class Engine;
    friend class Input;

    Node& adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    void markDestroyed();
    void announceShown(bool isNowShown);
    void collectActive(std::vector<Node*>& nodes);
    bool matches(std::string_view path, const Node& top) const;
    struct Search {
        std::string_view path;
        /// The last name of the path, which a match must have.
        std::string_view leaf;
        const Node& top;
    };
    /// The first match below this node, in drawing order, that is shown; meanwhile notes the first that is not, when
    /// asked to.
    Node* search(const Search& search, bool isShown, Node** firstHidden) const;
    void collectDescendants(std::vector<Node*>& nodes) const;
    Vec2 sizeIn(Vec2 parentSize) const;
    Transform transformIn(Vec2 parentSize) const;
    Vec2 parentSize() const { return parent_ ? parent_->size() : Vec2{}; }

    Engine& engine_;
    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    Place place_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Vec2 direction_{1, 0};  ///< Cosine and sine of the rotation.
    float alpha_ = 1;
    Color tint_;
    Color feedbackTint_;
    float feedbackScale_ = 1;
    bool isActive_ = true;
    bool isDestroyed_ = false;
    bool clipsChildren_ = false;
    bool blocksInput_ = false;
    bool ignoresInput_ = false;
    std::string name_;
    std::string tag_;
    mutable std::shared_ptr<bool> lifeFlag_;  ///< Made when the first handle asks for it.
};

}  // namespace vantorra
