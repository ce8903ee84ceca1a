/*
 * Builds the bicycle and its rider from simple meshes, either as a rideable bike with physics or
 * as a display model. Both share the same frame, steering, crank and rider builders, so a change
 * of shape shows in both. The rideable version adds a body, wheel colliders and the riding
 * components, then links them by reference, so parts must exist before the components that point
 * at them are filled in. The rider's skeleton is also registered as a template for the ragdoll,
 * with the same bone names and paths.
 */
#include "scenes/level/vehicles/BikeRig.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "vehicles/BikeBalance.h"
#include "vehicles/ScondBike.h"
#include "vehicles/bike_logic.h"
#include "vehicles/padel.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
using eng::Vec3;
constexpr eng::Color kTyre{0.05f, 0.05f, 0.05f, 1};
constexpr eng::Color kMetal{0.78f, 0.8f, 0.84f, 1};
constexpr eng::Color kSaddle{0.12f, 0.1f, 0.1f, 1};
constexpr eng::Color kHair{0.25f, 0.15f, 0.08f, 1};
constexpr eng::Color kShoe{0.95f, 0.95f, 0.95f, 1};
// The wheels sit at z 0.48 and -0.48 in bike space, with the front towards +z.
constexpr float kAxle = 0.48f;  // half the wheelbase
// Suspension travel, used both to raise the wheel collider and as its ray distance, so the two
// stay matched.
constexpr float kSuspension = 0.15f;

// Creates an empty object placed relative to its parent. Joints and bones are such nodes, with the
// visible meshes hung below them.
eng::GameObject* node(eng::Scene& s, eng::GameObject* parent, const std::string& name, Vec3 at,
                      Vec3 euler = {}) {
  eng::GameObject* o = s.create(name, parent);
  o->transform().setLocalPosition(at);
  o->transform().setLocalEulerAngles(euler);
  return o;
}

// The size goes to the renderer and not to the transform's scale, so anything parented to a part
// keeps its own proportions.
eng::GameObject* part(eng::Scene& s, eng::GameObject* parent, const std::string& name, MeshShape mesh,
                      eng::Color c, Vec3 at, Vec3 size, Vec3 euler = {}) {
  eng::GameObject* o = node(s, parent, name, at, euler);
  o->addComponent<eng::MeshRenderer>(mesh, c, size);
  return o;
}

// A thin cylinder from a to b (parent space).
eng::GameObject* tube(eng::Scene& s, eng::GameObject* parent, const std::string& name, Vec3 a, Vec3 b,
                      float radius, eng::Color c) {
  // The ends must differ: a zero length would divide by zero below.
  const Vec3 d = b - a;
  const float len = d.length();
  // The cylinder mesh is two units tall, so its y size is half the length: a tube 1 long gets 0.5.
  // Width and depth take the full diameter.
  eng::GameObject* o =
      part(s, parent, name, MeshShape::Cylinder, c, (a + b) * 0.5f, {radius * 2, len / 2, radius * 2});
  const Vec3 dir = d * (1 / len);
  // The mesh stands along y, so it is turned from up to the tube's direction about the axis
  // perpendicular to both. The handlebar runs along +x: the dot product is 0, giving 90 degrees
  // about -z.
  const Vec3 axis = eng::cross(Vec3::up(), dir);
  // Rounding can push the product just past 1, where acos returns NaN.
  const float dot = std::clamp(eng::dot(Vec3::up(), dir), -1.0f, 1.0f);
  // A vertical tube has no such axis, and needs none: the unturned cylinder already fits, pointing
  // up or down.
  if (axis.sqrLength() > 1e-10f)
    o->transform().setLocalRotation(eng::Quat::angleAxis(std::acos(dot) * eng::kRad2Deg, axis.normalized()));
  return o;
}

