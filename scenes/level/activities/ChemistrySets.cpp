/*
 * Creates the props of the chemistry practical and writes a reference to each into the
 * ChemistryPracticle passed in. Experiment objects hang under one "ChemistrySet" node on the first
 * table, while the pickable bottles and the water jug are direct children of that table. A second
 * table, "Table22", is looked up in the lab and may be absent; its twins are then left out and
 * their fields keep whatever they held. Props that belong to a later moment are created inactive,
 * so showing a step means activating an object that already exists.
 */
#include "scenes/level/activities/ChemistrySets.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "activities/Chemical.h"
#include "activities/ChemistryPracticle.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/model/ModelInstance.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "scenes/level/activities/ClassroomActivities.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
using ObjectRef = game::ChemistryPracticle::ObjectRef;

constexpr eng::Color kGlass{0.75f, 0.9f, 1.0f, 1};
// Above the table top (table centre at y 0.5 of the table, top at 0.5 more).
constexpr float kTop = 0.5f;

// The size goes to the renderer and not to the transform's scale, so objects parented under this
// one keep their own offsets and proportions.
eng::GameObject* shape(eng::GameObject* parent, const std::string& name, MeshShape mesh, eng::Color c,
                       eng::Vec3 at, eng::Vec3 size, bool shown = true) {
  eng::GameObject* o = parent->scene().create(name, parent);
  o->transform().setLocalPosition(at);
  o->addComponent<eng::MeshRenderer>(mesh, c, size);
  o->setActive(shown);
  return o;
}

// The collider takes the same size as the mesh, so the area that can be picked matches what is
// drawn.
eng::GameObject* touchable(eng::GameObject* parent, const std::string& name, MeshShape mesh, eng::Color c,
                           eng::Vec3 at, eng::Vec3 size) {
  eng::GameObject* o = shape(parent, name, mesh, c, at, size);
  o->addComponent<eng::BoxCollider>()->size = size;
  return o;
}

