#pragma once

#include <memory>

namespace vantorra {

/// A weak reference to a node: it turns null when the node is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : node_(&node), isAlive_(node.lifeFlag()) {}

    T* get() const { return isAlive_ && *isAlive_ ? node_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    std::shared_ptr<const bool> isAlive_;
};

}  // namespace vantorra
