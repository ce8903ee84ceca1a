// [physics] Wheel colliders on a four-wheeled body: suspension under load, drive,
// brakes and steering, and the pose and ground hit the game reads.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/TyreModel.h"
#include "engine/physics/WheelCollider.h"

using namespace eng;
using physics_test::PhysicsFixture;

namespace {

// A 2 x 0.5 x 4 m body on four wheels of radius 0.35 m, facing +Z.
struct Car : PhysicsFixture {
  // Null until build() runs, and build() also fills wheels, so a test calls it before any other
  // helper here.
  Rigidbody* body = nullptr;
  std::vector<WheelCollider*> wheels;  // front left, front right, rear left, rear right

  // Appends four wheels without clearing the list, so it is called once per test. At the default
  // height the wheel mounts sit at y = 1 - 0.2 = 0.8; at full travel the centres hang at 0.5 and
  // the tyres end 0.15 m above the ground, so the car first drops a little.
  void build(float mass, Vec3 at = {0, 1, 0}) {
    ground();
    body = dynamicBox("Car", at, {2, 0.5f, 4}, mass);
    const Vec3 spots[] = {
        {-0.9f, -0.2f, 1.4f}, {0.9f, -0.2f, 1.4f}, {-0.9f, -0.2f, -1.4f}, {0.9f, -0.2f, -1.4f}};
    const char* names[] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
      // The wheels are children of the body: their positions are then local to it, and a
      // WheelCollider with no Rigidbody to belong to is logged as an error, as the LoneWheel test
      // shows.
      GameObject* w = scene().create(names[i], &body->gameObject());
      w->transform().setLocalPosition(spots[i]);
      auto* wc = w->addComponent<WheelCollider>();
      wc->radius = 0.35f;
      wc->suspensionDistance = 0.3f;
      wheels.push_back(wc);
    }
  }
  // Two seconds for the drop and the bounce on the springs to die away before anything is
  // measured.
  void settle() { engine.runSeconds(2); }
  // Signed: the part of the velocity along the car's nose, negative when it rolls backwards, which
  // is why the braking test takes the absolute value.
  float speed() const { return dot(body->velocity(), body->transform().forward()); }
  // Rear wheels only. The torque is a setting that stays until changed, so a test must call
  // drive(0) to coast.
  void drive(float torque) {
    wheels[2]->motorTorque = torque;
    wheels[3]->motorTorque = torque;
  }
  void brake(float torque) {
    for (auto* w : wheels) w->brakeTorque = torque;
  }
  // Front wheels only; positive degrees turn to the right (+X).
  void steer(float degrees) {
    wheels[0]->steerAngle = degrees;
    wheels[1]->steerAngle = degrees;
  }
};

}  // namespace