// A bottle the pupil picks: its collider, and the model of that chemical's bottle with
// the name on its label and on a card in front (kept plain when no model exists).
eng::GameObject* labelled(eng::GameObject* parent, const std::string& name, eng::Vec3 at, eng::Vec3 size) {
  // This object has no renderer of its own: it carries the name, the collider and later the tag,
  // while the visible bottle is a "BottleModel" child.
  eng::GameObject* o = parent->scene().create(name, parent);
  o->transform().setLocalPosition(at);
  o->addComponent<eng::BoxCollider>()->size = size;
  // The model file is the bottle's name in lower case behind a prefix: "Hcl" gives "bottle_hcl".
  std::string file = "bottle_" + name;
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char may hold.
  std::transform(file.begin(), file.end(), file.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  eng::spawnModel(parent->scene(), file, "BottleModel", o, {}, size);
  return o;
}

// A plain effect and its twin above the second table.
// Smoke rises from just above the bottles as puffs of its colour; fire and the
// chemical are glowing balls (the fire sending up sparks).
eng::GameObject* effectObject(eng::GameObject* at, const std::string& name, eng::Color c, float height) {
  // A prefix test, so the twins count as smoke too: "SmokeBlack122" still begins with "Smoke".
  const bool smoke = name.rfind("Smoke", 0) == 0;
  // Smoke ignores the height argument and uses its own 0.35; for fire and the chemical the height
  // applies. The object starts inactive in both cases.
  eng::GameObject* o = shape(at, name, MeshShape::Sphere, c, {0, kTop + (smoke ? 0.35f : height), 0},
                             {0.6f, 0.6f, 0.6f}, false);
  if (smoke) {
    // The sphere is hidden and not left out, so just the puffs are seen while the object is built
    // the same way as the other effects.
    o->getComponent<eng::MeshRenderer>()->visible = false;
    auto* puff = o->addComponent<eng::ParticleEmitter>();
    // The caller's alpha is replaced by 1: the 0.8 in the smoke colours below does not reach the
    // emitter.
    puff->makeSmoke(c.withAlpha(1));
    puff->radius = 0.15f;
    puff->emitting = true;
  } else if (name == "Fire") {
    auto* sparks = o->addComponent<eng::ParticleEmitter>();
    sparks->makeStars();
    sparks->colorStart = {1, 0.6f, 0.1f, 1};
    // Gravity is positive in y, which carries the sparks upwards.
    sparks->gravity = {0, 1.5f, 0};
    sparks->rate = 25;
    sparks->emitting = true;
  }
  return o;
}

// Both ObjectRef parameters are outputs bound to fields of the practical. Without a second table
// the twin field is not written.
void effect(eng::GameObject* at, eng::GameObject* at22, const std::string& name, eng::Color c,
            ObjectRef& plain, ObjectRef& twin, float height = 1.3f) {
  plain = effectObject(at, name, c, height)->ref();
  if (at22) twin = effectObject(at22, name + "22", c, height)->ref();
}

// Elements is refilled in the order of ClassroomActivities::bottles(), so an index into one list
// matches the same index in the other.
void bottles(eng::GameObject& table, game::ChemistryPracticle& chem) {
  const auto& names = ClassroomActivities::bottles();
  chem.Elements.clear();
  // A row along the front edge, leaving the right end clear for the water jug.
  const float step = 0.4f;
  // With six names the row runs from -1.3 to 0.7. The last bottle ends at 0.81 and the jug, 0.3
  // wide and centred on 1.2, begins at 1.05. A seventh bottle at 1.1 would stand inside the jug.
  const float first = -1.3f;
  for (size_t i = 0; i < names.size(); ++i) {
    const eng::Vec3 size{0.22f, 0.45f, 0.22f};
    // The centre is half the bottle's height above the top, 0.5 + 0.225 = 0.725, so the base rests
    // on the table.
    eng::GameObject* b =
        labelled(&table, names[i], {first + step * float(i), kTop + size.y / 2, -0.35f}, size);
    b->setTag("Nothing");
    // Picking a bottle plays its pouring animation.
    auto* pour = b->addComponent<eng::Animator>();
    pour->addState("Pour");
    // The animator starts disabled; otherwise the pour could play before the bottle is picked.
    pour->setEnabled(false);
    // The component refers back to the bottle it sits on.
    b->addComponent<game::Chemical>()->Object = b->ref();
    chem.Elements.push_back(b->ref());
  }
}

}  // namespace

