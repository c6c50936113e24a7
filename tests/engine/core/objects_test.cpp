/*
 * Drives an Engine by hand, frame by frame, and checks its objects before and after each frame.
 * Objects are made through static calls that act on the world of the engine alive at the time, so
 * each test makes an Engine before any object. Destroy only marks its target: searches pass over
 * it at once, but handles to it stay good until RunFrame carries the destruction out. The larger
 * search tests compare the engine's answers with a plain recursive walk, in content and in order.
 */
#include "engine/core/engine.h"
#include "engine/core/found_components.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

class Marker : public Component {
public:
    int value = 0;
};
class Other : public Component {};
class SubMarker : public Marker {};
// Not a Component, so a search for it has to cast sideways from the Component part of an object
// that inherits both.
class Tinted {
public:
    virtual ~Tinted() = default;
    int tint = 0;
};
// Its Tinted part sits after its Component part, so a cast to Tinted moves the pointer.
class TintedOther : public Other, public Tinted {};
// Kinds of which a world holds only a few.
class Rare : public Component {};
class RareTinted : public Rare, public Tinted {};

// Every object from the roots down, depth first, and each component of type T on it: the search's
// answers, walked out plainly.
template <typename T>
void WalkPlainly(GameObject& object, bool includeInactive, std::vector<GameObject*>& objects, std::vector<T*>& found) {
    // Returning here drops the whole subtree: children of an object on its way out go with it, and
    // children of an inactive one cannot be active in the hierarchy.
    if (object.IsDestroyRequested() || (!includeInactive && !object.ActiveInHierarchy())) return;
    objects.push_back(&object);
    // A component asked to go is skipped even on an object that stays. The dynamic_cast gives null
    // for other kinds and also works for Tinted, which is no Component.
    for (const auto& c : object.Components())
        if (!c->IsDestroyRequested())
            if (T* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    for (Transform* child : object.transform.Children()) WalkPlainly(child->Owner(), includeInactive, objects, found);
}

// Compares vectors of pointers, so a missing, extra, doubled or misplaced answer fails.
template <typename T>
void ExpectTheSearchWalksAsAPlainWalk(bool includeInactive) {
    // The active scene's roots come first and the kept scene's after them; the other way round,
    // the expected order would be wrong as soon as something is kept.
    std::vector<GameObject*> roots = SceneManager::GetActiveScene().RootObjects();
    for (GameObject* kept : World::Current().KeptScene().RootObjects()) roots.push_back(kept);
    std::vector<GameObject*> objects;
    std::vector<T*> found;
    for (GameObject* root : roots) WalkPlainly(*root, includeInactive, objects, found);
    EXPECT_EQ(GameObject::AllObjects(includeInactive), objects);
    EXPECT_EQ(GameObject::FindObjectsOfType<T>(includeInactive), found) << typeid(T).name() << " " << includeInactive;
    // Two empty lists would be equal and prove nothing, so the world must hold at least one T.
    EXPECT_FALSE(found.empty());
}

TEST(Refs, ReadNullOnceTheObjectIsDestroyed) {
    Engine engine;
    GameObject* object = GameObject::Create("Thing");
    Marker* marker = object->AddComponent<Marker>();
    Ref<GameObject> objectRef(object);
    Ref<Marker> markerRef(marker);
    Destroy(object);
    // Destruction takes effect at the end of the frame.
    EXPECT_TRUE(objectRef);
    engine.RunFrame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(markerRef);
    // A new object in the freed slot is not mistaken for the old one.
    GameObject* replacement = GameObject::Create("New");
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(Ref<GameObject>(replacement).Get(), replacement);
}

TEST(Refs, ReadNullOnceTheirWorldHasEnded) {
    // Declared outside the inner block so that it outlives the first engine and is read with no
    // engine alive, then with a second one.
    Ref<Marker> old;
    {
        Engine engine;
        old = GameObject::Create("Thing")->AddComponent<Marker>();
        ASSERT_TRUE(old);
    }
    EXPECT_FALSE(old);
    // The next world reuses the freed slots; the old handle still names nothing in it.
    Engine engine;
    Marker* fresh = GameObject::Create("Thing")->AddComponent<Marker>();
    EXPECT_FALSE(old);
    EXPECT_EQ(old.Get(), nullptr);
    Ref<Marker> current(fresh);
    EXPECT_EQ(current.Get(), fresh);
    EXPECT_EQ(current->value, 0);
}

TEST(Refs, DelayedDestructionWaitsForScaledTime) {
    // Each frame is 0.1 long: three frames reach 0.3, short of the delay of 0.35, and the fourth
    // reaches 0.4, so the object goes then.
    Engine engine({.headless = true, .frameTime = 0.1f});
    Ref<GameObject> ref(GameObject::Create("Later"));
    Destroy(ref.Get(), 0.35f);
    engine.RunFrames(3);
    EXPECT_TRUE(ref);
    engine.RunFrame();
    EXPECT_FALSE(ref);
}

TEST(Hierarchy, FindsByNameTheFirstObjectAWalkFromTheRootsReaches) {
    Engine engine;
    GameObject* first = GameObject::Create("First");
    GameObject* later = GameObject::Create("Later");
    GameObject* deep = GameObject::Create("Twin", first);
    GameObject* shallow = GameObject::Create("Twin", later);
    // Of two, the one the walk from the roots meets first, depth first.
    EXPECT_EQ(GameObject::Find("Twin"), deep);
    // Switching off the first match uncovers the second for a plain search; passing true looks at
    // inactive objects too and meets the first again.
    deep->SetActive(false);
    EXPECT_EQ(GameObject::Find("Twin"), shallow);
    EXPECT_EQ(GameObject::Find("Twin", true), deep);
    // A renamed object goes by its new name only.
    shallow->SetName("Single");
    EXPECT_EQ(GameObject::Find("Twin"), nullptr);
    EXPECT_EQ(GameObject::Find("Single"), shallow);
    // One on its way out, or under one, is no longer found; nor is one destroyed.
    Destroy(later);
    // Single itself was not asked to go, but its parent Later was, and that hides it before the
    // frame runs.
    EXPECT_EQ(GameObject::Find("Single"), nullptr);
    engine.RunFrame();
    EXPECT_EQ(GameObject::Find("Later", true), nullptr);
    EXPECT_EQ(GameObject::Find("Twin", true), deep);
}

TEST(Hierarchy, OfSeveralOfOneNameFindsTheOneTheWalkMeetsFirst) {
    // Each case puts three objects named "Twin" in places of its own; the walk from the roots,
    // depth first, the active scene's roots before the kept ones, meets `expected` first.
    struct Case {
        const char* what;
        // Index into the vector that place returns, not a position in the walk.
        int expected;
        std::function<std::vector<GameObject*>()> place;
    };
    const Case cases[] = {
        {"an ancestor before its descendants", 1,
         [] {
             GameObject* holder = GameObject::Create("Holder");
             GameObject* outer = GameObject::Create("Twin", holder);
             GameObject* inner = GameObject::Create("Twin", outer);
             return std::vector<GameObject*>{GameObject::Create("Twin", inner), outer, inner};
         }},
        {"siblings in their order, not their creation's", 2,
         [] {
             GameObject* holder = GameObject::Create("Holder");
             GameObject* a = GameObject::Create("Twin", holder);
             GameObject* b = GameObject::Create("Twin", holder);
             GameObject* c = GameObject::Create("Twin", holder);
             // c was made last but now stands before a and b, giving the order c, a, b.
             c->transform.SetSiblingIndex(0);
             return std::vector<GameObject*>{a, b, c};
         }},
        {"a deep one under an earlier root before a shallow one", 0,
         [] {
             // deep sits two levels under Early, the earlier root. A search level by level would
             // return shallow; depth first returns deep.
             GameObject* early = GameObject::Create("Early");
             GameObject* deep = GameObject::Create("Twin", GameObject::Create("Middle", early));
             GameObject* shallow = GameObject::Create("Twin");
             return std::vector<GameObject*>{deep, shallow, GameObject::Create("Twin", shallow)};
         }},
        {"the scene's roots before the kept ones, made first", 1,
         [] {
             GameObject* kept = GameObject::Create("Twin");
             DontDestroyOnLoad(kept);
             GameObject* later = GameObject::Create("Twin");
             return std::vector<GameObject*>{kept, later, GameObject::Create("Twin", kept)};
         }},
    };
    for (const Case& c : cases) {
        // A fresh engine for each case, so the Twins of the case before cannot answer for this
        // one.
        Engine engine;
        const std::vector<GameObject*> twins = c.place();
        EXPECT_EQ(GameObject::Find("Twin"), twins[c.expected]) << c.what;
        // The same as the first of that name in a whole walk.
        GameObject* walked = nullptr;
        for (GameObject* o : GameObject::AllObjects(false))
            if (!walked && o->Name() == "Twin") walked = o;
        EXPECT_EQ(GameObject::Find("Twin"), walked) << c.what;
    }
}

TEST(Hierarchy, FindsByNamePathTagAndType) {
    Engine engine;
    GameObject* holder = GameObject::Create("Holder");
    GameObject* wind = GameObject::Create("Wind", holder);
    wind->SetTag("WindTag");
    GameObject* flag = GameObject::Create("Flag", wind);
    flag->AddComponent<Marker>()->value = 7;
    // Flag is now inactive as well, through its parent, so the lookups below miss both objects
    // unless true is passed.
    wind->SetActive(false);

    EXPECT_EQ(GameObject::Find("Holder/Wind"), nullptr);
    EXPECT_EQ(GameObject::Find("Holder/Wind", true), wind);
    EXPECT_EQ(GameObject::Find("Flag", true), flag);
    EXPECT_EQ(holder->FindChild("Wind/Flag"), flag);
    EXPECT_EQ(GameObject::FindWithTag("WindTag"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("WindTag", true), wind);
    EXPECT_EQ(holder->GetComponentInChildren<Marker>(), nullptr);
    ASSERT_NE(holder->GetComponentInChildren<Marker>(true), nullptr);
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true).size(), 1u);
    // The search upwards begins at flag itself, where the Marker with 7 sits, and is not stopped
    // by flag being inactive.
    EXPECT_EQ(flag->GetComponentInParent<Marker>()->value, 7);
    EXPECT_EQ(flag->GetComponent<Other>(), nullptr);
    EXPECT_FALSE(flag->ActiveInHierarchy());
    wind->SetActive(true);
    EXPECT_TRUE(flag->ActiveInHierarchy());
}