TEST_F(Car, RestsOnItsSuspensionWithTheWheelsOnTheGround) {
  build(1000);
  settle();
  std::vector<float> load(4, 0);
  // Averages the load over 30 frames, half a second, so that leftover spring movement does not
  // decide the result. A frame without contact adds nothing and pulls the average down. The target
  // is 1000 * 9.81 / 4 = 2452.5 N.
  for (int f = 0; f < 30; ++f) {
    engine.frame(1.0 / 60);
    for (int i = 0; i < 4; ++i) {
      WheelHit h;
      if (wheels[size_t(i)]->getGroundHit(h)) load[size_t(i)] += h.force / 30;
    }
  }
  for (float l : load) EXPECT_NEAR(l, 1000 * 9.81f / 4, 100) << "each wheel carries a quarter of the weight";
  for (auto* w : wheels) {
    EXPECT_TRUE(w->isGrounded()) << w->gameObject().name();
    EXPECT_GT(w->compression(), 0.0f);
    EXPECT_LT(w->compression(), w->suspensionDistance);
    Vec3 p;
    Quat q;
    w->getWorldPose(p, q);
    // The pose is that of the wheel's centre, so over ground at y = 0 it sits one radius up, at
    // 0.35.
    EXPECT_NEAR(p.y, w->radius, 0.02f) << "the visual wheel touches the ground";
    WheelHit hit;
    ASSERT_TRUE(w->getGroundHit(hit));
    EXPECT_NEAR(hit.point.y, 0, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_EQ(hit.collider, scene().find("Ground")->getComponent<BoxCollider>());
  }
  EXPECT_LT(body->velocity().length(), 0.05f);
  EXPECT_NEAR(Quat::angle(body->transform().rotation(), Quat::identity()), 0, 1.0f) << "level";
}

TEST_F(Car, HeavierBodyCompressesTheSuspensionMore) {
  build(800);
  settle();
  float light = wheels[0]->compression();
  // The mass changes on the same car, so springs and geometry stay equal and the difference in
  // compression comes from the weight alone.
  body->mass = 1600;
  settle();
  float heavy = wheels[0]->compression();
  EXPECT_GT(heavy, light + 0.01f);
  // Linear spring: the extra 800 kg over four 35000 N/m springs sinks it ~5.6 cm.
  EXPECT_NEAR(heavy - light, 800 * 9.81f / 4 / 35000, 0.01f);
}

TEST_F(Car, MotorTorqueDrivesItForwardAndSpinsTheWheels) {
  build(1000);
  settle();
  // A torque of 600 at radius 0.35 asks about 1714 N of each rear wheel, some 3.4 m/s² for 1000
  // kg. The 3 m/s wanted after three seconds leaves wide room for slip.
  drive(600);
  engine.runSeconds(3);
  EXPECT_GT(speed(), 3.0f);
  EXPECT_GT(body->transform().position().z, 3.0f);
  EXPECT_NEAR(body->transform().position().x, 0, 0.2f) << "straight ahead";
  // Rolling without slip: rpm matches the ground speed.
  float expectedRpm = speed() / wheels[2]->radius * 60 / (2 * kPi);
  // At 7 m/s, for example, 7 / 0.35 = 20 rad/s, or about 191 rpm. The 10% margin allows for the
  // slip of a driven tyre.
  EXPECT_NEAR(wheels[2]->rpm(), expectedRpm, expectedRpm * 0.1f);
  EXPECT_GT(wheels[0]->rpm(), 0) << "undriven wheels roll too";
}

TEST_F(Car, BrakeTorqueStopsItWhereCoastingDoesNot) {
  build(1000);
  settle();
  drive(800);
  engine.runSeconds(3);
  drive(0);
  float v0 = speed();
  // Fatal, because without real speed the coasting and stopping checks below would prove nothing.
  ASSERT_GT(v0, 3.0f);
  engine.runSeconds(1);
  float coasting = speed();
  EXPECT_GT(coasting, v0 * 0.8f) << "free wheels barely slow it";

  brake(1500);
  engine.runSeconds(3);
  EXPECT_LT(std::fabs(speed()), 0.05f);
  // A brake that went on pushing against the old direction would start the car backwards once it
  // had stopped, so the position is watched for one more second.
  float z = body->transform().position().z;
  engine.runSeconds(1);
  EXPECT_NEAR(body->transform().position().z, z, 0.02f) << "held still, not pushed backwards";
}

TEST_F(Car, BrakeHoldsAgainstTheMotor) {
  build(1000);
  settle();
  drive(300);
  brake(3000);
  engine.runSeconds(2);
  EXPECT_LT(std::fabs(body->transform().position().z), 0.05f);
}

TEST_F(Car, SteeringTurnsItTowardTheSteeredSide) {
  build(1000);
  settle();
  drive(600);
  engine.runSeconds(1.5);
  steer(20);
  engine.runSeconds(2);
  Vec3 f = body->transform().forward();
  EXPECT_GT(f.x, 0.2f) << "heading swung to the right";
  EXPECT_GT(body->transform().position().x, 0.5f);
  // The flattened heading gives a rotation with yaw only; its angle to the real rotation is the
  // pitch and roll that remain.
  EXPECT_NEAR(Quat::angle(Quat::lookRotation({f.x, 0, f.z}), body->transform().rotation()), 0, 8.0f)
      << "it turns without rolling over";

  steer(-20);
  engine.runSeconds(4);
  EXPECT_LT(body->transform().forward().x, f.x) << "and back the other way";
}

TEST_F(Car, SidewaysGripKeepsItFromSliding) {
  build(1000);
  settle();
  // The car faces +Z, so a velocity along X is pure side slip.
  body->setVelocity({3, 0, 0});  // shoved sideways
  engine.runSeconds(1);
  EXPECT_LT(std::fabs(body->velocity().x), 0.1f);
  EXPECT_LT(body->transform().position().x, 1.0f);

  // Stiffness multiplies the whole grip curve, so zero removes the sideways force and leaves the
  // rest of the setup alone.
  for (auto* w : wheels) w->sidewaysFriction.stiffness = 0;
  body->setVelocity({3, 0, 0});
  engine.runSeconds(0.5);
  EXPECT_GT(body->velocity().x, 2.5f) << "no grip, no stop";
}

TEST_F(Car, WheelsInTheAirHangAtFullTravelAndSpinFreely) {
  // In 0.3 s the car falls about 0.44 m, so from y = 10 the wheels stay far out of reach of the
  // ground.
  build(1000, {0, 10, 0});
  // One rear wheel is driven and the other is left alone, to show that the spin comes from the
  // wheel's own torque.
  wheels[2]->motorTorque = 100;
  engine.runSeconds(0.3);
  EXPECT_FALSE(wheels[0]->isGrounded());
  WheelHit hit;
  EXPECT_FALSE(wheels[0]->getGroundHit(hit));
  Vec3 p;
  Quat q;
  wheels[0]->getWorldPose(p, q);
  Vec3 top = wheels[0]->transform().position();
  EXPECT_NEAR(top.y - p.y, wheels[0]->suspensionDistance, 1e-3f);
  EXPECT_GT(wheels[2]->rpm(), 10) << "driven in the air, it spins up";
  EXPECT_EQ(wheels[3]->rpm(), 0);
}

TEST_F(Car, WheelPoseShowsSteeringAndSpin) {
  build(1000);
  settle();
  steer(30);
  engine.runFrames(1);
  Vec3 p;
  Quat q;
  wheels[0]->getWorldPose(p, q);
  // The axle is the wheel's local right, which rolling does not move, so only steering shows. A 30
  // degree turn takes (1, 0, 0) to about (0.87, 0, -0.5), hence the minus sign on z.
  Vec3 f = q * Vec3::right();
  EXPECT_NEAR(std::atan2(-f.z, f.x) * kRad2Deg, 30, 1.0f) << "the wheel's axle turned with the steering";
}

TEST_F(PhysicsFixture, WheelWithoutABodyIsReported) {
  GameObject* w = scene().create("LoneWheel");
  w->addComponent<WheelCollider>();
  // Several frames, so that a message repeated per frame would push the count above one.
  engine.runFrames(3);
  EXPECT_EQ(engine.log().count("WheelCollider on 'LoneWheel' has no Rigidbody"), 1u);
}

// The tyre on its own: numbers a hand calculation can check.
TEST(TyreModel, GripCurveRisesToItsPeakThenFallsToItsTail) {
  // Peak 1.0 at slip 0.4, tail 0.5 from slip 0.8, stiffness 2. Slip 0.6 lies midway between the
  // two, so 0.75 * 2 = 1.5; slip 3.0 is past the tail and stays at 0.5 * 2 = 1.
  WheelFrictionCurve c{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
  EXPECT_FLOAT_EQ(detail::TyreModel::curve(c, 0), 0);
  EXPECT_FLOAT_EQ(detail::TyreModel::curve(c, 0.2f), 1.0f);   // half the peak, times stiffness 2
  EXPECT_FLOAT_EQ(detail::TyreModel::curve(c, -0.4f), 2.0f);  // sign does not matter
  EXPECT_FLOAT_EQ(detail::TyreModel::curve(c, 0.6f), 1.5f);
  EXPECT_FLOAT_EQ(detail::TyreModel::curve(c, 3.0f), 1.0f);
}

TEST(TyreModel, DriveIsLimitedByTheLoadAndTheWheelSpinsUp) {
  detail::TyreInput in;
  in.load = 1000;
  in.forwardMass = in.sideMass = 250;
  in.radius = 0.5f;
  in.motorTorque = 100;  // 200 N: within grip
  detail::TyreOutput soft = detail::TyreModel::grounded(in);
  EXPECT_FLOAT_EQ(soft.forwardForce, 200);
  EXPECT_FLOAT_EQ(soft.spin, 0) << "rolls with the (still) ground";

  in.motorTorque = 2000;  // 4000 N asked, 1000 N of grip
  // The input is reused with only the torque changed: 2000 / 0.5 = 4000 N is capped at the 1000 N
  // of grip, and the surplus goes into spinning the wheel.
  detail::TyreOutput hard = detail::TyreModel::grounded(in);
  EXPECT_FLOAT_EQ(hard.forwardForce, 1000);
  EXPECT_GT(hard.spin, 0);
  EXPECT_GT(hard.forwardSlip, 0);
}

TEST(TyreModel, BrakingNeverReversesTheMotion) {
  detail::TyreInput in;
  in.load = 10000;
  in.forwardMass = in.sideMass = 250;
  in.dt = 0.02f;
  in.forwardSpeed = 0.1f;  // 1250 N would stop it this step
  in.brakeTorque = 5000;   // 10000 N available
  detail::TyreOutput out = detail::TyreModel::grounded(in);
  // Stopping 250 kg at 0.1 m/s within 0.02 s takes 250 * 0.1 / 0.02 = 1250 N; more would leave the
  // car rolling backwards after the step.
  EXPECT_NEAR(out.forwardForce, -1250, 1);
}

TEST(TyreModel, SidewaysForceGrowsWithSlipAndCancelsNoMoreThanTheSlide) {
  detail::TyreInput in;
  in.load = 1000;
  in.forwardMass = in.sideMass = 250;
  in.sideways = WheelFrictionCurve{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  in.forwardSpeed = 10;
  in.sideSpeed = 0.5f;  // slip angle 0.05 rad, a quarter of the extremum 0.2
  detail::TyreOutput small = detail::TyreModel::grounded(in);
  // Here the curve sets the force: stopping the slide in one step would take 250 * 0.5 / 0.02 =
  // 6250 N, far more than the 250 N of grip.
  EXPECT_NEAR(small.sideForce, -1000 * 0.25f, 10);
  // Plenty of grip and a creeping slide: only the force that stops it this step.
  in.load = 10000;
  in.forwardSpeed = 0;
  in.sideSpeed = 0.01f;
  detail::TyreOutput tiny = detail::TyreModel::grounded(in);
  // 250 * 0.01 / 0.02 = 125 N, a small part of what a 10000 N load can hold, so the slide is the
  // limit and not the grip.
  EXPECT_NEAR(tiny.sideForce, -250 * 0.01f / 0.02f, 1);
}
