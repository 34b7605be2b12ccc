#include "PhysicsWorld.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <iterator>
#include <optional>

#include "Collider.h"
#include "Physics.h"
#include "Rigidbody.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
PhysicsWorld* g_world = nullptr;

// Holds the outcome of one pair query. Bullet gives penetration as a negative distance, so
// overlaps pass the test too; a gap of 0.0005 counts as touching and 0.01 does not. With several
// touching points the last one reported is kept.
struct PairTest : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    glm::vec3 point{0.0f};
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0.001f) {
            touching = true;
            point = ToGlm(cp.getPositionWorldOnA());
        }
        return 0;
    }
};

// The colliders of the world by instance id, for the few lookups a step needs.
using ById = std::vector<std::pair<int, Collider*>>;
Collider* FindCollider(const ById& byId, int id) {
    auto it = std::lower_bound(byId.begin(), byId.end(), std::make_pair(id, static_cast<Collider*>(nullptr)));
    return it != byId.end() && it->first == id ? it->second : nullptr;
}

// Bullet's own contacts only matter where a dynamic body needs a response; trigger and contact
// reports come from DeliverContacts. Pairs of fixed and kinematic shapes skip the narrow phase.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Whether two answers are about the bodies in the very same places and shapes (bit for bit).
bool Same(const btVector3& p, const btVector3& q) {
    return std::memcmp(p.m_floats, q.m_floats, 3 * sizeof(btScalar)) == 0;  // the fourth is padding
}
bool Same(const btTransform& p, const btTransform& q) {
    return Same(p.getOrigin(), q.getOrigin()) && Same(p.getBasis()[0], q.getBasis()[0]) &&
           Same(p.getBasis()[1], q.getBasis()[1]) && Same(p.getBasis()[2], q.getBasis()[2]);
}
template <class Answer>
bool SamePlaces(const Answer& x, const Answer& y) {
    return x.shapeA == y.shapeA && x.shapeB == y.shapeB && Same(x.a, y.a) && Same(x.b, y.b) &&
           Same(x.scaleA, y.scaleA) && Same(x.scaleB, y.scaleB) && Same(x.minA, y.minA) && Same(x.maxA, y.maxA) &&
           Same(x.minB, y.minB) && Same(x.maxB, y.maxB);
}

// The kind is 0 for enter, 1 for stay and 2 for exit. One call informs one side only, so callers
// repeat it with the colliders swapped.
void Tell(Collider* self, Collider* other, bool trigger, int kind, const glm::vec3& point) {
    if (!self || !other || !self->gameObject()) return;
    Collision collision;
    collision.collider = other;
    collision.gameObject = other->gameObject();
    collision.point = point;
    // Loops over a copy because a callback may change the object's component list. The state
    // checks come right before the calls, so a component disabled by an earlier callback is
    // skipped.
    for (auto& c : std::vector(self->gameObject()->components())) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (trigger) {
            if (kind == 0) c->OnTriggerEnter(*other);
            if (kind == 1) c->OnTriggerStay(*other);
            if (kind == 2) c->OnTriggerExit(*other);
        } else {
            if (kind == 0) c->OnCollisionEnter(collision);
            if (kind == 2) c->OnCollisionExit(collision);
        }
    }
}
}  // namespace

glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

PhysicsWorld::PhysicsWorld() {
    // Pools for a house of a few dozen bodies (Bullet's own default of 4096 of each costs 4 MB);
    // pairs beyond a pool are allocated one by one, so a busier scene still works.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    dispatcher_->setNearCallback(NearCallback);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    world_->setGravity(btVector3(0, -9.81f, 0));
    // Only awake bodies get their broadphase boxes made again: a resting fixed shape has not moved (it is
    // woken when it moves or changes size).
    world_->setForceUpdateAllAabbs(false);
    FrameLoop::AddHook(FrameLoop::Phase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!g_world) g_world = new PhysicsWorld();  // lives for the process, like the frame loop
    return *g_world;
}

bool PhysicsWorld::Exists() {
    return g_world != nullptr;
}

void PhysicsWorld::Add(Collider* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    std::erase_if(synced_, [c](auto& entry) { return entry.first == c; });
    if (const btCollisionObject* body = c->body())
        std::erase_if(answers_, [body](auto& kept) { return kept.first.first == body || kept.first.second == body; });
    int id = c->GetInstanceID();
    std::erase_if(touching_, [id](auto& pair) { return pair.first == id || pair.second == id; });
}

