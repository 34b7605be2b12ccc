/*
 * Keeps a Box2D world in step with the engine's 2D components and answers queries on it. A step
 * copies transforms in, runs Box2D, copies the dynamic bodies' poses back out and then delivers
 * the contacts recorded meanwhile. Colliders under an active Rigidbody2D become fixtures on its
 * body, while others get a static body of their own. Positions and velocities are divided by
 * unitsPerMetre on the way into Box2D and multiplied on the way out. Fixtures hold a raw pointer
 * to their collider, so they must be destroyed before it is.
 */
#include "Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

// ---- the world ----

class PhysicsWorld2D : public b2ContactListener {
public:
    // Because the world is not deleted, components destroyed during shutdown can still unregister
    // here.
    static PhysicsWorld2D& Get() {
        static PhysicsWorld2D* world = new PhysicsWorld2D();  // lives for the process
        return *world;
    }

    b2World world{b2Vec2(0.0f, -9.81f)};
    // World units per Box2D metre: at 100, an object at x = 250 sits at 2.5 in Box2D.
    float unitsPerMetre = 1.0f;
    // Raw pointers, listed for as long as the rigidbody has a body; Rigidbody2D::DestroyBody takes
    // them out.
    std::vector<Rigidbody2D*> bodies;
    // Colliders that own a static body. DestroyFixture must remove them before they are freed.
    std::vector<Collider2D*> staticColliders;

    struct Event {
        bool begin;
        // Handles and not pointers, since an earlier callback may destroy a collider before its
        // event is delivered.
        Handle<Collider2D> a, b;
        std::vector<ContactPoint2D> points;
        glm::vec2 relativeVelocity{0.0f};
    };
    std::vector<Event> events;