// The visible wheel: tyre first (the bike colours it), then rim, hub and spokes, so
// its turning shows.
eng::GameObject* wheel(eng::Scene& s, eng::GameObject* parent, const std::string& name, float r) {
  eng::GameObject* w = node(s, parent, name, {});
  // The 90 degrees about z lay the cylinder on its side, so its axis runs along x like the axle.
  part(s, w, "Tyre", MeshShape::Cylinder, kTyre, {}, {r * 2, 0.035f, r * 2}, {0, 0, 90});
  part(s, w, "Rim", MeshShape::Cylinder, kMetal, {}, {r * 1.7f, 0.04f, r * 1.7f}, {0, 0, 90});
  part(s, w, "Hub", MeshShape::Cylinder, {0.3f, 0.3f, 0.32f, 1}, {}, {0.07f, 0.06f, 0.07f}, {0, 0, 90});
  // Each bar spans the whole wheel, so four of them at 0, 45, 90 and 135 degrees look like eight
  // spokes. Their thickness grows a little with i, which keeps their faces from lying in the same
  // plane where they cross.
  for (int i = 0; i < 4; ++i)
    part(s, w, "Spoke" + std::to_string(i), MeshShape::Box, {0.25f, 0.25f, 0.27f, 1}, {0.03f, 0, 0},
         {0.010f + 0.004f * float(i), r * 1.75f, 0.025f + 0.002f * float(i)}, {float(i) * 45, 0, 0});
  // A bright valve cap so the spin reads at speed.
  part(s, w, "Valve", MeshShape::Box, {1, 0.8f, 0.1f, 1}, {0.03f, r * 0.82f, 0}, {0.03f, 0.06f, 0.06f});
  return w;
}

// Hangs the mesh down from the bone's origin, so turning the bone swings the limb about its upper
// end. The next joint belongs at -length, as the forearm at -0.24 does under an arm 0.24 long.
eng::GameObject* limb(eng::Scene& s, eng::GameObject* bone, float length, float thick, eng::Color c) {
  return part(s, bone, "Shape", MeshShape::Capsule, c, {0, -length / 2, 0}, {thick, length / 2, thick});
}

// Draws the fixed tubes in bike space, whose origin is at axle height. They are meshes only; the
// collider is added in build.
void frame(eng::Scene& s, eng::GameObject* bike, const BikeRig::Look& look) {
  // `bb` is where the crank turns and must match the position in crankSet, or the pedals come away
  // from the frame.
  const Vec3 rear{0, 0, -kAxle}, bb{0, -0.06f, -0.02f}, seat{0, 0.4f, -0.2f}, head{0, 0.36f, 0.36f},
      headLow{0, 0.22f, 0.4f};
  tube(s, bike, "SeatTube", bb, seat, 0.022f, look.frame);
  tube(s, bike, "TopTube", seat, head, 0.022f, look.frame);
  tube(s, bike, "DownTube", bb, headLow, 0.026f, look.frame);
  tube(s, bike, "HeadTube", headLow, head + Vec3{0, 0.04f, -0.02f}, 0.03f, look.frame);
  // The stays come in pairs, one on each side of the rear wheel; the sign of `side` also picks the
  // name.
  for (float side : {-0.05f, 0.05f}) {
    tube(s, bike, side < 0 ? "ChainStayL" : "ChainStayR", bb + Vec3{side, 0, 0}, rear + Vec3{side, 0, 0},
         0.014f, look.frame);
    tube(s, bike, side < 0 ? "SeatStayL" : "SeatStayR", seat + Vec3{side, -0.03f, 0}, rear + Vec3{side, 0, 0},
         0.012f, look.frame);
  }
  tube(s, bike, "SeatPost", seat, seat + Vec3{0, 0.1f, -0.01f}, 0.014f, kMetal);
  part(s, bike, "Saddle", MeshShape::Box, kSaddle, seat + Vec3{0, 0.12f, -0.02f}, {0.13f, 0.05f, 0.24f});
  part(s, bike, "Mudguard", MeshShape::Box, look.frame, rear + Vec3{0, kAxle * 0.75f, -0.02f},
       {0.08f, 0.02f, 0.3f}, {-15, 0, 0});
}

