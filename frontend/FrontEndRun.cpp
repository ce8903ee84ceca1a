/*
 * Creates the pupil material together with the run, so pupilMaterial starts filled.
 */
#include "frontend/FrontEndRun.h"

#include "director/PupilMaterial.h"

namespace game {

FrontEndRun::FrontEndRun(eng::Engine&) : pupilMaterial(std::make_shared<PupilMaterial>()) {}

}  // namespace game