    PhysicsWorld2D() {
        world.SetContactListener(this);
        FrameLoop::AddHook(FrameLoop::Phase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
    }

    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

    // Box2D calls this while its world is locked, when bodies can't be created or destroyed. So
    // the contact is just noted here, and Deliver runs the callbacks later.
    void Record(b2Contact* contact, bool begin) {
        auto* a = reinterpret_cast<Collider2D*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(contact->GetFixtureB()->GetUserData().pointer);
        // DestroyFixture zeroes the pointer before removing a fixture, so contacts ended that way
        // are not recorded.
        if (!a || !b) return;
        Event e{begin, Handle<Collider2D>(a), Handle<Collider2D>(b), {}, {}};
        // An ending contact carries no points or velocity; the lists stay empty for exit
        // callbacks.
        if (begin) {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
                e.points.push_back(
                    {glm::vec2(m.points[i].x, m.points[i].y) * unitsPerMetre, {m.normal.x, m.normal.y}});
            b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
            b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
            // Velocity of B as seen from A: with A moving at 2 and B at -1 along x, this is -3.
            e.relativeVelocity = glm::vec2(vb.x - va.x, vb.y - va.y) * unitsPerMetre;
        }
        events.push_back(std::move(e));
    }

    // Reports one event to the components on self's object, from self's point of view. Deliver
    // calls it twice, with the roles swapped.
    static void Tell(Collider2D* self, Collider2D* other, const Event& e, bool selfIsA) {
        if (!self->gameObject() || !other->gameObject()) return;
        bool trigger = self->isTrigger || other->isTrigger;
        Collision2D c;
        c.collider = other;
        c.otherCollider = self;
        c.gameObject = other->gameObject();
        c.rigidbody = other->attachedRigidbody();
        // Stored as B minus A, which is other minus self when self is A. Negating it for B keeps
        // that meaning on both sides.
        c.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
        c.contacts = e.points;
        // The recorded normal points from A to B; flipped for B, it still points from self towards
        // the other collider.
        if (!selfIsA)
            for (auto& p : c.contacts) p.normal = -p.normal;
        // Iterates over a copy, because a callback may add or remove components on this object.
        for (auto& comp : std::vector(self->gameObject()->components())) {
            // Checked per component, as a callback just run may have disabled or destroyed this
            // one.
            if (comp->IsDestroyed() || !comp->isActiveAndEnabled()) continue;
            if (trigger) {
                if (e.begin)
                    comp->OnTriggerEnter2D(*other);
                else
                    comp->OnTriggerExit2D(*other);
            } else {
                if (e.begin)
                    comp->OnCollisionEnter2D(c);
                else
                    comp->OnCollisionExit2D(c);
            }
        }
    }

    // Brings Box2D up to date with the transforms. Queries call it too, so they see objects moved
    // since the last step.
    void SyncIn() {
        for (Rigidbody2D* rb : bodies) {
            if (!rb->body_) continue;
            Transform& t = rb->transform();
            glm::vec3 p = t.position();
            float angle = glm::radians(t.eulerAngles().z);
            b2Vec2 bp(p.x / unitsPerMetre, p.y / unitsPerMetre);
            // A dynamic body is moved just when its object differs from it by more than rounding,
            // so the simulation is otherwise left alone. The angle is compared modulo a full turn:
            // a body at 370 degrees matches an object at 10, since Box2D's angle keeps counting
            // while the object's may wrap.
            b2Vec2 cur = rb->body_->GetPosition();
            // Bodies moved by code (or kinematic ones) take their object's place.
            if (rb->bodyType != Rigidbody2D::BodyType::Dynamic || std::abs(cur.x - bp.x) > 1e-5f ||
                std::abs(cur.y - bp.y) > 1e-5f ||
                std::abs(std::remainder(rb->body_->GetAngle() - angle, 2 * b2_pi)) > 1e-4f)
                rb->body_->SetTransform(bp, angle);
        }
        for (Collider2D* c : staticColliders) {
            if (!c->ownBody_) continue;
            glm::vec3 p = c->transform().position();
            c->ownBody_->SetTransform(b2Vec2(p.x / unitsPerMetre, p.y / unitsPerMetre),
                                      glm::radians(c->transform().eulerAngles().z));
        }
    }

    // Writes back dynamic bodies alone; the other types take their pose from the object in SyncIn.
    void SyncOut() {
        for (Rigidbody2D* rb : bodies) {
            if (!rb->body_ || rb->bodyType != Rigidbody2D::BodyType::Dynamic) continue;
            b2Vec2 p = rb->body_->GetPosition();
            Transform& t = rb->transform();
            glm::vec3 pos = t.position();
            // Box2D knows nothing of z, so the object's own depth is kept, as are its x and y
            // rotations below.
            t.SetPosition({p.x * unitsPerMetre, p.y * unitsPerMetre, pos.z});
            glm::vec3 e = t.eulerAngles();
            t.SetEulerAngles({e.x, e.y, glm::degrees(rb->body_->GetAngle())});
        }
    }

    void Step(float seconds) {
        if (bodies.empty() && staticColliders.empty()) return;
        SyncIn();
        // The two counts are Box2D's velocity and position iterations: more gives stiffer contacts
        // and joints at a higher cost.
        world.Step(seconds, 8, 3);
        SyncOut();
        // Comes last, so callbacks see the new transforms and are free to create or destroy
        // bodies, the world being unlocked again.
        Deliver();
    }

    void Deliver() {
        // Taking the list first means events caused by the callbacks themselves wait for the next
        // delivery instead of growing the list being walked.
        auto due = std::move(events);
        events.clear();
        for (auto& e : due) {
            Collider2D* a = e.a.Get();
            Collider2D* b = e.b.Get();
            if (!a || !b) continue;
            Tell(a, b, e, true);
            // The first Tell may have destroyed either collider, so both handles are looked up
            // again.
            if (e.b.Get() && e.a.Get()) Tell(b, a, e, false);
        }
    }
};

namespace {
// Drops z from a 4x4 matrix: columns 0 and 1 keep their x and y as the axes, and the translation
// moves from column 3 to column 2.
glm::mat3 Affine2D(const glm::mat4& m) {
    return glm::mat3(m[0][0], m[0][1], 0, m[1][0], m[1][1], 0, m[3][0], m[3][1], 1);
}
// Pose from position and z rotation without scale, matching what a Box2D body can hold, but still
// in world units.
glm::mat3 RigidWorld2D(const Transform& t) {
    glm::vec3 p = t.position();
    float a = glm::radians(t.eulerAngles().z);
    return glm::mat3(std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a), 0, p.x, p.y, 1);
}
// The third component of 1 makes the matrix's translation count. Scaling to metres comes last,
// because the matrix works in world units.
b2Vec2 ToBody(const glm::mat3& m, glm::vec2 p, float unitsToMetres) {
    glm::vec3 r = m * glm::vec3(p, 1.0f);
    return b2Vec2(r.x * unitsToMetres, r.y * unitsToMetres);
}
// The collider must have a game object. The mask keeps the shift below 32.
unsigned LayerBit(const Collider2D* c) {
    return 1u << (c->gameObject()->layer & 31);
}
}  // namespace