// Fork and handlebar, which steer; the lower fork follows the front suspension.
eng::GameObject* steering(eng::Scene& s, eng::GameObject* bike, const BikeRig::Look& look,
                          eng::GameObject** lower) {
  // The steering pivot. Everything that turns with the handlebar is a child of this node.
  eng::GameObject* steer = node(s, bike, "SteeringWheel", {0, 0.3f, 0.39f});
  // Leads from the pivot back to the front axle: height 0.3 - 0.3 = 0 and z 0.39 + 0.09 = 0.48,
  // which is kAxle. Moving the pivot means changing both numbers here.
  const Vec3 axleLocal{0, -0.3f, kAxle - 0.39f};
  for (float side : {-0.05f, 0.05f})
    tube(s, steer, side < 0 ? "ForkL" : "ForkR", {side, 0.05f, 0}, axleLocal + Vec3{side, 0.12f, 0}, 0.016f,
         look.frame);
  *lower = node(s, steer, "ForkLower", {0, -0.2f, axleLocal.z});
  for (float side : {-0.05f, 0.05f})
    tube(s, *lower, side < 0 ? "ForkLowerL" : "ForkLowerR", {side, 0.08f, 0}, {side, -0.08f, 0}, 0.012f,
         kMetal);
  tube(s, steer, "Stem", {0, 0.05f, 0}, {0, 0.2f, -0.04f}, 0.018f, kMetal);
  tube(s, steer, "Handlebar", {-0.26f, 0.2f, -0.06f}, {0.26f, 0.2f, -0.06f}, 0.016f, kMetal);
  // build looks the grips up by these names as hand targets and uses the result unchecked, so they
  // must stay direct children with the same names.
  for (float side : {-0.24f, 0.24f})
    part(s, steer, side < 0 ? "GripL" : "GripR", MeshShape::Cylinder, {0.9f, 0.25f, 0.2f, 1},
         {side, 0.2f, -0.06f}, {0.04f, 0.05f, 0.04f}, {0, 0, 90});
  part(s, steer, "Bell", MeshShape::Sphere, {1, 0.85f, 0.1f, 1}, {0.14f, 0.23f, -0.06f},
       {0.05f, 0.04f, 0.05f});
  return steer;
}

// The arms point opposite ways, so the pedals are half a turn apart. Both are children of the
// crank and circle with it. `left` and `right` are written without a check and must not be null.
eng::GameObject* crankSet(eng::Scene& s, eng::GameObject* bike, eng::GameObject** left,
                          eng::GameObject** right) {
  eng::GameObject* crank = node(s, bike, game::ScondBike::kPedalsName, {0, -0.06f, -0.02f});
  part(s, crank, "ChainRing", MeshShape::Cylinder, {0.35f, 0.35f, 0.38f, 1}, {0.07f, 0, 0},
       {0.2f, 0.01f, 0.2f}, {0, 0, 90});
  // Centred 0.07 from the axle and 0.15 long, the arm reaches 0.145, just past the pedal at 0.14.
  part(s, crank, "ArmR", MeshShape::Box, kMetal, {0.09f, -0.07f, 0}, {0.02f, 0.15f, 0.03f});
  part(s, crank, "ArmL", MeshShape::Box, kMetal, {-0.09f, 0.07f, 0}, {0.02f, 0.15f, 0.03f});
  *right = part(s, crank, "PedalR", MeshShape::Box, {0.15f, 0.15f, 0.15f, 1}, {0.13f, -0.14f, 0},
                {0.08f, 0.025f, 0.07f});
  *left = part(s, crank, "PedalL", MeshShape::Box, {0.15f, 0.15f, 0.15f, 1}, {-0.13f, 0.14f, 0},
               {0.08f, 0.025f, 0.07f});
  return crank;
}

// The collider hangs its wheel from the top of the suspension, so its ground ray starts
// well above the axle and still finds the road when the suspension bottoms out.
eng::WheelCollider* wheelCollider(eng::Scene& s, eng::GameObject* bike, const char* name, float z) {
  // Raised by the full travel, so a fully extended suspension puts the wheel's centre at 0.15 -
  // 0.15 = 0, level with the bike's origin. The visible wheel has to be this node's first child,
  // because build fetches it with children().front().
  eng::GameObject* o = node(s, bike, name, {0, kSuspension, z});
  auto* wc = o->addComponent<eng::WheelCollider>();
  wc->radius = BikeRig::kWheelRadius;
  wc->suspensionDistance = kSuspension;
  wc->suspensionSpring = {20000, 2500, 0.5f};
  wc->forceAppPointDistance = 0.1f;
  wc->mass = 4;
  wc->forwardFriction.stiffness = 1.4f;
  wc->sidewaysFriction.stiffness = 1.0f;
  // Where the wheel rests on the road (the bike places the front one every step).
  wheel(s, o, "wheel", BikeRig::kWheelRadius)->transform().setLocalPosition({0, -kSuspension * 0.6f, 0});
  // A bump stop inside the tyre: it meets the road only when the suspension gives way.
  eng::GameObject* stop = node(s, bike, std::string(name) + "_stop", {0, 0.09f, z});
  // Centred at 0.09 with a radius of 0.2, so its lowest point is 0.11 below the bike's origin. It
  // hangs on the bike and not on the collider's node, which keeps the wheel the first child there.
  stop->addComponent<eng::SphereCollider>()->radius = 0.2f;
  return wc;
}