TEST(Hierarchy, SearchesByTypeFindWhatAPlainWalkFinds) {
    // A seeded world of a few hundred objects: siblings moved, some inactive or on their way out,
    // some kept across scenes, each with components of several kinds, some of them asked to go.
    Engine engine;
    // std::mt19937 gives the same numbers for a seed on every platform, and plain remainders are
    // taken of them, so a failure can be repeated.
    std::mt19937 random(19);
    std::vector<GameObject*> made;
    for (int i = 0; i < 400; ++i) {
        // The first object has nothing to hang under; after that about one in five is a root and
        // the rest go under some object made before.
        GameObject* parent = made.empty() || random() % 5 == 0 ? nullptr : made[random() % made.size()];
        GameObject* object = GameObject::Create("Object " + std::to_string(i), parent);
        made.push_back(object);
        for (unsigned kinds = random() % 4; kinds > 0; --kinds) {
            switch (random() % 4) {
            case 0: object->AddComponent<Marker>(); break;
            case 1: object->AddComponent<SubMarker>(); break;
            case 2: object->AddComponent<Other>(); break;
            default: object->AddComponent<TintedOther>(); break;
            }
        }
        if (parent && random() % 4 == 0) object->transform.SetSiblingIndex(0);
    }
    // Each fate is one value in twenty, so about 20 of the 400 objects meet it. No frame runs in
    // this test, so the raw pointers in made stay valid while destruction is pending.
    for (GameObject* object : made) {
        const unsigned fate = random() % 20;
        if (fate == 0) object->SetActive(false);
        if (fate == 1) Destroy(object);
        if (fate == 2 && !object->Components().empty()) Destroy(object->Components().front().get());
        if (fate == 3 && !object->Parent()) DontDestroyOnLoad(object);
    }
    for (bool includeInactive : {false, true}) {
        ExpectTheSearchWalksAsAPlainWalk<Marker>(includeInactive);
        ExpectTheSearchWalksAsAPlainWalk<SubMarker>(includeInactive);
        ExpectTheSearchWalksAsAPlainWalk<Other>(includeInactive);
        ExpectTheSearchWalksAsAPlainWalk<Tinted>(includeInactive);
        ExpectTheSearchWalksAsAPlainWalk<Component>(includeInactive);
    }
}

