#include "engine/physics2d/static_pair_search.h"

#include <box2d/box2d.h>

#include <vector>

namespace {

// Box2D keeps its move buffer to itself. An explicit specialization of one of the broad phase's
// member templates is a member of it, and so the one place outside Box2D allowed to edit that
// buffer; this type names the specialization and carries what it needs.
struct FruitlessSearches {
    std::vector<int32> dynamicProxies;
};

const b2FixtureProxy& ProxyOf(const b2Fixture& fixture, int32 child) {
    // A fixture hands out its proxy's box, the proxy's first member.
    return *reinterpret_cast<const b2FixtureProxy*>(&fixture.GetAABB(child));
}

bool IsStatic(const void* userData) {
    return static_cast<const b2FixtureProxy*>(userData)->fixture->GetBody()->GetType() == b2_staticBody;
}

}  // namespace

// Box2D's search for a proxy `id` in the move buffer pairs it with every proxy whose box overlaps
// its own, except a moved one of greater id (that one's own search finds the pair). Of those pairs
// only one with a dynamic body can become a contact. So a static proxy's search is fruitless when
// each dynamic proxy overlapping it is moved and of greater id: leaving it out, and clearing its
// moved flag, lets those dynamic proxies' searches find it just as before, in the same order, while
// the pairs that go missing or come in are all between bodies that never touch.
template <>
void b2BroadPhase::UpdatePairs<FruitlessSearches>(FruitlessSearches* searches) {
    auto fruitless = [&](int32 id) {
        if (!IsStatic(m_tree.GetUserData(id))) return false;
        const b2AABB& box = m_tree.GetFatAABB(id);
        for (int32 other : searches->dynamicProxies)
            if (!(m_tree.WasMoved(other) && other > id) && b2TestOverlap(box, m_tree.GetFatAABB(other))) return false;
        return true;
    };
    int32 kept = 0;
    for (int32 i = 0; i < m_moveCount; ++i) {
        const int32 id = m_moveBuffer[i];
        if (id != e_nullProxy && fruitless(id)) {
            m_tree.ClearMoved(id);
            continue;
        }
        m_moveBuffer[kept++] = id;
    }
    m_moveCount = kept;
}

void StaticPairSearch::SkipFruitless(b2World& world) {
    FruitlessSearches searches;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody || !body->IsEnabled()) continue;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
                searches.dynamicProxies.push_back(ProxyOf(*fixture, child).proxyId);
    }
    // The broad phase sits in the contact manager, which the world hands out only as const.
    auto& broadPhase = const_cast<b2BroadPhase&>(world.GetContactManager().m_broadPhase);
    broadPhase.UpdatePairs(&searches);
}
