/*
 * Sets up the formula quiz in the lab from its data table. Bottles are created first and collected
 * by name, because the formulas refer to them by name and are turned into object references
 * through that map. The result, together with the particle templates, the text fields and the
 * buttons, is stored in the ChemistryLab component, which the button callbacks call into. A bad
 * table or a missing bench ends the set-up early, leaving the component on the director without
 * questions, panel or buttons.
 */
#include "scenes/level/activities/LabQuiz.h"

#include <map>
#include <string>

#include "activities/ChemistryLab.h"
#include "director/AssetsRoot.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/model/ModelInstance.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/level/UiKit.h"

namespace scenes::level {

namespace {

using game::ChemistryLab;
constexpr float kTop = 0.5f;  // the bench top above the table's centre
// Used both as the size of the bottle and to work out how high it must stand.
constexpr eng::Vec3 kBottle{0.22f, 0.45f, 0.22f};

// A bottle the quiz shows: the chemical's model, or a glass bottle of its colour.
// No collider: the quiz takes its picks from the bottle buttons, and the touch
// router's "Element" rows belong to the practical.
eng::GameObject* bottle(eng::GameObject& table, const ChemistryLab::Table::Bottle& b, eng::Vec3 at) {
  eng::Scene& scene = table.scene();
  eng::GameObject* o = scene.create(b.name, &table);
  o->transform().setLocalPosition(at);
  // A table entry that names no model gets the simple two-part bottle in its own colour.
  if (!b.model.empty()) {
    eng::spawnModel(scene, b.model, "BottleModel", o, {}, kBottle);
  } else {
    eng::GameObject* body = scene.create("BottleBody", o);
    body->addComponent<eng::MeshRenderer>(eng::MeshShape::Cylinder, b.color, kBottle);
    eng::GameObject* neck = scene.create("BottleNeck", o);
    // The neck's centre is 0.45 * 0.6 = 0.27 above the bottle's centre. At 0.16 tall it starts at
    // 0.19, a little below the body's top at 0.225, so no gap shows between them.
    neck->transform().setLocalPosition({0, kBottle.y * 0.6f, 0});
    neck->addComponent<eng::MeshRenderer>(eng::MeshShape::Cylinder, eng::Color(0.9f, 0.95f, 1, 1),
                                          eng::Vec3{0.09f, 0.16f, 0.09f});
  }
  o->addComponent<eng::Animator>()->addState("Pour");
  return o;
}

// Bubbles of the effect's colour rising from the bench for a moment.
void effectTemplate(eng::Scene& scene, const std::string& name, eng::Color c) {
  // The colour is captured by value because the function runs later, when an object is made from
  // the template and the parameter is long gone.
  scene.registerTemplate(name, [c](eng::GameObject& o) {
    auto* puff = o.addComponent<eng::ParticleEmitter>();
    puff->makeSmoke(c);
    puff->radius = 0.3f;
    puff->emitting = true;
    // The object removes itself after 2.5 seconds, so whoever spawns the effect need not keep
    // track of it.
    o.scene().destroy(&o, 2.5);
  });
}

// The text starts empty; the lab writes it through the references stored in DisplayStatement.
eng::GameObject* label(eng::GameObject* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 at,
                       eng::Vec2 size, int font) {
  eng::GameObject* o = UiKit::text(parent, name, "", anchor, at, size, font);
  return o;
}

void buildPanel(eng::GameObject& hud, ChemistryLab& lab) {
  eng::GameObject* panel =
      UiKit::panel(&hud, "FormulaPanel", Anchor::Top, {0, 130}, {640, 170}, {0.1f, 0.15f, 0.3f, 0.9f});
  UiKit::stylePanel(panel, "card");
  // The panel is for reading alone; with the raycast off it does not take touches meant for what
  // lies behind it.
  panel->getComponent<eng::Image>()->raycastTarget = false;
  // The index in DisplayStatement fixes the role of each line: 0 number, 1 question, 2 right
  // answers, 3 answers needed. Reordering these would put texts in the wrong places.
  lab.DisplayStatement[0] = label(panel, "FormulaNumber", Anchor::TopLeft, {24, 12}, {300, 40}, 26)
                                ->getComponent<eng::Text>()
                                ->ref<eng::Text>();
  lab.DisplayStatement[1] = label(panel, "FormulaQuestion", Anchor::Center, {0, 0}, {600, 60}, 36)
                                ->getComponent<eng::Text>()
                                ->ref<eng::Text>();
  lab.DisplayStatement[2] = label(panel, "FormulaRight", Anchor::BottomLeft, {24, -12}, {250, 40}, 26)
                                ->getComponent<eng::Text>()
                                ->ref<eng::Text>();
  lab.DisplayStatement[3] = label(panel, "FormulaNeed", Anchor::BottomRight, {-24, -12}, {250, 40}, 26)
                                ->getComponent<eng::Text>()
                                ->ref<eng::Text>();
  lab.Panel = panel->ref();

  // The callbacks hold a reference and not a raw pointer, and test it on each press, so a button
  // that outlives the component does nothing.
  auto r = lab.ref<ChemistryLab>();
  for (int i = 0; i < 4; ++i) {
    // Centres the four buttons around the middle: x is -345, -115, 115 and 345. At 210 wide that
    // leaves 20 between neighbours.
    const float x = (float(i) - 1.5f) * 230;
    // The names count from 1 and the slots from 0, so "Checkanswer1" is slot 0. The bottle's name
    // is asked for at the moment of the press, which lets the same button serve one question after
    // another.
    eng::GameObject* b = UiKit::button(&hud, "Checkanswer" + std::to_string(i + 1), "", Anchor::Bottom,
                                       {x, -30}, {210, 100}, [r, i] {
                                         if (r) r->Checkanswer(r->offeredName(i));
                                       });
    // A little bottle of the pick's colour at the button's left end.
    eng::GameObject* swatch = UiKit::panel(b, "Swatch", Anchor::Left, {16, 0}, {26, 56}, eng::Color::white());
    // A touch on the swatch has to reach the button underneath it.
    swatch->getComponent<eng::Image>()->raycastTarget = false;
    // Moves the caption 14 to the right to make room for the swatch.
    if (eng::GameObject* label = b->findChild("Text"))
      if (auto* rt = label->getComponent<eng::RectTransform>()) rt->anchoredPosition.x += 14;
    b->setActive(false);
    lab.BottleButtons[size_t(i)] = b->ref();
  }
  // This button covers x -150 to 150 at the same height as the answer buttons and so overlaps the
  // middle two. They must not be shown together; all five start hidden.
  eng::GameObject* start = UiKit::button(&hud, "NewFormula", UiKit::say(&hud, "lab.formulaQuiz"),
                                         Anchor::Bottom, {0, -30}, {300, 100}, [r] {
                                           if (r) r->NewFormula();
                                         });
  start->setActive(false);
  lab.StartControl = start->ref();
}

}  // namespace

void LabQuiz::build(eng::Scene& scene, eng::GameObject& director, eng::GameObject* hudCanvas) {
  auto* lab = director.getComponent<ChemistryLab>();
  // The component is added before anything can fail, so code that looks for it on the director
  // finds it even when the quiz has no content.
  if (!lab) lab = director.addComponent<ChemistryLab>();
  lab->startLevels = {21};
  auto table = ChemistryLab::loadTable(game::AssetsRoot::dataFile(ChemistryLab::kFileName));
  if (!table.ok()) {
    scene.engine().log().write(table.error);
    return;
  }
  eng::GameObject* room = scene.find("ChemistryClass");
  eng::GameObject* bench = room ? room->findChild("Table22") : nullptr;
  if (!bench) return;
  std::map<std::string, eng::Ref<eng::GameObject>> byName;
  // The 2.8 wide strip is split into equal slots. With seven bottles a slot is 0.4 and the centres
  // run from -1.2 to 1.2. With no bottles the division is infinite, but the loop that uses it does
  // not run.
  const float step = 2.8f / float(table.bottles.size());
  for (size_t i = 0; i < table.bottles.size(); ++i) {
    const eng::Vec3 at{-1.4f + step * (float(i) + 0.5f), kTop + kBottle.y / 2, 0.3f};
    eng::GameObject* o = bottle(*bench, table.bottles[i], at);
    // Two bottles of the same name would both be created, but formulas would refer to the later
    // one.
    byName[table.bottles[i].name] = o->ref();
    lab->AllElements.push_back(o->ref());
    lab->bottleColors[table.bottles[i].name] = table.bottles[i].color;
  }
  lab->Formula.clear();
  for (const auto& row : table.formulas) {
    ChemistryLab::Formulas f;
    f.name = row.name;
    f.Ques = row.question;
    // Looking up a name that is not among the bottles yields an empty reference and no error. The
    // code relies on each row holding four offered names and two elements.
    f.Elemt1 = byName[row.offered[0]];
    f.Elemt2 = byName[row.offered[1]];
    f.Elemt3 = byName[row.offered[2]];
    f.Elemt4 = byName[row.offered[3]];
    f.CorrectElemt1 = byName[row.elements[0]];
    f.CorrectElemt2 = byName[row.elements[1]];
    lab->Formula.push_back(f);
  }
  lab->MinRange = 0;
  // The upper bound is the number of formulas, one past the last index.
  lab->MaxRange = int(lab->Formula.size());
  eng::GameObject* point = scene.create("FormulaParticlePoint", bench);
  point->transform().setLocalPosition({0, kTop + 0.6f, 0.3f});
  lab->ParticlePoint = point->ref();
  effectTemplate(scene, "FormulaRight", {0.3f, 0.9f, 0.4f, 1});
  effectTemplate(scene, "FormulaWrong", {0.15f, 0.15f, 0.15f, 1});
  // These strings must match the template names registered just above, since the effects are found
  // by name.
  lab->SuccessParticles = "FormulaRight";
  lab->FailedParticles = "FormulaWrong";
  if (hudCanvas) buildPanel(*hudCanvas, *lab);
}

}  // namespace scenes::level