// ---- colliders ----

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() {
    DestroyFixture();
}

// The rigidbody may be disabled; CreateFixture checks that for itself.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

void Collider2D::OnEnable() {
    CreateFixture();
}
void Collider2D::OnDisable() {
    DestroyFixture();
}
void Collider2D::OnDestroy() {
    DestroyFixture();
}

// Needed after changing shape fields or scale, which are baked into the fixtures. A disabled
// collider is skipped, as enabling it builds from the current values.
void Collider2D::Rebuild() {
    if (!isActiveAndEnabled()) return;
    DestroyFixture();
    CreateFixture();
}

void Collider2D::CreateFixture() {
    // Makes repeated calls harmless, which Rigidbody2D::DestroyBody relies on for colliders it
    // lists more than once.
    if (!fixtures_.empty() || ownBody_) return;
    auto& w = PhysicsWorld2D::Get();
    float toMetres = 1.0f / w.unitsPerMetre;
    Rigidbody2D* rb = attachedRigidbody();
    b2Body* body = nullptr;
    glm::mat3 toBody;
    if (rb && rb->isActiveAndEnabled()) {
        if (!rb->body_) return;  // the body attaches its colliders when it is made
        body = rb->body_;
        // Maps the collider's local space to world space and then into the body's unscaled frame.
        // A collider 3 units to the right of an unrotated body gets its points shifted by 3, with
        // the scale baked in because Box2D bodies have none.
        toBody = glm::inverse(RigidWorld2D(rb->transform())) * Affine2D(transform().localToWorldMatrix());
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        glm::vec3 p = transform().position();
        def.position = b2Vec2(p.x * toMetres, p.y * toMetres);
        def.angle = glm::radians(transform().eulerAngles().z);
        ownBody_ = w.world.CreateBody(&def);
        body = ownBody_;
        // Body and collider share a pose here, so what remains is essentially the scale.
        toBody = glm::inverse(RigidWorld2D(transform())) * Affine2D(transform().localToWorldMatrix());
        w.staticColliders.push_back(this);
    }
    // Can be empty, for instance with too few points; the collider then touches nothing.
    fixtures_ = AddTo(*body, toBody, toMetres);
    for (b2Fixture* f : fixtures_) {
        f->SetSensor(isTrigger);
        f->SetDensity(density);
        // Without a material Box2D's default friction and bounciness stay.
        if (sharedMaterial) {
            f->SetFriction(sharedMaterial->friction);
            f->SetRestitution(sharedMaterial->bounciness);
        }
        // Lets contacts and queries find their way from a fixture back to this collider.
        f->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    }
    // SetDensity alone doesn't change the body's mass, so it is recomputed once the densities are
    // set.
    body->ResetMassData();
}

void Collider2D::DestroyFixture() {
    auto& w = PhysicsWorld2D::Get();
    for (b2Fixture* f : fixtures_) {
        // Destroying a touching fixture ends its contacts at once; a null pointer makes Record
        // ignore them.
        f->GetUserData().pointer = 0;
        f->GetBody()->DestroyFixture(f);
    }
    fixtures_.clear();
    // Comes after the fixtures, since destroying the body would free them and leave the loop above
    // with dangling pointers.
    if (ownBody_) {
        w.world.DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    w.staticColliders.erase(std::remove(w.staticColliders.begin(), w.staticColliders.end(), this),
                            w.staticColliders.end());
}

// Uses the bodies' current poses without syncing. Box2D's edges have no inside, so an edge
// collider doesn't match.
bool Collider2D::OverlapPoint(const glm::vec2& worldPoint) const {
    float toMetres = 1.0f / PhysicsWorld2D::Get().unitsPerMetre;
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(b2Vec2(worldPoint.x * toMetres, worldPoint.y * toMetres))) return true;
    return false;
}

