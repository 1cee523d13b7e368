#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

namespace brumvex::physics {

/// Calls `visit` with each leaf of a broadphase tree, a node's second child first. The walk keeps its nodes in `stack`,
/// whose room can so serve again.
template <class Visit>
void ForEachLeaf(const btDbvt& tree, std::vector<const btDbvtNode*>& stack, Visit&& visit)
{
    stack.clear();
    if (tree.m_root)
        stack.push_back(tree.m_root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (node->isinternal()) {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        } else {
            visit(node);
        }
    }
}

} // namespace brumvex::physics