// A search for a kind the world holds only a few of finds, in the same order, what a walk finds,
// however the objects were made, moved, switched, kept or destroyed since.
TEST(Hierarchy, SearchesForARareKindFindWhatAPlainWalkFinds) {
    Engine engine;
    std::mt19937 random(23);
    // Handles rather than raw pointers, since frames run between the rounds and objects really go.
    std::vector<Ref<GameObject>> made;
    auto grow = [&](int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* parent = made.empty() || random() % 5 == 0 ? nullptr : made[random() % made.size()].Get();
            // Get gives null for a drawn parent that is gone, and one asked to go is replaced by
            // null here, so the new object becomes a root instead of joining a subtree that is
            // leaving.
            if (parent && parent->IsDestroyRequested()) parent = nullptr;
            GameObject* object = GameObject::Create("Object " + std::to_string(made.size()), parent);
            made.emplace_back(object);
            object->AddComponent<Other>();
            // One object in 25 for either kind, so about 8 of each among the first 200, set
            // against an Other on every object.
            if (random() % 25 == 0) object->AddComponent<Rare>();
            if (random() % 25 == 0) object->AddComponent<RareTinted>();
        }
    };
    // Each object's parent was made before it, so no move makes a loop.
    auto stir = [&] {
        for (size_t i = 0; i < made.size(); ++i) {
            GameObject* object = made[i].Get();
            if (!object || object->IsDestroyRequested()) continue;
            // The index runs from 0 to i, so the draw may be the object itself, or null if that
            // one is gone; case 5 rules out both before it moves anything.
            GameObject* earlier = made[random() % (i + 1)].Get();
            switch (random() % 24) {
            case 0: object->SetActive(!object->ActiveSelf()); break;
            case 1: Destroy(object); break;
            case 2:
                if (!object->Components().empty()) Destroy(object->Components().back().get());
                break;
            case 3:
                if (!object->Parent()) DontDestroyOnLoad(object);
                break;
            case 4: object->transform.SetParent(nullptr); break;
            case 5:
                if (earlier && earlier != object && !earlier->IsDestroyRequested())
                    object->transform.SetParent(&earlier->transform);
                break;
            case 6: object->transform.SetSiblingIndex(0); break;
            case 7: object->AddComponent<Rare>(); break;
            default: break;
            }
        }
    };
    auto expectAsAWalk = [] {
        for (bool includeInactive : {false, true}) {
            ExpectTheSearchWalksAsAPlainWalk<Rare>(includeInactive);
            ExpectTheSearchWalksAsAPlainWalk<RareTinted>(includeInactive);
            ExpectTheSearchWalksAsAPlainWalk<Tinted>(includeInactive);
        }
    };
    // The first comparison comes while destructions are pending, the second after a frame has
    // carried them out, the last after new objects were added and everything was stirred again.
    grow(200);
    stir();
    expectAsAWalk();
    engine.RunFrame();
    expectAsAWalk();
    grow(100);
    stir();
    engine.RunFrame();
    expectAsAWalk();
}