std::vector<b2Fixture*> CircleCollider2D::AddTo(b2Body& body, const glm::mat3& toBody, float toMetres) {
    // CreateFixture copies the shape, so one on the stack is enough; the other shapes below rely
    // on this too.
    b2CircleShape shape;
    shape.m_p = ToBody(toBody, offset, toMetres);
    // A circle can't become an ellipse, so the larger axis wins: scale (2, 3) with radius 0.5
    // gives 1.5.
    float scale = std::max(glm::length(glm::vec2(toBody[0])), glm::length(glm::vec2(toBody[1])));
    shape.m_radius = radius * scale * toMetres;
    b2FixtureDef def;
    def.shape = &shape;
    return {body.CreateFixture(&def)};
}

std::vector<b2Fixture*> BoxCollider2D::AddTo(b2Body& body, const glm::mat3& toBody, float toMetres) {
    glm::vec2 h = size * 0.5f;
    // Transforming the four corners one by one carries rotation, scale and skew into the polygon.
    b2Vec2 v[4] = {ToBody(toBody, offset + glm::vec2(-h.x, -h.y), toMetres),
                   ToBody(toBody, offset + glm::vec2(h.x, -h.y), toMetres),
                   ToBody(toBody, offset + glm::vec2(h.x, h.y), toMetres),
                   ToBody(toBody, offset + glm::vec2(-h.x, h.y), toMetres)};
    b2PolygonShape shape;
    shape.Set(v, 4);
    b2FixtureDef def;
    def.shape = &shape;
    return {body.CreateFixture(&def)};
}

std::vector<b2Fixture*> PolygonCollider2D::AddTo(b2Body& body, const glm::mat3& toBody, float toMetres) {
    // Outside Box2D's range of vertex counts no fixture is made. Within it, Set builds the convex
    // hull, so a dent in the outline is filled.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return {};
    std::vector<b2Vec2> v;
    for (auto& p : points) v.push_back(ToBody(toBody, offset + p, toMetres));
    b2PolygonShape shape;
    shape.Set(v.data(), static_cast<int>(v.size()));
    b2FixtureDef def;
    def.shape = &shape;
    return {body.CreateFixture(&def)};
}

std::vector<b2Fixture*> EdgeCollider2D::AddTo(b2Body& body, const glm::mat3& toBody, float toMetres) {
    std::vector<b2Fixture*> out;
    if (points.size() < 2) return out;
    // Four points give 3 segments, or 4 when looped, the last joining point 3 to point 0 through
    // the modulo. Two points give 1 even when looped, so the same segment isn't laid twice.
    size_t segments = loop && points.size() > 2 ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        b2EdgeShape shape;
        shape.SetTwoSided(ToBody(toBody, offset + points[i], toMetres),
                          ToBody(toBody, offset + points[(i + 1) % points.size()], toMetres));
        b2FixtureDef def;
        def.shape = &shape;
        out.push_back(body.CreateFixture(&def));
    }
    return out;
}

// ---- bodies ----

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() {
    DestroyBody();
}

void Rigidbody2D::OnEnable() {
    CreateBody();
}
void Rigidbody2D::OnDisable() {
    DestroyBody();
}
void Rigidbody2D::OnDestroy() {
    DestroyBody();
}