// Sets up the layers, states and parameters that riding code refers to by name. Spellings have to
// match exactly on both sides, including the state "bannyhope" and the trigger "bunnyHop".
eng::Animator* riderAnimator(eng::GameObject* rider) {
  auto* anim = rider->addComponent<eng::Animator>();
  for (const char* layer : {"Lean", "Reverse", "Stunts"}) anim->addLayer(layer, 1);
  for (const char* state : {"Ride", "bannyhope", "manual", "backflip360", "rightflip180"})
    anim->addState(state);
  for (const char* f : {"lean", "moveAlong", "reverseSpeed"})
    anim->declareParameter(f, eng::AnimatorParameterType::Float);
  for (const char* t : {"bunnyHop", "manual", "backflip360", "rightflip180"})
    anim->declareParameter(t, eng::AnimatorParameterType::Trigger);
  anim->declareParameter("FastRun", eng::AnimatorParameterType::Bool);
  return anim;
}

}  // namespace

// Builds the skeleton from the hips outwards. Bones carry only positions and angles, and the
// meshes are separate children, so a bone can be turned without distorting anything. The ragdoll
// uses this same function, which keeps the bone paths equal.
eng::GameObject* BikeRig::riderBody(eng::Scene& s, eng::GameObject* parent, const std::string& name,
                                    const Look& look) {
  // The same offset as RiderJoint in build, so the rider starts exactly on its joint.
  eng::GameObject* rider = node(s, parent, name, {0, 0.5f, -0.22f});
  eng::GameObject* root = node(s, rider, "root", {});
  eng::GameObject* hips = node(s, root, "Hips", {0, 0.04f, 0});
  part(s, hips, "Shape", MeshShape::Box, look.trousers, {0, 0.02f, 0}, {0.24f, 0.12f, 0.18f});
  // Bends the back 32 degrees forward; the neck turns back by 30, so the head ends up only 2
  // degrees off level.
  eng::GameObject* spine = node(s, hips, "Spine", {0, 0.06f, 0}, {32, 0, 0});
  eng::GameObject* chest = node(s, spine, "Chest", {0, 0.14f, 0});
  part(s, spine, "Shape", MeshShape::Capsule, look.shirt, {0, 0.14f, 0}, {0.26f, 0.16f, 0.18f});
  eng::GameObject* neck = node(s, chest, "Neck", {0, 0.17f, 0}, {-30, 0, 0});
  eng::GameObject* head = node(s, neck, "Head", {0, 0.12f, 0});
  part(s, head, "Shape", MeshShape::Sphere, look.skin, {0, 0.04f, 0}, {0.27f, 0.28f, 0.27f});
  part(s, head, "Hair", MeshShape::Sphere, kHair, {0, 0.1f, -0.03f}, {0.29f, 0.18f, 0.29f});
  part(s, head, "Nose", MeshShape::Box, {0.9f, 0.62f, 0.5f, 1}, {0, 0.03f, 0.14f}, {0.04f, 0.05f, 0.04f});
  for (float side : {-0.06f, 0.06f})
    part(s, head, side < 0 ? "EyeL" : "EyeR", MeshShape::Sphere, {0.1f, 0.1f, 0.12f, 1},
         {side, 0.07f, 0.125f}, {0.04f, 0.05f, 0.02f});
  part(s, head, "Helmet", MeshShape::Sphere, {1, 0.55f, 0.1f, 1}, {0, 0.11f, -0.01f}, {0.31f, 0.2f, 0.32f});
  // Left first, then right. The prefix gives names such as "lArm" and "rUpperLeg", and x mirrors
  // the limb.
  for (int side = 0; side < 2; ++side) {
    const char* l = side == 0 ? "l" : "r";
    const float x = side == 0 ? -0.16f : 0.16f;
    eng::GameObject* shoulder = node(s, chest, std::string(l) + "Shoulder", {x, 0.12f, 0});
    // Negative angles swing a hanging limb forwards. With the 32 of the back, the upper arm ends
    // at -53 and the forearm at -68 degrees, reaching for the handlebar.
    eng::GameObject* arm = node(s, shoulder, std::string(l) + "Arm", {}, {-85, 0, 0});
    limb(s, arm, 0.24f, 0.08f, look.shirt);
    eng::GameObject* fore = node(s, arm, std::string(l) + "Forearm", {0, -0.24f, 0}, {-15, 0, 0});
    limb(s, fore, 0.22f, 0.07f, look.skin);
    // The hips are narrower than the shoulders: 0.16 * 0.55 = 0.088 to each side. The thigh swings
    // 75 degrees forward and the shin 95 back, leaving the shin 20 degrees behind vertical.
    eng::GameObject* leg = node(s, hips, std::string(l) + "UpperLeg", {x * 0.55f, 0, 0.02f}, {-75, 0, 0});
    limb(s, leg, 0.3f, 0.1f, look.trousers);
    eng::GameObject* shin = node(s, leg, std::string(l) + "Leg", {0, -0.3f, 0}, {95, 0, 0});
    limb(s, shin, 0.3f, 0.085f, look.trousers);
    part(s, shin, "Shoe", MeshShape::Box, kShoe, {0, -0.31f, 0.04f}, {0.08f, 0.06f, 0.14f});
  }
  return rider;
}