// Kept handles answer as a search would: in its order, the inactive ones only when asked for,
// the destroyed ones left out; once none is left, the next use searches again.
TEST(Hierarchy, FoundComponentsAnswerAsASearchWould) {
    Engine engine;
    FoundComponents<Marker> found;
    // Asked while the world holds no Marker; this empty answer must not stick once Markers exist.
    EXPECT_TRUE(found.Get(true).empty());
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    Marker* a = first->AddComponent<Marker>();
    Marker* b = GameObject::Create("Child", second)->AddComponent<Marker>();
    second->SetActive(false);
    EXPECT_EQ(found.Get(true), (std::vector<Marker*>{a, b}));
    EXPECT_EQ(found.Get(false), GameObject::FindObjectsOfType<Marker>(false));
    second->SetActive(true);
    EXPECT_EQ(found.Get(false), (std::vector<Marker*>{a, b}));
    Destroy(a);
    EXPECT_EQ(found.Get(true), (std::vector<Marker*>{b}));
    engine.RunFrame();
    // Child goes with Second and takes b along, so neither a nor b is left and the next Get must
    // search to find later.
    Destroy(second);
    engine.RunFrame();
    Marker* later = GameObject::Create("Later")->AddComponent<Marker>();
    EXPECT_EQ(found.Get(true), (std::vector<Marker*>{later}));
}

