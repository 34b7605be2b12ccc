/*
 * Sets an insect's magnified flag and its scale together, so they agree.
 */
#include "InsectItem.h"

#include "engine/core/GameObject.h"

void InsectItem::SwitchInsectScale(bool magnified) {
    magnifier = magnified;
    transform().localScale = glm::vec3(magnified ? kMagnifiedScale : kPlainScale);
}