// The first call decides the ragdoll's colours; later calls with another look change nothing while
// the template exists.
void BikeRig::registerRagdoll(eng::Scene& scene, const Look& look) {
  if (scene.hasTemplate(game::bike_logic::kRagdollTemplate)) return;
  // The look is captured by copy, because the template can run long after the caller's reference
  // has ended.
  scene.registerTemplate(game::bike_logic::kRagdollTemplate, [look](eng::GameObject& doll) {
    eng::Scene& s = doll.scene();
    eng::GameObject* body = riderBody(s, &doll, "body", look);
    body->transform().setLocalPosition({});
    // The bones sit under the clone itself, at the rider's own paths.
    for (eng::GameObject* child : std::vector<eng::GameObject*>(body->children()))
      child->setParent(&doll, false);
    // Only an empty holder by now; destroyed before the move, it would take the bones with it. The
    // loop above walks a copy of the child list, since setParent changes the original.
    s.destroy(body);
    // One body and one box for the whole doll, with no joints between the bones, so it falls as a
    // single piece.
    auto* rb = doll.addComponent<eng::Rigidbody>();
    rb->mass = 30;
    auto* box = doll.addComponent<eng::BoxCollider>();
    // Clear of the bike's frame, which it would otherwise shove out of the way.
    box->size = {0.4f, 0.5f, 0.5f};
    box->center = {0, 0.5f, 0.1f};
  });
}