TEST(Hierarchy, TypeLookupsFollowComponentsAddedAndDestroyed) {
    Engine engine;
    GameObject* object = GameObject::Create("Thing");
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    // The lookup above has just found nothing; the add must replace that answer, and of two
    // Markers the first one wins.
    Marker* first = object->AddComponent<Marker>();
    Marker* second = object->AddComponent<Marker>();
    EXPECT_EQ(object->GetComponent<Marker>(), first);
    EXPECT_EQ(object->GetComponent<Component>(), first);
    // Asked for destruction, a component is no longer found, even before it goes.
    Destroy(first);
    EXPECT_EQ(object->GetComponent<Marker>(), second);
    engine.RunFrame();
    EXPECT_EQ(object->GetComponent<Marker>(), second);
    Destroy(second);
    engine.RunFrame();
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    Marker* third = object->AddComponent<Marker>();
    EXPECT_EQ(object->GetComponent<Marker>(), third);
    // A destroyed object's components are not found from the moment it is asked to go.
    Destroy(object);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
}

// Tells, as it goes, which of its siblings its parent still lists.
class SiblingsWitness : public Component {
public:
    // Runs while the object still hangs under its parent, so its own name is among those listed.
    // An object without a parent records just its name and a colon.
    void OnDestroy() override {
        std::string seen = GetGameObject().Name() + ":";
        if (const Transform* parent = GetTransform().Parent())
            for (const Transform* sibling : parent->Children()) seen += " " + sibling->Owner().Name();
        trace->push_back(seen);
    }
    std::vector<std::string>* trace = nullptr;
};

TEST(Hierarchy, ASubtreeGoesChildrenFirstEachSeeingOnlyTheSiblingsStillThere) {
    Engine engine;
    std::vector<std::string> trace;
    auto make = [&trace](const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<SiblingsWitness>()->trace = &trace;
        return object;
    };
    GameObject* holder = make("Holder", nullptr);
    for (const char* name : {"A", "B", "C", "D", "E"}) make(name, holder);
    make("C1", holder->FindChild("C"));
    make("C2", holder->FindChild("C"));
    // All witnesses go in the frame below, while trace is alive. This matters because trace is
    // declared after engine and so ends before it.
    Destroy(holder);
    engine.RunFrame();
    // C1 and C2 go before C, and by then A and B have left Holder, so C sees C, D and E. Holder
    // goes last and, as a root, lists nobody.
    EXPECT_EQ(trace, (std::vector<std::string>{"A: A B C D E", "B: B C D E", "C1: C1 C2", "C2: C2", "C: C D E",
                                               "D: D E", "E: E", "Holder:"}));

    // A parent whose first children left still finds, counts and reorders the rest; of several
    // objects of one name, the first one still there is found.
    GameObject* parent = GameObject::Create("Parent");
    std::vector<GameObject*> children;
    for (int i = 0; i < 6; ++i) children.push_back(GameObject::Create("Child", parent));
    for (int i = 0; i < 2; ++i) {
        children[i]->SetParent(nullptr);
        Destroy(children[i]);
    }
    engine.RunFrame();
    EXPECT_EQ(GameObject::Find("Child"), children[2]);
    ASSERT_EQ(parent->transform.ChildCount(), 4u);
    EXPECT_EQ(parent->transform.GetChild(0), &children[2]->transform);
    // Children 2, 3, 4 and 5 remain, so number 4 has index 2, counted without the two that left.
    // Moving 5 to the front then gives 5, 2, 3, 4.
    EXPECT_EQ(children[4]->transform.GetSiblingIndex(), 2);
    children[5]->transform.SetAsFirstSibling();
    std::vector<GameObject*> order;
    for (const Transform* child : parent->transform.Children()) order.push_back(&child->Owner());
    EXPECT_EQ(order, (std::vector<GameObject*>{children[5], children[2], children[3], children[4]}));
}

