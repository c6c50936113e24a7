// StaticPairSearch: spares Box2D the pair searches of static proxies that can find no contact. A
// hill's ground and track add a thousand static edges at once, and Box2D's next step would search
// its tree around every one of them for pairs that it then drops, as two static bodies never
// touch. Physics2DWorld calls this just before a step whose start searches them (a fixture was made
// since the last step), so that the contacts made, and their order, are those of a full search.
#pragma once

class b2BroadPhase;
class b2World;

namespace StaticPairSearch {

// Takes out of the broad phase's move buffer each proxy of a static body whose own search could
// only pair it with other static or kinematic proxies; the moving proxies find it as before.
void SkipFruitless(b2World& world);

}  // namespace StaticPairSearch