void PhysicsWorld::SyncTransforms(bool boxes) {
    synced_.clear();
    Transform::Settled settled;  // a sync only reads the objects' poses
    for (Collider* c : std::vector(colliders_)) {
        if (!c->body()) c->CreateBody();
        Rigidbody* rb = c->attachedRigidbody();
        c->SyncToPhysics(rb);
        synced_.push_back({c, rb});
    }
    if (boxes) world_->updateAabbs();
}

void PhysicsWorld::Step(float seconds) {
    if (colliders_.empty()) return;
    SyncTransforms(false);                // the step brings the boxes up to date itself
    world_->stepSimulation(seconds, 0);  // one step of exactly `seconds`
    // Moved bodies write back to their objects.
    for (auto [c, rb] : synced_) {
        if (!rb || rb->isKinematic) continue;
        auto* body = btRigidBody::upcast(c->body());
        if (!body) continue;
        const btTransform& t = body->getWorldTransform();
        btQuaternion q = t.getRotation();
        Transform& tr = rb->transform();
        tr.SetPosition(ToGlm(t.getOrigin()));
        tr.SetRotation(glm::quat(q.w(), q.x(), q.y(), q.z()));
    }
    DeliverContacts();
    // A shape without a rigidbody rests until it moves: Bullet then skips working out its motion each
    // step (always none; the answer stays what this step made of it) and its box, and so do contacts.
    for (auto [c, rb] : synced_)
        if (!rb && c->body() && c->body()->getActivationState() != ISLAND_SLEEPING)
            c->body()->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::DeliverContacts() {
    struct Touch {
        bool trigger;
        glm::vec3 point;
        Collider* first;  // the one of the smaller id
        Collider* second;
    };
    std::vector<std::pair<std::pair<int, int>, Touch>> now;  // sorted once complete
    // What each collider is, as this step's sync found it.
    struct Entry {
        Collider* c;
        bool trigger, moving;
        btVector3 min, max;
    };
    static std::vector<Entry> entries;  // kept between steps, so no step allocates it anew
    entries.clear();
    boxes_.resize(static_cast<size_t>(world_->getNumCollisionObjects()));
    for (auto [c, rb] : synced_) {
        const btCollisionObject* body = c->body();
        if (!body) continue;
        Entry e{c, c->isTrigger, rb != nullptr, {}, {}};
        auto at = static_cast<size_t>(body->getWorldArrayIndex());
        Box* kept = at < boxes_.size() ? &boxes_[at] : nullptr;
        if (kept && kept->body == body && body->getActivationState() == ISLAND_SLEEPING) {
            e.min = kept->min;
            e.max = kept->max;
        } else {
            body->getCollisionShape()->getAabb(body->getWorldTransform(), e.min, e.max);
            if (kept) *kept = {body, e.min, e.max};
        }
        entries.push_back(e);
    }
    // The candidates are the pairs in Bullet's own broadphase cache, brought up to date with where the
    // step left the bodies; its boxes are a little larger than the shapes' own, which are tested next.
    // Only pairs with a moving body or a trigger can touch anew. The first of a tested pair is a trigger
    // or moving one, the one listed first when both are.
    // Each body carries its entry's index for this step (Bullet's user index; the second one tells this
    // step's numbers from an older step's).
    static int step = 0;
    step = step == std::numeric_limits<int>::max() ? 1 : step + 1;
    bool moved = false;  // a dynamic body moved after the step's own broadphase pass
    for (size_t i = 0; i < entries.size(); ++i) {
        btCollisionObject* body = entries[i].c->body();
        body->setUserIndex(static_cast<int>(i));
        body->setUserIndex2(step);
        moved |= !body->isStaticOrKinematicObject();
    }
    auto entryOf = [](const void* object) -> std::optional<size_t> {
        auto* body = static_cast<const btCollisionObject*>(object);
        if (body->getUserIndex2() != step) return std::nullopt;
        return static_cast<size_t>(body->getUserIndex());
    };
    if (moved) {
        world_->updateAabbs();
        world_->computeOverlappingPairs();
    }
    btBroadphasePairArray& pairs = world_->getPairCache()->getOverlappingPairArray();
    decltype(answers_) answered;  // this step's, replacing the last step's
    answered.reserve(answers_.size());
    // The cache lists the pairs in the same order step after step while none come or go, so the last
    // step's answer is first looked for where the previous one was found; only a pair out of that order
    // makes an index of them by pair.
    size_t next = 0;
    std::vector<std::pair<BodyPair, size_t>> index;
    auto lastAnswer = [&](const BodyPair& key) -> const PairAnswer* {
        if (next < answers_.size() && answers_[next].first == key) return &answers_[next++].second;
        if (index.empty()) {
            index.reserve(answers_.size());
            for (size_t n = 0; n < answers_.size(); ++n) index.emplace_back(answers_[n].first, n);
            std::sort(index.begin(), index.end());
        }
        auto it = std::lower_bound(index.begin(), index.end(), std::make_pair(key, size_t{0}));
        if (it == index.end() || it->first != key) return nullptr;
        next = it->second + 1;
        return &answers_[it->second].second;
    };
    for (int k = 0; k < pairs.size(); ++k) {
        auto ia = entryOf(pairs[k].m_pProxy0->m_clientObject);
        auto ib = entryOf(pairs[k].m_pProxy1->m_clientObject);
        if (!ia || !ib) continue;
        size_t i = *ia, j = *ib;
        bool liveI = entries[i].trigger || entries[i].moving, liveJ = entries[j].trigger || entries[j].moving;
        if (!liveI && !liveJ) continue;
        if (!liveI || (liveJ && j < i)) std::swap(i, j);
        const Entry& a = entries[i];
        const Entry& b = entries[j];
        bool trigger = a.trigger || b.trigger;
        if (!TestAabbAgainstAabb2(a.min, a.max, b.min, b.max)) continue;
        if (a.c->gameObject() == b.c->gameObject()) continue;
        const btCollisionObject* bodyA = a.c->body();
        const btCollisionObject* bodyB = b.c->body();
        PairAnswer answer{bodyA->getWorldTransform(), bodyB->getWorldTransform(),
                          bodyA->getCollisionShape(), bodyB->getCollisionShape(),
                          bodyA->getCollisionShape()->getLocalScaling(), bodyB->getCollisionShape()->getLocalScaling(),
                          a.min, a.max, b.min, b.max};
        BodyPair key{bodyA, bodyB};
        const PairAnswer* kept = lastAnswer(key);
        if (kept && SamePlaces(*kept, answer)) {
            answer.touching = kept->touching;
            answer.point = kept->point;
        } else {
            // Bullet's narrow phase passes over two resting bodies; this test is about touching, not motion.
            btCollisionObject* awake = a.c->body();
            int state = awake->getActivationState();
            if (state == ISLAND_SLEEPING) awake->forceActivationState(DISABLE_DEACTIVATION);
            PairTest test;
            world_->contactPairTest(a.c->body(), b.c->body(), test);
            if (state == ISLAND_SLEEPING) awake->forceActivationState(ISLAND_SLEEPING);
            answer.touching = test.touching;
            answer.point = test.point;
        }
        answered.emplace_back(key, answer);
        if (!answer.touching) continue;
        int idA = a.c->GetInstanceID(), idB = b.c->GetInstanceID();
        now.emplace_back(std::make_pair(std::min(idA, idB), std::max(idA, idB)),
                         idA < idB ? Touch{trigger, answer.point, a.c, b.c} : Touch{trigger, answer.point, b.c, a.c});
    }
    auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };
    answers_ = std::move(answered);
    std::sort(now.begin(), now.end(), byKey);
    std::vector<std::pair<int, int>> current;
    current.reserve(now.size());
    // Contacts that ended, found before anyone hears of contacts (a listener may remove colliders).
    std::vector<std::pair<int, int>> ended;
    for (auto& [pair, touch] : now) current.push_back(pair);
    std::set_difference(touching_.begin(), touching_.end(), current.begin(), current.end(),
                        std::back_inserter(ended));
    for (auto& [pair, touch] : now) {
        int kind = std::binary_search(touching_.begin(), touching_.end(), pair) ? 1 : 0;
        if (kind == 1 && !touch.trigger) continue;  // no "stay" for solid contacts
        Tell(touch.first, touch.second, touch.trigger, kind, touch.point);
        Tell(touch.second, touch.first, touch.trigger, kind, touch.point);
    }
    ById list;  // made only when some contact ended
    for (auto& pair : ended) {
        if (list.empty()) {
            for (Collider* c : colliders_) list.emplace_back(c->GetInstanceID(), c);
            std::sort(list.begin(), list.end());
        }
        Collider* a = FindCollider(list, pair.first);
        Collider* b = FindCollider(list, pair.second);
        if (!a || !b) continue;
        bool trigger = a->isTrigger || b->isTrigger;
        Tell(a, b, trigger, 2, {});
        Tell(b, a, trigger, 2, {});
    }
    touching_ = std::move(current);
}

}  // namespace engine