// Leaves an object under its parent as it goes, as a source that hands on its effect would.
class LeavesASuccessor : public Component {
public:
    // Adds a child to the parent in the middle of a destruction, so the parent's list can grow
    // while it is being taken down.
    void OnDestroy() override {
        if (Transform* parent = GetTransform().Parent())
            successors->emplace_back(GameObject::Create("Successor", &parent->Owner()));
    }
    std::vector<Ref<GameObject>>* successors = nullptr;
};

TEST(Hierarchy, AnObjectMadeUnderAParentOnItsWayOutGoesWithIt) {
    Engine engine;
    GameObject* holder = GameObject::Create("Holder");
    std::vector<Ref<GameObject>> successors;
    // Source comes before Sibling, so the successor is added while another child is yet to go.
    GameObject::Create("Source", holder)->AddComponent<LeavesASuccessor>()->successors = &successors;
    GameObject::Create("Sibling", holder);
    Destroy(holder);
    engine.RunFrame();
    // Exactly one entry means OnDestroy ran once; the handle then tells whether the object it made
    // is gone.
    ASSERT_EQ(successors.size(), 1u);
    EXPECT_FALSE(successors[0]) << "outlived the parent it was made under";
    EXPECT_EQ(GameObject::Find("Successor", true), nullptr);
}

