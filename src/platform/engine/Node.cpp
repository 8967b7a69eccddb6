/*
 * Keeps the scene as a tree in which parents own their children, and works out what is shown,
 * where it lies and which path leads to it. Place, alpha and activity are stored relative to the
 * parent and resolved by climbing the tree on demand, so a change to a parent needs no update
 * below it. Destroying a node detaches its subtree and turns the handles to it null at once, but
 * the memory is freed by Engine::update at the end of a frame, so a method still running on the
 * node keeps its object.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scheduler.h"

namespace vantorra {
namespace {

/// The anchor's distance from the parent's centre, in parent sizes. The enumerators run in rows of three.
constexpr Vec2 offsetOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    // Index 5 is column 2, row 1, which gives {0.5, 0}: the middle of the right edge.
    return Vec2{static_cast<float>(column - 1), static_cast<float>(row - 1)} / 2;
}

}  // namespace

// A node made under a destroyed parent counts as destroyed from the start. That test reads
// parent_, which must therefore be declared before isDestroyed_. The parent does not own the node
// until adopt.
Node::Node(NodeSetup setup)
    : engine_(setup.engine),
      parent_(setup.parent),
      place_(setup.place),
      isDestroyed_(parent_ && parent_->isDestroyed_),
      name_(std::move(setup.name)) {}

Node::~Node() {
    if (lifeFlag_) *lifeFlag_ = false;
}

std::shared_ptr<const bool> Node::lifeFlag() const {
    // Made on first request, so a node that nothing refers to carries no flag. For a destroyed
    // node it starts out false, and a new handle is null at once.
    if (!lifeFlag_) lifeFlag_ = std::make_shared<bool>(!isDestroyed_);
    return lifeFlag_;
}

void Node::changed() {
    // The flag is tested first because isShown climbs to the root.
    if (!engine_.needsRedraw() && isShown()) engine_.requestRedraw();
}

// The tree

Node& Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->changed();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::detach() {
    // Must come before the parent is cleared: without one, isShown would judge the node by itself
    // and forget a hidden ancestor.
    changed();
    auto& siblings = parent_->children_;
    const auto slot = siblings.begin() + static_cast<std::ptrdiff_t>(siblingIndex());
    // The pointer is moved out before the slot is erased, as erasing it would otherwise delete
    // this very node.
    auto self = std::move(*slot);
    siblings.erase(slot);
    parent_ = nullptr;
    return self;
}

void Node::destroy() {
    // The root has no parent and is left alone, as is a node that is destroyed a second time.
    if (isDestroyed_ || !parent_) return;
    engine_.destroyed_.push_back(detach());
    markDestroyed();
}

void Node::markDestroyed() {
    isDestroyed_ = true;
    if (lifeFlag_) *lifeFlag_ = false;
    for (const auto& child : children_) child->markDestroyed();
}

void Node::destroyAfter(Seconds delay) {
    // The action holds a bare pointer to the node, so the step carries the life flag to tell
    // whether the node is still there.
    engine_.scheduler_->addStep(std::make_shared<TaskState>(TaskState{.isOwnerAlive = lifeFlag()}),
                                {.delay = toTicks(delay), .action = [this] { destroy(); }});
}

void Node::destroyChildren() {
    // children() returns a copy, which is needed because destroy() erases from children_ during
    // the loop.
    for (Node* child : children()) child->destroy();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

void Node::setParent(Node& parent) {
    // Otherwise the node would end up owning itself through its own subtree.
    assert(!parent.isInside(*this));
    if (isDestroyed_) return;
    if (parent.isDestroyed_) return destroy();
    // Only the position in the world is kept. Scale and rotation stay relative, and so combine
    // with those of the new parent.
    const Vec2 where = worldPosition();
    parent.adopt(detach());
    setWorldPosition(where);
}

std::size_t Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    // A node not yet adopted is not found, and gets the child count as its index.
    return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(std::size_t index) {
    // A node under construction is not yet among its siblings.
    if (!parent_ || siblingIndex() == parent_->childCount()) return;
    Node& parent = *parent_;
    auto self = detach();
    parent_ = &parent;
    // The index counts the siblings without this node: of A, B, C, moving A to 1 gives B, A, C. An
    // index of 3 is cut to 2, the end, which is what bringToFront relies on.
    const auto slot = static_cast<std::ptrdiff_t>(std::min(index, parent.childCount()));
    parent.children_.insert(parent.children_.begin() + slot, std::move(self));
}

void Node::bringToFront() {
    if (parent_) setSiblingIndex(parent_->childCount());
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

// Searching

void Node::collectDescendants(std::vector<Node*>& nodes) const {
    for (const auto& child : children_) {
        nodes.push_back(child.get());
        child->collectDescendants(nodes);
    }
}

std::vector<Node*> Node::descendants() const {
    std::vector<Node*> nodes;
    collectDescendants(nodes);
    return nodes;
}

// Compares the path from its end upwards, and lets it leave out levels: "Panel/Label" matches a
// Label inside a Row inside a Panel. The climb stops below `top`, whose own name never counts.
bool Node::matches(std::string_view path, const Node& top) const {
    if (!path.ends_with(name_)) return false;
    path.remove_suffix(name_.size());
    if (path.empty()) return true;
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    for (const Node* above = parent_; above != &top; above = above->parent_)
        if (above->matches(path, top)) return true;
    return false;
}

// Goes depth first in child order and returns the first shown match. A hidden match is only noted
// in firstHidden, and the search goes on, as a shown one further along is preferred.
Node* Node::search(const Search& search, bool isShown, Node** firstHidden) const {
    for (const auto& child : children_) {
        const bool isChildShown = isShown && child->isActive_ && !child->isDestroyed_;
        // Below a hidden node nothing is shown, so its subtree has nothing to offer once a hidden match is known, or
        // when none is wanted.
        if (!isChildShown && (!firstHidden || *firstHidden)) continue;
        if (child->name_ == search.leaf && child->matches(search.path, search.top)) {
            if (isChildShown) return child.get();
            *firstHidden = child.get();
        }
        if (Node* found = child->search(search, isChildShown, firstHidden)) return found;
    }
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    Node* firstHidden = nullptr;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the leaf is the whole path.
    Node* shown = search({path, path.substr(path.rfind('/') + 1), *this}, isShown(), &firstHidden);
    return shown ? shown : firstHidden;
}

Node* Node::findShown(std::string_view path) const {
    return isShown() ? search({path, path.substr(path.rfind('/') + 1), *this}, true, nullptr) : nullptr;
}

std::vector<Node*> Node::findTagged(std::string_view tag) const {
    auto nodes = descendants();
    std::erase_if(nodes, [tag](const Node* node) { return node->tag_ != tag; });
    return nodes;
}

std::string Node::path() const {
    // The root's name is left out, except for the root itself: a Label in a Panel under the root
    // gives "Panel/Label".
    return parent_ && parent_->parent_ ? parent_->path() + '/' + name_ : name_;
}

// Being shown

bool Node::isShown() const {
    return isActive_ && !isDestroyed_ && (!parent_ || parent_->isShown());
}

void Node::setActive(bool isActive) {
    if (isActive_ == isActive) return;
    const bool wasShown = isShown();
    isActive_ = isActive;
    // Under a hidden ancestor the switch changes nothing that can be seen, so nobody is told.
    if (isShown() != wasShown) announceShown(isActive);
}

void Node::collectActive(std::vector<Node*>& nodes) {
    // Added without a test, since a node that was just switched off must hear of it too. Inactive
    // children are skipped, as they were not shown before and are not now.
    nodes.push_back(this);
    for (const auto& child : children_)
        if (child->isActive_) child->collectActive(nodes);
}

void Node::announceShown(bool isNowShown) {
    engine_.requestRedraw();
    // Listeners may change the tree, so the nodes are gathered first. Those destroyed on the way
    // are not freed before the frame ends, and can still be asked for their state.
    std::vector<Node*> nodes;
    collectActive(nodes);
    for (Node* node : nodes) {
        // An earlier listener may have switched or destroyed it.
        if (node->isDestroyed_ || node->isShown() != isNowShown) continue;
        if (!isNowShown && engine_.input().focused() == node) engine_.input().setFocus(nullptr);
        node->shownChanged(isNowShown);
        notify(node->onShownChanged, isNowShown);
    }
}

void Node::setAlpha(float alpha) {
    change(alpha_, std::clamp(alpha, 0.0f, 1.0f));
}

float Node::worldAlpha() const {
    return alpha_ * tint_.alpha() * (parent_ ? parent_->worldAlpha() : 1);
}

void Node::setTint(Color tint) {
    change(tint_, tint);
}

// Kept apart from the node's own tint and scale, which survive it. transformIn ignores this scale,
// so the area that a tap can hit stays the same.
void Node::setFeedback(Color tint, float scale) {
    change(feedbackTint_, tint);
    change(feedbackScale_, scale);
}

void Node::setClipsChildren(bool clips) {
    change(clipsChildren_, clips);
}

// Place

void Node::setPosition(Vec2 position) {
    change(place_.at, position);
}

void Node::setSize(Vec2 size) {
    change(place_.size, size);
}

void Node::setPlace(const Place& place) {
    change(place_, place);
}

void Node::setScale(Vec2 scale) {
    change(scale_, scale);
}

void Node::setRotation(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Kept for transformIn, which then needs no trigonometry. 90 degrees gives {0, 1}, which
    // points down, so positive angles turn clockwise.
    direction_ = {std::cos(radians), std::sin(radians)};
    change(rotation_, degrees);
}

Vec2 Node::size() const {
    // A size that does not stretch is known without climbing to the parents.
    return place_.stretch == Stretch::None ? place_.size : sizeIn(parentSize());
}

Vec2 Node::sizeIn(Vec2 parentSize) const {
    const Stretch stretch = place_.stretch;
    return place_.size + Vec2{stretch == Stretch::Width || stretch == Stretch::Both ? parentSize.x : 0,
                              stretch == Stretch::Height || stretch == Stretch::Both ? parentSize.y : 0};
}

Transform Node::transformIn(Vec2 parentSize) const {
    // The y axis is the x direction turned by a quarter. With the anchor at the middle of the
    // right edge of a parent 200 wide, and `at` {-10, 0}, the origin is {100 - 10, 0}.
    return {direction_ * scale_.x, Vec2{-direction_.y, direction_.x} * scale_.y,
            offsetOf(place_.anchor) * parentSize + place_.at};
}

Transform Node::worldTransform() const {
    const Transform local = transformIn(parentSize());
    return parent_ ? parent_->worldTransform() * local : local;
}

void Node::setWorldPosition(Vec2 position) {
    const Vec2 inParent = parent_ ? parent_->worldTransform().unapply(position) : position;
    // Undoes the origin in transformIn: 90 in that same parent gives back 90 - 100 = -10.
    setPosition(inParent - offsetOf(place_.anchor) * parentSize());
}

void Node::killTweens() {
    engine_.animator_->kill(*this);
}

bool Node::isTweening() const {
    return engine_.animator_->animates(*this);
}

}  // namespace vantorra
