// Changes a JSON case so that it is still JSON: a value goes to an extreme or to another type, a list grows
// or shrinks, a record is damaged as text.
#pragma once

#include "app/rules/Random.h"
#include "fuzz/CaseText.h"

namespace fuzz {

void mutate(json& root, app::rules::Random& random);
// Replaces some values of `root` by those that `other` has in the same place.
void crossOver(json& root, const json& other, app::rules::Random& random);

}  // namespace fuzz