// Builds the rideable bike at the ground point `at`. The order matters: the wheels, steering and
// centre of mass are linked into the bike's physics, then the crank, and last the rider, who needs
// the grips and pedals as targets.
BikeRig::Parts BikeRig::build(eng::Scene& s, eng::GameObject* parent, eng::Vec3 at, float yaw,
                              const Look& look) {
  Parts p;
  // Raised from the ground to axle height, because the frame is drawn around the axles.
  eng::GameObject* bike =
      node(s, parent, game::ScondBike::kObjectName, at + Vec3{0, kAxleHeight, 0}, {0, yaw, 0});
  p.bike = bike;
  auto* rb = bike->addComponent<eng::Rigidbody>();
  rb->mass = 70;
  // Placed on a child, so the box can sit at its own height while still belonging to the bike's
  // body. It spans y 0.09 to 0.51, above the axles.
  auto* box = node(s, bike, "FrameCollider", {0, 0.3f, 0})->addComponent<eng::BoxCollider>();
  box->size = {0.16f, 0.42f, 0.9f};
  frame(s, bike, look);

  auto* bikePhysics = bike->addComponent<game::ScondBike>();
  bike->addComponent<game::BikeBalance>();
  p.physics = bikePhysics;
  auto* front = wheelCollider(s, bike, game::ScondBike::kFrontName, kAxle);
  auto* rear = wheelCollider(s, bike, game::ScondBike::kRearName, -kAxle);
  bikePhysics->coll_frontWheel = front->ref<eng::WheelCollider>();
  bikePhysics->coll_rearWheel = rear->ref<eng::WheelCollider>();
  // The first child of each collider's node is its visible wheel.
  bikePhysics->meshFrontWheel = front->gameObject().children().front()->ref();
  bikePhysics->meshRearWheel = rear->gameObject().children().front()->ref();
  // Filled in by steering(), so that call has to come before `lower` is used.
  eng::GameObject* lower = nullptr;
  bikePhysics->steeringWheel = steering(s, bike, look, &lower)->ref();
  bikePhysics->suspensionFront_down = lower->ref();
  // Takes its height from the physics component, which therefore has to be added first. The crank
  // gets the same object below, so both share one centre of mass.
  eng::GameObject* com = node(s, bike, "CoM", {0, bikePhysics->normalCoM, 0});
  bikePhysics->CoM = com->ref();
  bikePhysics->airRes = 20;

  eng::GameObject *left = nullptr, *right = nullptr;
  p.crank = crankSet(s, bike, &left, &right);
  auto* crank = p.crank->addComponent<game::padel>();
  crank->pedalLeft = left->ref();
  crank->pedalRight = right->ref();
  crank->CoM = com->ref();
  crank->stuntBike = rb->ref<eng::Rigidbody>();

  // A fixed seat on the bike, separate from the rider's own body.
  eng::GameObject* joint = node(s, bike, "RiderJoint", {0, 0.5f, -0.22f});
  p.rider = riderBody(s, bike, game::padel::kRiderName, look);
  riderAnimator(p.rider);
  auto* rider = p.rider->addComponent<game::bike_logic>();
  rider->fakeCharPhysJoint = joint->ref();
  rider->bikeRideOn = bike->ref();
  rider->camPoint = node(s, bike, "LookAhead", {0, 0.8f, 6})->ref();
  // The hands follow the grips as the bars turn, and the feet follow the pedals as the crank goes
  // round.
  rider->IK_rightHandTarget = bikePhysics->steeringWheel->findChild("GripR")->ref();
  rider->IK_leftHandTarget = bikePhysics->steeringWheel->findChild("GripL")->ref();
  rider->IK_rightLegTarget = right->ref();
  rider->IK_leftLegTarget = left->ref();
  // Set only now because the rider is made after the crank.
  crank->veloMan = p.rider->ref();
  registerRagdoll(s, look);
  return p;
}

// The display version: same shapes, but no rigid body, colliders or riding components, so it
// cannot be ridden and does not fall.
eng::GameObject* BikeRig::model(eng::Scene& s, eng::GameObject* parent, const std::string& name, eng::Vec3 at,
                                float yaw, const Look& look) {
  eng::GameObject* root = node(s, parent, name, at, {0, yaw, 0});
  // Raised by one wheel radius so the tyres touch the ground at `at`. With no suspension here, the
  // wheels sit exactly on the axles.
  eng::GameObject* bike = node(s, root, "Bike", {0, kWheelRadius, 0});
  frame(s, bike, look);
  // steering() writes through this pointer, so it is needed even though the result is not used;
  // the same goes for the pedals below.
  eng::GameObject* lower = nullptr;
  steering(s, bike, look, &lower);
  eng::GameObject *left = nullptr, *right = nullptr;
  crankSet(s, bike, &left, &right);
  for (float z : {kAxle, -kAxle})
    wheel(s, node(s, bike, z > 0 ? "FrontWheel" : "RearWheel", {0, 0, z}), "wheel", kWheelRadius);
  riderBody(s, bike, "Rider", look);
  // Goes on the outer object here, while the rideable bike has it on the rider, so callers find it
  // directly on the returned object.
  riderAnimator(root);
  return root;
}

}  // namespace scenes::level