TEST(Hierarchy, WorldPoseSurvivesReparenting) {
    Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform.SetPosition({10, 0, 0});
    parent->transform.SetEulerAngles({0, 0, 90});
    parent->transform.SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child");
    child->transform.SetPosition({10, 2, 0});
    // Keeps the world pose and works out new local values: the offset from the parent is (0, 2,
    // 0), which turned back by 90 degrees is (2, 0, 0) and divided by the scale of 2 is (1, 0, 0).
    // The scale of 1 becomes 0.5.
    child->SetParent(parent);
    EXPECT_NEAR(child->transform.Position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(child->transform.LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(child->transform.LocalScale().x, 0.5f, 1e-5f);
    glm::vec3 euler = Transform::QuatToEuler(Transform::EulerToQuat({30, 40, 50}));
    EXPECT_NEAR(euler.x, 30, 1e-3);
    EXPECT_NEAR(euler.y, 40, 1e-3);
    EXPECT_NEAR(euler.z, 50, 1e-3);
}

// World matrices are kept between reads; each change anywhere up the chain must show in the next.
TEST(Hierarchy, WorldMatricesFollowEveryChangeUpTheChain) {
    Engine engine;
    GameObject* top = GameObject::Create("Top");
    GameObject* middle = GameObject::Create("Middle", top);
    GameObject* child = GameObject::Create("Child", middle);
    GameObject* other = GameObject::Create("Other");
    other->transform.SetPosition({-4, 1, 0});
    child->transform.SetLocalPosition({1, 2, 3});
    // Moves, turns, scales and reparents at different heights of the chain, each on top of the
    // last. Passing false to SetParent keeps the local values, so the child's world matrix must
    // change though the child is not touched.
    const std::vector<std::function<void()>> changes = {
        [&] { top->transform.SetPosition({5, 0, 0}); },
        [&] { middle->transform.SetLocalEulerAngles({0, 0, 30}); },
        [&] { top->transform.SetLocalScale({2, 1, 1}); },
        [&] { middle->transform.SetParent(&other->transform, false); },
        [&] { other->transform.Translate({0, 3, 0}); },
        [&] { middle->transform.SetParent(nullptr, false); },
        [&] { child->transform.SetPosition({7, 7, 7}); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        (void)child->transform.Position();
        (void)child->transform.WorldToLocalMatrix();
        // Both matrices were read just before, so anything kept is filled, and a change that
        // leaves it stale shows up below.
        changes[i]();
        // Multiplied from the child upwards. The comparison is exact, and float products can round
        // differently when grouped another way, so the engine's grouping must match this one.
        glm::mat4 expected = child->transform.LocalMatrix();
        for (Transform* p = child->transform.Parent(); p; p = p->Parent()) expected = p->LocalMatrix() * expected;
        const glm::mat4 world = child->transform.LocalToWorldMatrix();
        const glm::mat4 inverse = child->transform.WorldToLocalMatrix();
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                EXPECT_EQ(world[c][r], expected[c][r]) << "change " << i;
                EXPECT_EQ(inverse[c][r], glm::inverse(expected)[c][r]) << "change " << i;
            }
        }
        glm::vec3 position = child->transform.LocalPosition();
        if (Transform* parent = child->transform.Parent()) {
            // The position is worked out in another order: the parents' matrices are multiplied
            // first and then applied to the local position, again compared exactly.
            glm::mat4 above = parent->LocalMatrix();
            for (Transform* p = parent->Parent(); p; p = p->Parent()) above = p->LocalMatrix() * above;
            position = glm::vec3(above * glm::vec4(position, 1.0f));
        }
        EXPECT_EQ(child->transform.Position(), position) << "change " << i;
    }
}

TEST(Scenes, KeptObjectsSurviveAndLaterCopiesDestroyThemselves) {
    Engine engine;
    std::vector<std::string> events;
    // Registering only stores the builder. It runs when the scene loads, and what it creates goes
    // with that scene unless it is kept.
    SceneManager::Register(0, "Splash", [](Scene&) {
        GameObject* service = GameObject::Create("_Manager");
        DontDestroyOnLoad(service);
        GameObject::Create("SplashOnly");
    });
    SceneManager::Register(1, "Home", [](Scene&) {
        GameObject* copy = GameObject::Create("_Manager");
        // A _Manager is already kept when Home loads, so this second one must go and leave the
        // first in place.
        DontDestroyOnLoad(copy);
    });
    SceneManager::SceneLoaded().Add([&](Scene& s) { events.push_back("loaded " + s.Name()); });
    SceneManager::SceneUnloaded().Add([&](Scene& s) { events.push_back("unloaded " + s.Name()); });

    SceneManager::LoadScene(0);
    engine.RunFrame();
    // A handle to the first one, so the check after the next load can tell the original from a
    // copy of the same name.
    Ref<GameObject> manager(GameObject::Find("_Manager"));
    ASSERT_TRUE(manager);
    EXPECT_NE(GameObject::Find("SplashOnly"), nullptr);

    SceneManager::LoadScene(1);
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
    EXPECT_EQ(GameObject::Find("SplashOnly"), nullptr);
    EXPECT_TRUE(manager);
    int managers = 0;
    for (GameObject* o : GameObject::AllObjects(true))
        if (o->Name() == "_Manager") ++managers;
    EXPECT_EQ(managers, 1);
    // Each load reports the unload of the old scene before the load of the new one, starting with
    // the scene that was active before Splash.
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded ", "loaded Splash", "unloaded Splash", "loaded Home"}));
}

TEST(Templates, BuildNamedTreesAndRefuseUnknownOnes) {
    Engine engine;
    // The key is the registered path, while the object's own name is whatever the builder gives
    // it. The builder returns the root of its tree, through which the test reaches Queue.
    Templates::Register("Required/ServerCOM", [](GameObject* parent) {
        GameObject* root = GameObject::Create("ServerCOM", parent);
        GameObject::Create("Queue", root);
        return root;
    });
    GameObject* made = Templates::Instantiate("Required/ServerCOM");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->FindChild("Queue"), nullptr);
    EXPECT_EQ(Templates::Instantiate("Required/Missing"), nullptr);
    Templates::Clear();
}

TEST(MainThreadQueue, RunsWorkFromOtherThreadsInOrderOnTheNextFrame) {
    Engine engine;
    std::vector<int> order;
    // i is copied into each job, as the loop variable is gone when the job runs; order is taken by
    // reference and must outlive the frame.
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) MainThreadQueue::Enqueue([&order, i] { order.push_back(i); });
    });
    // After the join all 100 jobs are queued, so the empty list shows that Enqueue itself ran none
    // of them.
    worker.join();
    EXPECT_TRUE(order.empty());
    engine.RunFrame();
    // Stops the test on a short list, so the loop below cannot read past its end.
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}

}  // namespace