void Rigidbody2D::CreateBody() {
    if (body_) return;
    auto& w = PhysicsWorld2D::Get();
    b2BodyDef def;
    def.type = bodyType == BodyType::Dynamic     ? b2_dynamicBody
               : bodyType == BodyType::Kinematic ? b2_kinematicBody
                                                 : b2_staticBody;
    glm::vec3 p = transform().position();
    def.position = b2Vec2(p.x / w.unitsPerMetre, p.y / w.unitsPerMetre);
    def.angle = glm::radians(transform().eulerAngles().z);
    def.gravityScale = gravityScale;
    def.linearDamping = linearDrag;
    def.angularDamping = angularDrag;
    def.fixedRotation = freezeRotation;
    def.bullet = bullet;
    // Set before the loop below, because CreateFixture gives up on an active rigidbody that has no
    // body.
    body_ = w.world.CreateBody(&def);
    w.bodies.push_back(this);
    // Colliders already on the object (or its children) join the body.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(false)) {
        // A child under another rigidbody belongs to that one.
        if (c->attachedRigidbody() != this) continue;
        // Drops the static body the collider may have made for itself while no rigidbody was
        // active.
        c->DestroyFixture();
        c->CreateFixture();
    }
}

void Rigidbody2D::DestroyBody() {
    auto& w = PhysicsWorld2D::Get();
    if (!body_) return;
    std::vector<Collider2D*> attached;
    // A collider with several fixtures, such as an edge chain, is listed once per fixture.
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        if (auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer)) attached.push_back(c);
    // The fixtures are freed with the body, so the colliders must forget them first. Their user
    // pointers stay set, so contacts ended by this are recorded, unlike in DestroyFixture.
    for (Collider2D* c : attached) c->fixtures_.clear();
    w.world.DestroyBody(body_);
    body_ = nullptr;
    w.bodies.erase(std::remove(w.bodies.begin(), w.bodies.end(), this), w.bodies.end());
    // Colliders that stay on become static.
    for (Collider2D* c : attached)
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && !IsDestroyed() && isActiveAndEnabled())
            c->CreateFixture();
}

// In world units per second, or zero while there is no body.
glm::vec2 Rigidbody2D::velocity() const {
    if (!body_) return glm::vec2(0.0f);
    b2Vec2 v = body_->GetLinearVelocity();
    return glm::vec2(v.x, v.y) * PhysicsWorld2D::Get().unitsPerMetre;
}

void Rigidbody2D::SetVelocity(const glm::vec2& v) {
    if (!body_) return;
    float k = 1.0f / PhysicsWorld2D::Get().unitsPerMetre;
    body_->SetLinearVelocity(b2Vec2(v.x * k, v.y * k));
    // Box2D wakes a body just for a non-zero velocity; this covers zero as well.
    body_->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : 0.0f;
}
// Degrees per second on this side, radians in Box2D.
void Rigidbody2D::SetAngularVelocity(float dps) {
    if (body_) body_->SetAngularVelocity(glm::radians(dps));
}

// Forces are not scaled by unitsPerMetre: 10 on a mass of 2 gives 5 metres per second squared,
// which at 100 units per metre is 500 units. The body is woken.
void Rigidbody2D::AddForce(const glm::vec2& f) {
    if (body_) body_->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
}

void Rigidbody2D::AddImpulse(const glm::vec2& i) {
    if (body_) body_->ApplyLinearImpulseToCenter(b2Vec2(i.x, i.y), true);
}

// Moves object and body together, so the next SyncIn finds them equal. It is a jump: nothing in
// between is hit.
void Rigidbody2D::MovePosition(const glm::vec2& position) {
    glm::vec3 p = transform().position();
    transform().SetPosition({position.x, position.y, p.z});
    if (body_) {
        float k = 1.0f / PhysicsWorld2D::Get().unitsPerMetre;
        body_->SetTransform(b2Vec2(position.x * k, position.y * k), body_->GetAngle());
    }
}

// An existing body changes type in place and keeps its fixtures; otherwise CreateBody reads the
// field later.
void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType = type;
    if (body_)
        body_->SetType(type == BodyType::Dynamic     ? b2_dynamicBody
                       : type == BodyType::Kinematic ? b2_kinematicBody
                                                     : b2_staticBody);
}

// Worked out by Box2D from the fixtures' density and area; static and kinematic bodies report 0.
float Rigidbody2D::mass() const {
    return body_ ? body_->GetMass() : 0.0f;
}

// ---- queries ----

void Physics2D::SetGravity(const glm::vec2& g) {
    auto& w = PhysicsWorld2D::Get();
    // Given in world units: at 100 per metre, -981 becomes -9.81.
    w.world.SetGravity(b2Vec2(g.x / w.unitsPerMetre, g.y / w.unitsPerMetre));
}