void ChemistrySets::build(eng::GameObject& lab, eng::GameObject& table, game::ChemistryPracticle& chem) {
  eng::GameObject* table22 = lab.findChild("Table22");
  // A box of zero size: it draws nothing and serves as the common origin at table-top height. A
  // child at y 0.2 with height 0.4 therefore stands exactly on the table.
  eng::GameObject* set = shape(&table, "ChemistrySet", MeshShape::Box, kGlass, {0, kTop, 0.3f}, {0, 0, 0});

  // The first experiment's jar is visible from the start; the objects of the second and third are
  // created hidden.
  chem.Experiment1Objects = {
      shape(set, "CaCO3Jar", MeshShape::Cylinder, {0.9f, 0.9f, 0.85f, 1}, {0, 0.2f, 0}, {0.3f, 0.4f, 0.3f})
          ->ref()};
  // The beaker and "ZincIodide" share one spot, which is also the jar's, so showing them together
  // would make them overlap.
  chem.Experiment2Objects = {
      shape(set, "IodineFlask", MeshShape::Sphere, {0.5f, 0.2f, 0.5f, 1}, {-0.4f, 0.2f, 0},
            {0.3f, 0.35f, 0.3f}, false)
          ->ref(),
      shape(set, "ZincBeaker", MeshShape::Cylinder, kGlass, {0, 0.2f, 0}, {0.25f, 0.35f, 0.25f}, false)
          ->ref(),
      shape(set, "Stand", MeshShape::Box, {0.3f, 0.3f, 0.3f, 1}, {0.4f, 0.3f, 0}, {0.05f, 0.6f, 0.05f}, false)
          ->ref(),
      shape(set, "ZincIodide", MeshShape::Cylinder, {0.85f, 0.85f, 0.7f, 1}, {0, 0.2f, 0}, {0.3f, 0.4f, 0.3f},
            false)
          ->ref()};
  chem.Experiment3Objects = {shape(set, "Burner", MeshShape::Cylinder, {0.2f, 0.2f, 0.6f, 1}, {0.8f, 0.1f, 0},
                                   {0.2f, 0.2f, 0.2f}, false)
                                 ->ref()};

  bottles(table, chem);
  // The water jug is the water step's pick; it carries its tag from the start.
  eng::GameObject* water = touchable(&table, "WaterObject", MeshShape::Cylinder, {0.3f, 0.5f, 1, 1},
                                     {1.2f, kTop + 0.25f, -0.25f}, {0.3f, 0.5f, 0.3f});
  water->setTag("Element3");
  chem.WaterObject = water->ref();
  if (table22)
    chem.Water22Object = shape(table22, "Water22Object", MeshShape::Cylinder, {0.3f, 0.5f, 1, 1},
                               {0.9f, kTop + 0.25f, 0.3f}, {0.3f, 0.5f, 0.3f})
                             ->ref();
  chem.Water2Object =
      shape(set, "Water2Object", MeshShape::Box, {0.3f, 0.5f, 1, 1}, {0.5f, 0.5f, 0}, {0.2f, 0.2f, 0.2f})
          ->ref();
  chem.Water2Objectpipe =
      shape(set, "Water2Objectpipe", MeshShape::Cylinder, kGlass, {0.25f, 0.45f, 0}, {0.05f, 0.5f, 0.05f})
          ->ref();
  chem.WaterBowl =
      shape(set, "WaterBowl", MeshShape::Cylinder, {0.3f, 0.5f, 1, 1}, {-0.9f, 0.05f, 0}, {0.4f, 0.1f, 0.4f})
          ->ref();

  chem.TableObject = shape(&table, "TableObject", MeshShape::Box, {0.5f, 0.35f, 0.2f, 1},
                           {-1.2f, kTop + 0.05f, 0.4f}, {0.5f, 0.1f, 0.3f})
                         ->ref();
  // Same offsets and size as on the first table, so the two tables look alike.
  if (table22)
    chem.tableObject22 = shape(table22, "tableObject22", MeshShape::Box, {0.5f, 0.35f, 0.2f, 1},
                               {-1.2f, kTop + 0.05f, 0.4f}, {0.5f, 0.1f, 0.3f})
                             ->ref();

  effect(set, table22, "SmokeWhite", {0.95f, 0.95f, 0.95f, 0.8f}, chem.SmokeWhite, chem.SmokeWhite22);
  effect(set, table22, "SmokeBlack", {0.1f, 0.1f, 0.1f, 0.8f}, chem.SmokeBlack, chem.SmokeBlack22);
  // The twin's name is the plain name plus "22", so "SmokeBlack1" becomes "SmokeBlack122", which
  // is also how its field is spelled.
  effect(set, table22, "SmokeBlack1", {0.1f, 0.1f, 0.1f, 0.8f}, chem.SmokeBlack1, chem.SmokeBlack122);
  effect(set, table22, "SmokeBlack2", {0.1f, 0.1f, 0.1f, 0.8f}, chem.SmokeBlack2, chem.SmokeBlack222);
  effect(set, table22, "SmokeRed", {0.9f, 0.2f, 0.2f, 0.8f}, chem.SmokeRed, chem.SmokeRed22);
  // Fire and the chemical pass their own heights, since the default of 1.3 would put them far
  // above the set.
  effect(set, table22, "Fire", {1, 0.5f, 0.1f, 1}, chem.Fire, chem.Fire22, 0.6f);
  effect(set, table22, "Chemical", {0.85f, 0.85f, 0.6f, 1}, chem.Chemical, chem.Chemical22, 0.4f);
}

}  // namespace scenes::level