glm::vec2 Physics2D::gravity() {
    auto& w = PhysicsWorld2D::Get();
    b2Vec2 g = w.world.GetGravity();
    return glm::vec2(g.x, g.y) * w.unitsPerMetre;
}

void Physics2D::SetUnitsPerMetre(float units) {
    // Zero or less would break the divisions, so it becomes 1. Fixtures already built keep their
    // size in metres and gravity keeps its value, so the scale is best set before either.
    PhysicsWorld2D::Get().unitsPerMetre = units > 0 ? units : 1.0f;
}
float Physics2D::unitsPerMetre() {
    return PhysicsWorld2D::Get().unitsPerMetre;
}

RaycastHit2D Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                unsigned mask) {
    auto& w = PhysicsWorld2D::Get();
    w.SyncIn();
    struct Callback : b2RayCastCallback {
        RaycastHit2D hit;
        unsigned mask;
        float scale;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            // Returning -1 tells Box2D to ignore this fixture and carry on with the ray unchanged.
            if (!c || c->isTrigger || !(mask & LayerBit(c))) return -1.0f;
            hit.collider = c;
            hit.point = glm::vec2(p.x, p.y) * scale;
            hit.normal = {n.x, n.y};
            // Cuts the ray off at this hit, so later reports can just be nearer and the last one
            // stored is the nearest.
            return fraction;
        }
    } cb;
    cb.mask = mask;
    cb.scale = w.unitsPerMetre;
    glm::vec2 dir = glm::normalize(direction);
    float k = 1.0f / w.unitsPerMetre;
    // The cap keeps the end point finite when the distance is huge or infinite. The direction must
    // not be zero.
    glm::vec2 end = origin + dir * std::min(distance, 1e5f);
    w.world.RayCast(&cb, b2Vec2(origin.x * k, origin.y * k), b2Vec2(end.x * k, end.y * k));
    if (cb.hit) cb.hit.distance = glm::distance(origin, cb.hit.point);
    return cb.hit;
}

// Works in two passes: a cheap box query gathers candidates, then an exact test drops those that
// lie in the box's corners but outside the circle. Triggers are included, which Raycast leaves
// out.
std::vector<Collider2D*> Physics2D::OverlapCircleAll(const glm::vec2& center, float radius, unsigned mask) {
    auto& w = PhysicsWorld2D::Get();
    w.SyncIn();
    float k = 1.0f / w.unitsPerMetre;
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            // True asks Box2D for further fixtures; false would end the query.
            return true;
        }
    } q;
    b2AABB box;
    // At 100 units per metre, centre x 200 and radius 50 give a box from 1.5 to 2.5.
    box.lowerBound = b2Vec2((center.x - radius) * k, (center.y - radius) * k);
    box.upperBound = b2Vec2((center.x + radius) * k, (center.y + radius) * k);
    w.world.QueryAABB(&q, box);
    b2CircleShape probe;
    probe.m_radius = radius * k;
    b2Transform at(b2Vec2(center.x * k, center.y * k), b2Rot(0));
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found) {
        auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        if (!c || !(mask & LayerBit(c))) continue;
        bool touching = false;
        for (int child = 0; child < f->GetShape()->GetChildCount() && !touching; ++child)
            touching = b2TestOverlap(&probe, 0, f->GetShape(), child, at, f->GetBody()->GetTransform());
        // An edge collider may touch with several segments but is listed once.
        if (touching && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

// Walks the bodies and returns the first match in Box2D's list order, which says nothing about
// which object is drawn in front.
Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, unsigned mask) {
    auto& w = PhysicsWorld2D::Get();
    w.SyncIn();
    for (b2Body* b = w.world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            if (c && (mask & LayerBit(c)) && c->OverlapPoint(point)) return c;
        }
    return nullptr;
}

// Runs the same step as the frame loop hook, so contact callbacks fire before it returns.
void Physics2D::Simulate(float seconds) {
    PhysicsWorld2D::Get().Step(seconds);
}

}  // namespace engine
